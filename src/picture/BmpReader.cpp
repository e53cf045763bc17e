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
    bool Core = false;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::uint16_t Planes = 0;
    std::uint16_t BitCount = 0;
    std::uint32_t Compression = kBiRgb;
    std::uint32_t SizeImage = 0;
    std::uint32_t ColorsUsed = 0;
    // A header long enough to hold masks carries its own.
    std::optional<BmpMasks> Masks;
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
        info.Core = true;
        info.Width = LoadLittleEndian<std::uint16_t>(&core[0]);
        info.Height = LoadLittleEndian<std::uint16_t>(&core[2]);
        info.Planes = LoadLittleEndian<std::uint16_t>(&core[4]);
        info.BitCount = LoadLittleEndian<std::uint16_t>(&core[6]);
        return info;
    }
    if (size < kBmpInfoHeaderSize)
        Invalid();
    // The header must be there whole, but only its fields up to the masks are read. Offsets below count from
    // the end of the size field.
    if (source.Left() < size - 4)
        throw EReadError(kReadErrorMessage);
    const auto rest = source.Take(std::min<std::uint32_t>(size - 4, kFieldsLength));
    info.Width = static_cast<std::int32_t>(LoadLittleEndian<std::uint32_t>(&rest[0]));
    info.Height = static_cast<std::int32_t>(LoadLittleEndian<std::uint32_t>(&rest[4]));
    info.Planes = LoadLittleEndian<std::uint16_t>(&rest[8]);
    info.BitCount = LoadLittleEndian<std::uint16_t>(&rest[10]);
    info.Compression = LoadLittleEndian<std::uint32_t>(&rest[12]);
    info.SizeImage = LoadLittleEndian<std::uint32_t>(&rest[16]);
    info.ColorsUsed = LoadLittleEndian<std::uint32_t>(&rest[28]);
    if (rest.size() == kFieldsLength)
        info.Masks = LoadMasks(&rest[36]);
    source.Skip(size - 4 - rest.size());
    return info;
}

std::optional<BmpMasks> ReadMasks(ByteSource& source, const InfoHeader& info) {
    if (info.Compression != kBiBitfields || (info.BitCount != 16 && info.BitCount != 32))
        return std::nullopt;
    if (info.Masks)
        return info.Masks;
    return LoadMasks(source.Take(12).data());
}

BmpColorTable ReadColorTable(ByteSource& source, const InfoHeader& info) {
    std::uint64_t count = info.ColorsUsed;
    if (count == 0)
        count = info.BitCount == 1 ? 2 : info.BitCount == 4 ? 16 : info.BitCount == 8 ? 256 : 0;
    const unsigned entrySize = info.Core ? 3 : 4;
    if (source.Left() < count * entrySize)
        throw EReadError(kReadErrorMessage);
    // Entries past 256 are skipped unread, and a table that comes with more than 8 bits per pixel gives no
    // colour.
    BmpColorTable colors{};
    const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(count, colors.size()));
    const auto table = source.Take(kept * entrySize);
    if (info.BitCount <= 8) {
        for (std::size_t i = 0; i < kept; ++i)
            colors[i] = LoadLittleEndian24(&table[i * entrySize]);
    }
    source.Skip((count - kept) * entrySize);
    return colors;
}

bool CanBuild(const InfoHeader& info) {
    if (info.Width < 1 || info.Height == 0)
        return false;
    switch (info.Compression) {
    case kBiRgb:
        return info.BitCount == 1 || info.BitCount == 4 || info.BitCount == 8 || info.BitCount == 16 ||
               info.BitCount == 24 || info.BitCount == 32;
    case kBiBitfields:
        return info.BitCount == 16 || info.BitCount == 32;
    case kBiRle8:
        return info.BitCount == 8 && info.Height > 0;
    case kBiRle4:
        return info.BitCount == 4 && info.Height > 0;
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
    const std::size_t width = static_cast<std::size_t>(picture.Width);
    const std::size_t rowLength = static_cast<std::size_t>(BmpRowLength(width, info.BitCount));
    // The picture holds its rows bottom row first, as most files store them.
    const auto row = [&](std::int32_t stored) {
        const std::int32_t held = info.Height > 0 ? stored : picture.Height - 1 - stored;
        return picture.Pixels.data() + static_cast<std::size_t>(held) * width;
    };
    std::int32_t stored = 0;
    std::size_t x = 0;
    while (stored < picture.Height) {
        const auto window = source.Peek(kWindowBytes);
        std::size_t used = 0;
        // Pieces of rows, each with its bytes whole; a row's last piece takes the row's padding with it.
        for (;;) {
            const std::size_t count = std::min(width - x, kPiecePixels);
            const std::size_t length =
                x + count == width ? rowLength - x * info.BitCount / 8 : count * info.BitCount / 8;
            if (window.size() - used < length)
                break;
            decoder.Decode(window.data() + used, row(stored) + x, count);
            used += length;
            x += count;
            if (x == width) {
                x = 0;
                if (++stored == picture.Height)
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
        const std::size_t whole = std::min(width - x, window.size() * 8 / info.BitCount);
        decoder.Decode(window.data(), out + x, whole);
        x += whole;
        if (x < width) {
            std::uint8_t last[4] = {};
            std::copy(window.begin() + whole * info.BitCount / 8, window.end(), last);
            decoder.Decode(last, out + x, 1);
            std::fill(out + x + 1, out + width, zeroPixel);
        }
        // The rows stored after this one lie together: after it where the file stores them as the picture
        // holds them, bottom row first, and before it otherwise.
        std::uint32_t* const rest = info.Height > 0 ? out + width : picture.Pixels.data();
        std::fill(rest, rest + static_cast<std::size_t>(picture.Height - 1 - stored) * width, zeroPixel);
        return;
    }
}

// A BI_RLE8 or BI_RLE4 stream: the rest of the source.
void DecodeRle(ByteSource& source, const InfoHeader& info, const BmpColorTable& colors,
               DecodedBitmap& picture) {
    BmpRleDecoder decoder(info.BitCount, colors, picture.Pixels.data(), picture.Width, picture.Height);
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
    if (info.Planes != 1)
        Invalid();
    const std::optional<BmpMasks> masks = ReadMasks(source, info);
    const BmpColorTable colors = ReadColorTable(source, info);
    if (!CanBuild(info))
        Invalid();

    const std::uint64_t width = static_cast<std::uint64_t>(info.Width);
    const std::uint64_t height = static_cast<std::uint64_t>(info.Height < 0 ? -info.Height : info.Height);
    if (width * height > maxPixelBytes / 4)
        throw EOSError(OSErrorMessage(ENOMEM));
    DecodedBitmap picture;
    picture.Width = static_cast<std::int32_t>(width);
    picture.Height = static_cast<std::int32_t>(height);
    picture.Pixels.resize(static_cast<std::size_t>(width * height));

    // The pixels begin right after the colour table, wherever bfOffBits points. biSizeImage bounds them
    // except with BI_RGB (0 stands for the whole array); rows never take more than the array holds.
    const std::uint64_t arrayLength = BmpRowLength(width, info.BitCount) * height;
    const std::uint64_t pixelBytes =
        info.Compression == kBiRgb || info.SizeImage == 0 ? arrayLength : info.SizeImage;
    if (info.Compression == kBiRle8 || info.Compression == kBiRle4) {
        source.Limit(pixelBytes);
        DecodeRle(source, info, colors, picture);
    } else {
        source.Limit(std::min(pixelBytes, arrayLength));
        DecodeRows(source, info, BmpRowDecoder(info.BitCount, colors, masks), picture);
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
    bitmap.Assign(picture.Width, picture.Height, std::move(picture.Pixels));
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
