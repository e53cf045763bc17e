#include "picture/BmpWriter.h"

#include "core/Files.h"
#include "core/LittleEndian.h"
#include "drawing/Bitmap.h"

#include <bit>

// The pixel memory is written as it stands, which holds the file's byte order on a little-endian processor.
static_assert(std::endian::native == std::endian::little);

BmpFilePieces::BmpFilePieces(const TBitmap& bitmap) {
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return;
    const auto width = static_cast<std::uint32_t>(bitmap.Width());
    const auto height = static_cast<std::uint32_t>(bitmap.Height());
    const auto imageSize = static_cast<std::uint32_t>(BmpRowLength(width, 32) * height);
    const std::uint32_t pixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;

    std::uint8_t* const out = headers_.data();
    StoreLittleEndian<std::uint16_t>(out + 0, kBmpSignature);           // bfType, "BM"
    StoreLittleEndian<std::uint32_t>(out + 2, pixelOffset + imageSize); // bfSize
    StoreLittleEndian<std::uint16_t>(out + 6, 0);                       // bfReserved1
    StoreLittleEndian<std::uint16_t>(out + 8, 0);                       // bfReserved2
    StoreLittleEndian<std::uint32_t>(out + 10, pixelOffset);            // bfOffBits
    StoreLittleEndian<std::uint32_t>(out + 14, kBmpInfoHeaderSize);     // biSize
    StoreLittleEndian<std::uint32_t>(out + 18, width);                  // biWidth
    StoreLittleEndian<std::uint32_t>(out + 22, height);                 // biHeight > 0: bottom row first
    StoreLittleEndian<std::uint16_t>(out + 26, 1);                      // biPlanes
    StoreLittleEndian<std::uint16_t>(out + 28, 32);                     // biBitCount
    StoreLittleEndian<std::uint32_t>(out + 30, kBiRgb);                 // biCompression
    StoreLittleEndian<std::uint32_t>(out + 34, imageSize);              // biSizeImage
    StoreLittleEndian<std::uint32_t>(out + 38, 0);                      // biXPelsPerMeter
    StoreLittleEndian<std::uint32_t>(out + 42, 0);                      // biYPelsPerMeter
    StoreLittleEndian<std::uint32_t>(out + 46, 0);                      // biClrUsed
    StoreLittleEndian<std::uint32_t>(out + 50, 0);                      // biClrImportant

    // The bitmap's pixels 0x00RRGGBB lie in memory as little-endian numbers: blue, green, red and 0, the
    // bytes of a 32-bit pixel; and its rows, of 4 * width bytes, need no filling up.
    const std::span<const std::uint8_t> headers(headers_);
    pieces_ = {headers.first(kBmpFileHeaderSize),
               headers.subspan(kBmpFileHeaderSize),
               {reinterpret_cast<const std::uint8_t*>(bitmap.Bits()), imageSize}};
    count_ = pieces_.size();
}

void SaveBitmapToFile(const TBitmap& bitmap, const std::string& fileName) {
    const BmpFilePieces file(bitmap);
    SaveWholeFile(fileName, file.Pieces());
}
