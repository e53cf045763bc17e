/*
 * Turns the bytes of a BMP file into 32-bit pixels and hands them to a bitmap. DecodeBitmap goes
 * front to back through one ByteReader: file header, info header, masks, colour table, pixels.
 * Each step starts where the one before stopped, so their order must stay. Data that ends inside a
 * header, the masks or the table raises EReadError, a header that cannot be used raises
 * EInvalidGraphic, and a picture that is too large raises EOSError.
 */
#include "drawing/Bitmap.h"
#include "picture/BmpDecoder.h"
#include "picture/BmpFile.h"
#include "picture/BmpPixels.h"
#include "platform/core/ErrorMessages.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

namespace {

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitfields = 3;

// Hands out the data front to back and never past its end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    // The next count bytes; data that ends before them cannot be read.
    std::span<const std::uint8_t> Take(std::uint64_t count) {
        // Compared in 64 bits before anything is taken, so a huge count from a header throws and
        // leaves the position unchanged.
        if (count > data_.size())
            throw EReadError(kReadErrorMessage);
        return TakeUpTo(count);
    }
    // The next count bytes, or as many as are left.
    std::span<const std::uint8_t> TakeUpTo(std::uint64_t count) {
        const auto taken =
            data_.first(static_cast<std::size_t>(std::min<std::uint64_t>(count, data_.size())));
        data_ = data_.subspan(taken.size());
        return taken;
    }

  private:
    std::span<const std::uint8_t> data_;
};

// Little-endian: the bytes 34 12 give 0x1234. The caller must have taken enough bytes for the
// offset.
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}
std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The top byte becomes unsigned before the shift, because 128 or more shifted by 24 does not
    // fit an int.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

[[noreturn]] void Invalid() {
    throw EInvalidGraphic(kInvalidGraphicMessage);
}

struct InfoHeader {
    bool core = false;
    // Sizes are kept in 64 bits so that a height of -2147483648 can be negated.
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    // A header long enough to hold masks carries its own.
    std::optional<BmpMasks> masks;
};

void ReadFileHeader(ByteReader& reader) {
    const auto header = reader.Take(14);
    if (header[0] != 'B' || header[1] != 'M')
        Invalid();
}

InfoHeader ReadInfoHeader(ByteReader& reader) {
    const std::uint32_t size = Read32(reader.Take(4), 0);
    InfoHeader info;
    if (size == 12) {
        // The core header: unsigned 16-bit sizes, rows always bottom row first.
        const auto core = reader.Take(8);
        info.core = true;
        info.width = Read16(core, 0);
        info.height = Read16(core, 2);
        info.planes = Read16(core, 4);
        info.bitCount = Read16(core, 6);
        return info;
    }
    // Checked before the subtraction below, which would wrap around for a size under 4.
    if (size < 40)
        Invalid();
    // Offsets below count from the end of the size field.
    const auto rest = reader.Take(size - 4);
    info.width = static_cast<std::int32_t>(Read32(rest, 0));
    info.height = static_cast<std::int32_t>(Read32(rest, 4));
    info.planes = Read16(rest, 8);
    info.bitCount = Read16(rest, 10);
    info.compression = Read32(rest, 12);
    info.sizeImage = Read32(rest, 16);
    info.colorsUsed = Read32(rest, 28);
    // The three masks end at offset 48 of rest, which a header of 52 bytes just reaches.
    if (size >= 52)
        info.masks = BmpMasks{Read32(rest, 36), Read32(rest, 40), Read32(rest, 44)};
    return info;
}

std::optional<BmpMasks> ReadMasks(ByteReader& reader, const InfoHeader& info) {
    // Other bit counts take no mask bytes here; CanBuild refuses them later.
    if (info.compression != kBitfields || (info.bitCount != 16 && info.bitCount != 32))
        return std::nullopt;
    if (info.masks)
        return info.masks;
    // With a header too short for masks, they follow it as 12 bytes of their own, ahead of the
    // colour table.
    const auto masks = reader.Take(12);
    return BmpMasks{Read32(masks, 0), Read32(masks, 4), Read32(masks, 8)};
}

BmpColorTable ReadColorTable(ByteReader& reader, const InfoHeader& info) {
    std::uint64_t count = info.colorsUsed;
    // A count of 0 stands for the full table of the bit count, and for no table above 8 bits.
    if (count == 0)
        count = info.bitCount == 1 ? 2 : info.bitCount == 4 ? 16 : info.bitCount == 8 ? 256 : 0;
    const unsigned entrySize = info.core ? 3 : 4;
    // The whole table is taken, even entries that go unused, because the pixels start right behind
    // it. The 64-bit count keeps the product from overflowing.
    const auto table = reader.Take(count * entrySize);
    // Entries past 256 are skipped, and a table that comes with more than 8 bits per pixel gives no colour.
    BmpColorTable colors{};
    if (info.bitCount <= 8) {
        for (std::size_t i = 0; i < std::min<std::uint64_t>(count, colors.size()); ++i) {
            const auto entry = table.subspan(i * entrySize);
            // Blue comes first in the file and lands in the low byte: FF 80 00 gives 0x0080FF. A
            // fourth byte is ignored.
            colors[i] = entry[0] | entry[1] << 8 | entry[2] << 16;
        }
    }
    return colors;
}

// Run-length data needs a positive height, so only uncompressed pictures may be stored top row
// first.
bool CanBuild(const InfoHeader& info) {
    if (info.width < 1 || info.height == 0)
        return false;
    switch (info.compression) {
    case kRgb:
        return info.bitCount == 1 || info.bitCount == 4 || info.bitCount == 8 || info.bitCount == 16 ||
               info.bitCount == 24 || info.bitCount == 32;
    case kBitfields:
        return info.bitCount == 16 || info.bitCount == 32;
    case kRle8:
        return info.bitCount == 8 && info.height > 0;
    case kRle4:
        return info.bitCount == 4 && info.height > 0;
    default:
        return false;
    }
}

std::vector<std::uint32_t> AllocatePixels(std::uint64_t count) {
    try {
        return std::vector<std::uint32_t>(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        // Running out of memory gives the same error as exceeding the pixel limit in DecodeBitmap.
        throw EOSError(OSErrorMessage(ENOMEM));
    }
}

// Uncompressed rows, stored bottom row first unless the height is negative. Bytes past the end of the data
// read as 0.
void DecodeRows(std::span<const std::uint8_t> bytes, const InfoHeader& info, const BmpRowDecoder& decoder,
                DecodedBitmap& picture) {
    const std::size_t width = static_cast<std::size_t>(picture.width);
    const std::uint64_t rowLength = BmpRowLength(width, info.bitCount);
    // What a pixel of zero bits looks like depends on the colour table, so it is decoded once and
    // reused for missing pixels.
    std::uint32_t zeroPixel = 0;
    const std::uint8_t zeros[4] = {};
    decoder.Decode(zeros, &zeroPixel, 1);
    for (std::int32_t stored = 0; stored < picture.height; ++stored) {
        const std::int32_t y = info.height > 0 ? picture.height - 1 - stored : stored;
        std::uint32_t* out = picture.pixels.data() + static_cast<std::size_t>(y) * width;
        const std::uint64_t offset = static_cast<std::uint64_t>(stored) * rowLength;
        // Tested before subtracting, since the unsigned difference would wrap once the data ends
        // ahead of this row.
        const std::uint64_t present = bytes.size() > offset ? std::min(bytes.size() - offset, rowLength) : 0;
        const std::uint8_t* row = bytes.data() + std::min<std::uint64_t>(offset, bytes.size());
        if (present == rowLength) {
            decoder.Decode(row, out, width);
            continue;
        }
        // A row cut short: its whole pixels, then the one the data ends inside, then zeros.
        const std::size_t whole = std::min<std::uint64_t>(width, present * 8 / info.bitCount);
        // For example, 5 pixels of 24 bits make a row of 16 bytes. If 7 are present, 2 pixels are
        // whole and use 6 bytes; the seventh, padded with zeros, gives the third pixel, and the
        // last two become zeroPixel.
        decoder.Decode(row, out, whole);
        // Only padding was missing, so there is no further pixel to write.
        if (whole == width)
            continue;
        std::uint8_t last[4] = {};
        const std::size_t used = whole * info.bitCount / 8;
        std::copy(row + used, row + present, last);
        decoder.Decode(last, out + whole, 1);
        std::fill(out + whole + 1, out + width, zeroPixel);
    }
}

} // namespace

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, and 151 / 32 * 4
// gives 16.
std::uint64_t BmpRowLength(std::uint64_t width, unsigned bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

DecodedBitmap DecodeBitmap(std::span<const std::uint8_t> data, std::uint64_t maxPixelBytes) {
    // Empty input gives an empty picture instead of a read error.
    if (data.empty())
        return {};
    ByteReader reader(data);
    ReadFileHeader(reader);
    const InfoHeader info = ReadInfoHeader(reader);
    if (info.planes != 1)
        Invalid();
    const std::optional<BmpMasks> masks = ReadMasks(reader, info);
    const BmpColorTable colors = ReadColorTable(reader, info);
    // Checked only after masks and table are read, so data that ends within them reports a read
    // error even if the format is unusable too.
    if (!CanBuild(info))
        Invalid();

    const std::uint64_t width = static_cast<std::uint64_t>(info.width);
    const std::uint64_t height = static_cast<std::uint64_t>(info.height < 0 ? -info.height : info.height);
    // The product of two sizes of at most 2^31 fits 64 bits. This must come before the allocation
    // and the casts to 32 bits, which rely on a bounded picture.
    if (width * height > maxPixelBytes / 4)
        throw EOSError(OSErrorMessage(ENOMEM));
    DecodedBitmap picture;
    picture.width = static_cast<std::int32_t>(width);
    picture.height = static_cast<std::int32_t>(height);
    picture.pixels = AllocatePixels(width * height);

    // The pixels begin right after the colour table, wherever bfOffBits points. biSizeImage bounds them
    // except with BI_RGB (0 stands for the whole array); rows never take more than the array holds.
    const std::uint64_t arrayLength = BmpRowLength(width, info.bitCount) * height;
    const auto bytes =
        reader.TakeUpTo(info.compression == kRgb || info.sizeImage == 0 ? arrayLength : info.sizeImage);
    if (info.compression == kRle8 || info.compression == kRle4)
        DecodeRle(bytes, info.bitCount, colors, picture.pixels.data(), picture.width, picture.height);
    else
        DecodeRows(bytes, info, BmpRowDecoder(info.bitCount, colors, masks), picture);
    return picture;
}

void LoadBitmapFromStream(TBitmap& bitmap, std::span<const std::uint8_t> data) {
    // Decoding finishes before the bitmap is touched, so an exception from it leaves the old
    // picture in place.
    DecodedBitmap picture = DecodeBitmap(data, kMaxPixelBytes);
    bitmap.Assign(picture.width, picture.height, std::move(picture.pixels));
}

void LoadBitmapFromFile(TBitmap& bitmap, const std::string& fileName) {
    // The file's bytes live until the call returns, which is as long as the span over them is
    // used.
    LoadBitmapFromStream(bitmap, ReadWholeFile(fileName));
}
