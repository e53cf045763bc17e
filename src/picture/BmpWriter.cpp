#include "picture/BmpWriter.h"

#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/LittleEndian.h"
#include "drawing/Bitmap.h"
#include "picture/BmpFormat.h"

#include <array>
#include <new>
#include <span>

namespace {

// The rows bottom row first, each pixel 0x00RRGGBB stored as a little-endian number: blue, green, red and a
// fourth byte of 0. Where the processor has AVX2 the loop runs twice as wide, which brings encoding close to
// the speed of copying the bytes.
[[gnu::target_clones("avx2", "default")]] void PutRows(const TBitmap& bitmap, std::uint8_t* out) {
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (std::int32_t y = bitmap.Height(); y-- > 0;) {
        const std::uint32_t* pixels = bitmap.ScanLine(y);
        for (std::size_t x = 0; x < width; ++x)
            StoreLittleEndian<std::uint32_t>(out + 4 * x, pixels[x] & 0xFFFFFF);
        out += 4 * width;
    }
}

} // namespace

std::vector<std::uint8_t> EncodeBitmap(const TBitmap& bitmap) {
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
        return {};
    const auto width = static_cast<std::uint32_t>(bitmap.Width());
    const auto height = static_cast<std::uint32_t>(bitmap.Height());
    const auto imageSize = static_cast<std::uint32_t>(BmpRowLength(width, 32) * height);
    const std::uint32_t pixelOffset = kBmpFileHeaderSize + kBmpInfoHeaderSize;

    // Every byte is then written straight into its place, with no copy between.
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(pixelOffset + imageSize);
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(kOutOfResourcesMessage);
    }
    std::uint8_t* const out = bytes.data();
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

    PutRows(bitmap, out + pixelOffset);
    return bytes;
}

void SaveBitmapToFile(const TBitmap& bitmap, const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = EncodeBitmap(bitmap);
    const std::span<const std::uint8_t> all(bytes);
    // File header, info header and pixel array, each in one write.
    std::array<std::span<const std::uint8_t>, 3> pieces;
    if (!bytes.empty())
        pieces = {all.first(kBmpFileHeaderSize), all.subspan(kBmpFileHeaderSize, kBmpInfoHeaderSize),
                  all.subspan(kBmpFileHeaderSize + kBmpInfoHeaderSize)};
    SaveWholeFile(fileName, pieces);
}
