#include "drawing/Bitmap.h"
#include "picture/BmpFile.h"
#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/Files.h"

#include <array>
#include <bit>
#include <cstring>
#include <new>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

void Put16(std::uint8_t*& out, std::uint16_t value) {
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out += 2;
}
void Put32(std::uint8_t*& out, std::uint32_t value) {
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
    out[2] = static_cast<std::uint8_t>(value >> 16);
    out[3] = static_cast<std::uint8_t>(value >> 24);
    out += 4;
}

// The rows bottom row first. A pixel in memory is already blue, green, red and the fourth byte, which is
// written as 0. Where the processor has AVX2 the loop runs twice as wide, which brings encoding close to the
// speed of copying the bytes.
[[gnu::target_clones("avx2", "default")]] void PutRows(const TBitmap& bitmap, std::uint8_t* out) {
    static_assert(std::endian::native == std::endian::little,
                  "a pixel's bytes in memory are its bytes in the file");
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (std::int32_t y = bitmap.Height(); y-- > 0;) {
        const std::uint32_t* pixels = bitmap.ScanLine(y);
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[x] & 0xFFFFFF;
            std::memcpy(out + 4 * x, &pixel, 4);
        }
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
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

    // Every byte is then written straight into its place, with no copy between.
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(pixelOffset + imageSize);
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(kOutOfResourcesMessage);
    }
    std::uint8_t* out = bytes.data();
    Put16(out, 0x4D42);                  // bfType, "BM"
    Put32(out, pixelOffset + imageSize); // bfSize
    Put16(out, 0);                       // bfReserved1
    Put16(out, 0);                       // bfReserved2
    Put32(out, pixelOffset);             // bfOffBits
    Put32(out, kInfoHeaderSize);         // biSize
    Put32(out, width);                   // biWidth
    Put32(out, height);                  // biHeight, positive: bottom row first
    Put16(out, 1);                       // biPlanes
    Put16(out, 32);                      // biBitCount
    Put32(out, 0);                       // biCompression, BI_RGB
    Put32(out, imageSize);               // biSizeImage
    Put32(out, 0);                       // biXPelsPerMeter
    Put32(out, 0);                       // biYPelsPerMeter
    Put32(out, 0);                       // biClrUsed
    Put32(out, 0);                       // biClrImportant

    PutRows(bitmap, out);
    return bytes;
}

void SaveBitmapToFile(const TBitmap& bitmap, const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = EncodeBitmap(bitmap);
    const std::span<const std::uint8_t> all(bytes);
    // File header, info header and pixel array, each in one write.
    std::array<std::span<const std::uint8_t>, 3> pieces;
    if (!bytes.empty())
        pieces = {all.first(kFileHeaderSize), all.subspan(kFileHeaderSize, kInfoHeaderSize),
                  all.subspan(kFileHeaderSize + kInfoHeaderSize)};
    SaveWholeFile(fileName, pieces);
}
