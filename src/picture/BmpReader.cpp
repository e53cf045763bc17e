#include "picture/BmpReader.h"

#include "core/ByteSource.h"
#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/LittleEndian.h"
#include "drawing/Bitmap.h"
#include "picture/BmpFormat.h"
#include "picture/BmpPixels.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>

namespace {

[[noreturn]] void Invalid() {
    throw EInvalidGraphic(kInvalidGraphicMessage);
}

// Red, green and blue masks as stored: three 32-bit fields.
BmpMasks LoadMasks(const std::uint8_t* bytes) {
    return {LoadLittleEndian<std::uint32_t>(bytes), LoadLittleEndian<std::uint32_t>(bytes + 4),
            LoadLittleEndian<std::uint32_t>(bytes + 8)};
}

// The info header's fields after its size, up to the end of the masks of the longer headers.
constexpr std::uint32_t kFieldsLength = 48;

struct InfoHeader {
    bool core = false;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    // A header long enough to hold masks carries its own.
    std::optional<BmpMasks> masks;
};

void ReadFileHeader(ByteSource& source) {
    const auto header = source.Take(kBmpFileHeaderSize);
    if (LoadLittleEndian<std::uint16_t>(header.data()) != kBmpSignature)
        Invalid();
}

InfoHeader ReadInfoHeader(ByteSource& source) {
    const std::uint32_t size = LoadLittleEndian<std::uint32_t>(source.Take(4).data());
    InfoHeader info;
    if (size == kBmpCoreHeaderSize) {
        // The core header: unsigned 16-bit sizes, rows always bottom row first.
        const auto core = source.Take(8);
        info.core = true;
        info.width = LoadLittleEndian<std::uint16_t>(&core[0]);
        info.height = LoadLittleEndian<std::uint16_t>(&core[2]);
        info.planes = LoadLittleEndian<std::uint16_t>(&core[4]);
        info.bitCount = LoadLittleEndian<std::uint16_t>(&core[6]);
        return info;
    }
    if (size < kBmpInfoHeaderSize)
        Invalid();
    // The header must be there whole, but only its fields up to the masks are read. Offsets below count from
    // the end of the size field.
    if (source.Left() < size - 4)
        throw EReadError(kReadErrorMessage);
    const auto rest = source.Take(std::min<std::uint32_t>(size - 4, kFieldsLength));
    info.width = static_cast<std::int32_t>(LoadLittleEndian<std::uint32_t>(&rest[0]));
    info.height = static_cast<std::int32_t>(LoadLittleEndian<std::uint32_t>(&rest[4]));
    info.planes = LoadLittleEndian<std::uint16_t>(&rest[8]);
    info.bitCount = LoadLittleEndian<std::uint16_t>(&rest[10]);
    info.compression = LoadLittleEndian<std::uint32_t>(&rest[12]);
    info.sizeImage = LoadLittleEndian<std::uint32_t>(&rest[16]);
    info.colorsUsed = LoadLittleEndian<std::uint32_t>(&rest[28]);
    if (rest.size() == kFieldsLength)
        info.masks = LoadMasks(&rest[36]);
    source.Skip(size - 4 - rest.size());
    return info;
}

std::optional<BmpMasks> ReadMasks(ByteSource& source, const InfoHeader& info) {
    if (info.compression != kBiBitfields || (info.bitCount != 16 && info.bitCount != 32))
        return std::nullopt;
    if (info.masks)
        return info.masks;
    return LoadMasks(source.Take(12).data());
}

BmpColorTable ReadColorTable(ByteSource& source, const InfoHeader& info) {
    std::uint64_t count = info.colorsUsed;
    if (count == 0)
        count = info.bitCount == 1 ? 2 : info.bitCount == 4 ? 16 : info.bitCount == 8 ? 256 : 0;
    const unsigned entrySize = info.core ? 3 : 4;
    if (source.Left() < count * entrySize)
        throw EReadError(kReadErrorMessage);
    // Entries past 256 are skipped unread, and a table that comes with more than 8 bits per pixel gives no
    // colour.
    BmpColorTable colors{};
    const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(count, colors.size()));
    const auto table = source.Take(kept * entrySize);
    if (info.bitCount <= 8) {
        for (std::size_t i = 0; i < kept; ++i)
            colors[i] = LoadLittleEndian24(&table[i * entrySize]);
    }
    source.Skip((count - kept) * entrySize);
    return colors;
}

bool CanBuild(const InfoHeader& info) {
    if (info.width < 1 || info.height == 0)
        return false;
    switch (info.compression) {
    case kBiRgb:
        return info.bitCount == 1 || info.bitCount == 4 || info.bitCount == 8 || info.bitCount == 16 ||
               info.bitCount == 24 || info.bitCount == 32;
    case kBiBitfields:
        return info.bitCount == 16 || info.bitCount == 32;
    case kBiRle8:
        return info.bitCount == 8 && info.height > 0;
    case kBiRle4:
        return info.bitCount == 4 && info.height > 0;
    default:
        return false;
    }
}

// The bytes of the pixels are taken in windows of this many; a window always holds a piece of a row.
constexpr std::size_t kWindowBytes = std::size_t{1} << 18;
// The most pixels of a row decoded at once: a multiple of 8, so that every piece begins on a whole byte.
constexpr std::size_t kPiecePixels = 1 << 14;
static_assert(kPiecePixels * 4 + 3 <= kWindowBytes && BmpRleDecoder::kLongestCommand <= kWindowBytes);

// Uncompressed rows, stored bottom row first unless the height is negative, from the rest of the source.
// Bytes past its end read as 0.
void DecodeRows(ByteSource& source, const InfoHeader& info, const BmpRowDecoder& decoder,
                DecodedBitmap& picture) {
    const std::size_t width = static_cast<std::size_t>(picture.width);
    const std::size_t rowLength = static_cast<std::size_t>(BmpRowLength(width, info.bitCount));
    const auto row = [&](std::int32_t stored) {
        const std::int32_t y = info.height > 0 ? picture.height - 1 - stored : stored;
        return picture.pixels.data() + static_cast<std::size_t>(y) * width;
    };
    std::int32_t stored = 0;
    std::size_t x = 0;
    while (stored < picture.height) {
        const auto window = source.Peek(kWindowBytes);
        std::size_t used = 0;
        // Pieces of rows, each with its bytes whole; a row's last piece takes the row's padding with it.
        for (;;) {
            const std::size_t count = std::min(width - x, kPiecePixels);
            const std::size_t length =
                x + count == width ? rowLength - x * info.bitCount / 8 : count * info.bitCount / 8;
            if (window.size() - used < length)
                break;
            decoder.Decode(window.data() + used, row(stored) + x, count);
            used += length;
            x += count;
            if (x == width) {
                x = 0;
                if (++stored == picture.height)
                    break;
            }
        }
        source.Skip(used);
        if (used > 0)
            continue;

        // The data ends inside this piece: its whole pixels, then the one the data ends inside, then zeros.
        std::uint32_t zeroPixel = 0;
        const std::uint8_t zeros[4] = {};
        decoder.Decode(zeros, &zeroPixel, 1);
        std::uint32_t* out = row(stored);
        const std::size_t whole = std::min(width - x, window.size() * 8 / info.bitCount);
        decoder.Decode(window.data(), out + x, whole);
        x += whole;
        if (x < width) {
            std::uint8_t last[4] = {};
            std::copy(window.begin() + whole * info.bitCount / 8, window.end(), last);
            decoder.Decode(last, out + x, 1);
            std::fill(out + x + 1, out + width, zeroPixel);
        }
        while (++stored < picture.height)
            std::fill(row(stored), row(stored) + width, zeroPixel);
    }
}

// A BI_RLE8 or BI_RLE4 stream: the rest of the source.
void DecodeRle(ByteSource& source, const InfoHeader& info, const BmpColorTable& colors,
               DecodedBitmap& picture) {
    BmpRleDecoder decoder(info.bitCount, colors, picture.pixels.data(), picture.width, picture.height);
    while (!decoder.Done()) {
        const auto window = source.Peek(kWindowBytes);
        source.Skip(decoder.Decode(window, window.size() == source.Left()));
    }
}

DecodedBitmap ReadBitmap(ByteSource& source, std::uint64_t maxPixelBytes) {
    if (source.Left() == 0)
        return {};
    ReadFileHeader(source);
    const InfoHeader info = ReadInfoHeader(source);
    if (info.planes != 1)
        Invalid();
    const std::optional<BmpMasks> masks = ReadMasks(source, info);
    const BmpColorTable colors = ReadColorTable(source, info);
    if (!CanBuild(info))
        Invalid();

    const std::uint64_t width = static_cast<std::uint64_t>(info.width);
    const std::uint64_t height = static_cast<std::uint64_t>(info.height < 0 ? -info.height : info.height);
    if (width * height > maxPixelBytes / 4)
        throw EOSError(OSErrorMessage(ENOMEM));
    DecodedBitmap picture;
    picture.width = static_cast<std::int32_t>(width);
    picture.height = static_cast<std::int32_t>(height);
    picture.pixels.resize(static_cast<std::size_t>(width * height));

    // The pixels begin right after the colour table, wherever bfOffBits points. biSizeImage bounds them
    // except with BI_RGB (0 stands for the whole array); rows never take more than the array holds.
    const std::uint64_t arrayLength = BmpRowLength(width, info.bitCount) * height;
    const std::uint64_t pixelBytes =
        info.compression == kBiRgb || info.sizeImage == 0 ? arrayLength : info.sizeImage;
    if (info.compression == kBiRle8 || info.compression == kBiRle4) {
        source.Limit(pixelBytes);
        DecodeRle(source, info, colors, picture);
    } else {
        source.Limit(std::min(pixelBytes, arrayLength));
        DecodeRows(source, info, BmpRowDecoder(info.bitCount, colors, masks), picture);
    }
    return picture;
}

} // namespace

DecodedBitmap DecodeBitmap(ByteSource& source, std::uint64_t maxPixelBytes) {
    try {
        return ReadBitmap(source, maxPixelBytes);
    } catch (const std::bad_alloc&) {
        throw EOSError(OSErrorMessage(ENOMEM));
    }
}

DecodedBitmap DecodeBitmap(std::span<const std::uint8_t> data, std::uint64_t maxPixelBytes) {
    ByteSource source(data);
    return DecodeBitmap(source, maxPixelBytes);
}

namespace {
// The bitmap takes the picture only once it has been read whole.
void Load(TBitmap& bitmap, ByteSource& source, std::uint64_t maxPixelBytes) {
    DecodedBitmap picture = DecodeBitmap(source, maxPixelBytes);
    bitmap.Assign(picture.width, picture.height, std::move(picture.pixels));
}
} // namespace

void LoadBitmapFromStream(TBitmap& bitmap, std::span<const std::uint8_t> data) {
    ByteSource source(data);
    Load(bitmap, source, kMaxPixelBytes);
}

void LoadBitmapFromFile(TBitmap& bitmap, const std::string& fileName, std::uint64_t maxPixelBytes) {
    ByteSource file = OpenForReading(fileName);
    Load(bitmap, file, maxPixelBytes);
}
