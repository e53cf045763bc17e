/*
 * Builds BMP files in memory and the pictures that reading them should give. PackRows and
 * EncodeRle turn rows of values into stored pixel bytes, which go into a fixture; BuildBmp then
 * writes the fixture out as file header, info header, masks, colour table and pixels. BmpSamples
 * uses the two encoders to fill one fixture per supported combination and keeps the expected
 * pixels beside it. BuildBmp does not check that the fields agree with each other or with the
 * pixel bytes.
 */
#include "support/BmpFixture.h"

#include "core/LittleEndian.h"
#include "drawing/Bitmap.h"

#include <algorithm>

namespace {

// The value's low `length` bytes, lowest first.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t length) {
    // Room for four bytes, so length must not exceed 4. The value 0xFF8040 with length 3 is stored
    // as 40 80 FF.
    std::uint8_t bytes[4];
    StoreLittleEndian<std::uint32_t>(bytes, value);
    out.insert(out.end(), bytes, bytes + length);
}
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put(out, value, 2);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put(out, value, 4);
}

// A row of indexes in the BI_RLE8 or BI_RLE4 way.
void EncodeRleRow(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& row, unsigned bitCount) {
    // For 4 bits the indexes must be below 16, or they would spill into the neighbouring half of
    // the byte.
    const auto index = [&](std::size_t i) { return static_cast<std::uint8_t>(row[i]); };
    std::size_t i = 0;
    while (i < row.size()) {
        // Equal indexes from i on, at most 255 because the count is stored in one byte.
        std::size_t run = 1;
        while (i + run < row.size() && run < 255 && row[i + run] == row[i])
            ++run;
        // Indexes from i on that differ from their successor; it stops ahead of a repeat, which is
        // left for an encoded run. For 0 0 2 3 4 5 6 the first pass writes 02 00, and the second
        // finds 5 single indexes.
        std::size_t single = 0;
        while (i + single < row.size() && single < 255 &&
               (i + single + 1 == row.size() || row[i + single] != row[i + single + 1]))
            ++single;
        // After a zero byte, the values 0, 1 and 2 are escapes (end of line, end of bitmap,
        // delta), so an absolute run needs at least 3 indexes. Shorter stretches go out as encoded
        // runs of 1.
        if (run < 2 && single >= 3) {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(single));
            std::vector<std::uint8_t> data;
            for (std::size_t k = 0; k < single; ++k) {
                if (bitCount == 8)
                    data.push_back(index(i + k));
                else if (k % 2 == 0)
                    data.push_back(static_cast<std::uint8_t>(index(i + k) << 4));
                else
                    data.back() |= index(i + k);
            }
            // Absolute runs are padded to an even number of bytes: 2 3 4 5 6 takes 23 45 60 00 at
            // 4 bits.
            if (data.size() % 2)
                data.push_back(0);
            out.insert(out.end(), data.begin(), data.end());
            i += single;
        } else {
            out.push_back(static_cast<std::uint8_t>(run));
            // An encoded 4-bit run alternates between the two halves of its byte, so both hold the
            // same index: 5 becomes 0x55.
            out.push_back(bitCount == 8 ? index(i) : static_cast<std::uint8_t>(index(i) << 4 | index(i)));
            i += run;
        }
    }
}

// Keeps the top five bits of each channel: 0xFF0000 becomes 0x7C00. Pixel565 keeps six of green,
// so 0x00FF00 becomes 0x07E0.
std::uint32_t Pixel555(std::uint32_t pixel) {
    return ((pixel >> 19) & 0x1F) << 10 | ((pixel >> 11) & 0x1F) << 5 | ((pixel >> 3) & 0x1F);
}
std::uint32_t Pixel565(std::uint32_t pixel) {
    return ((pixel >> 19) & 0x1F) << 11 | ((pixel >> 10) & 0x3F) << 5 | ((pixel >> 3) & 0x1F);
}

} // namespace

std::vector<std::uint8_t> BuildBmp(const BmpFixture& fixture) {
    const bool core = fixture.HeaderSize == 12;
    // 52 is the 40 bytes of the basic fields plus three masks of 4 bytes.
    const bool masksInHeader = fixture.HeaderSize >= 52;
    std::vector<std::uint8_t> header;
    Put32(header, fixture.HeaderSize);
    if (core) {
        Put16(header, static_cast<std::uint16_t>(fixture.Width));
        Put16(header, static_cast<std::uint16_t>(fixture.Height));
        Put16(header, fixture.Planes);
        Put16(header, fixture.BitCount);
    } else {
        // The cast keeps the bits of a negative number: a height of -3 is stored as FD FF FF FF.
        Put32(header, static_cast<std::uint32_t>(fixture.Width));
        Put32(header, static_cast<std::uint32_t>(fixture.Height));
        Put16(header, fixture.Planes);
        Put16(header, fixture.BitCount);
        Put32(header, fixture.Compression);
        Put32(header, fixture.SizeImage);
        Put32(header, 0); // biXPelsPerMeter
        Put32(header, 0); // biYPelsPerMeter
        Put32(header, fixture.ColorsUsed);
        Put32(header, 0); // biClrImportant
        if (masksInHeader)
            for (const std::uint32_t mask : fixture.Masks)
                Put32(header, mask);
        // Fills the rest of a longer header with zeros; max keeps a HeaderSize below 40 from
        // cutting off fields. This has to come before the masks that follow a short header, and
        // before the colours.
        header.resize(std::max<std::size_t>(header.size(), fixture.HeaderSize));
        if (!masksInHeader)
            for (const std::uint32_t mask : fixture.Masks)
                Put32(header, mask);
    }
    for (const std::uint32_t color : fixture.Colors)
        Put(header, color & 0xFFFFFF, core ? 3 : 4);

    std::vector<std::uint8_t> file;
    // The file header takes 14 bytes, and header already includes masks and colours: 40 bytes with
    // 8 colours put the pixels at 14 + 40 + 32 = 86.
    const auto pixelOffset = static_cast<std::uint32_t>(14 + header.size());
    file.push_back('B');
    file.push_back('M');
    Put32(file, pixelOffset + static_cast<std::uint32_t>(fixture.Pixels.size())); // bfSize
    Put32(file, 0);                                                               // bfReserved1, 2
    Put32(file, pixelOffset);                                                     // bfOffBits
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), fixture.Pixels.begin(), fixture.Pixels.end());
    return file;
}

std::vector<std::uint8_t> PackRows(const PixelRows& rows, unsigned bitCount, bool topDown) {
    std::vector<std::uint8_t> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[topDown ? r : rows.size() - 1 - r];
        const std::size_t start = out.size();
        std::uint32_t bits = 0;
        unsigned filled = 0;
        for (const std::uint32_t value : row) {
            // Several pixels share a byte, the leftmost in the highest bits. Values must fit into
            // bitCount bits, or they would change their neighbours.
            if (bitCount < 8) {
                bits = bits << bitCount | value;
                filled += bitCount;
                if (filled == 8) {
                    out.push_back(static_cast<std::uint8_t>(bits));
                    bits = filled = 0;
                }
                continue;
            }
            Put(out, value, bitCount / 8);
        }
        // The unused low bits of a last, partial byte are zero: seven 1-bit pixels 0001010 become
        // 0x14.
        if (filled > 0)
            out.push_back(static_cast<std::uint8_t>(bits << (8 - filled)));
        while ((out.size() - start) % 4)
            out.push_back(0);
    }
    return out;
}

PixelRows RowsOf(const TBitmap& bitmap) {
    PixelRows rows;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y)
        rows.emplace_back(bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
    return rows;
}

std::vector<std::uint8_t> EncodeRle(const PixelRows& rows, unsigned bitCount) {
    std::vector<std::uint8_t> out;
    // Tests before decrementing, so the unsigned counter passes through 0 without wrapping.
    for (std::size_t r = rows.size(); r-- > 0;) {
        EncodeRleRow(out, rows[r], bitCount);
        out.push_back(0);
        // 00 00 ends a line and 00 01 the bitmap; the top row, stored last, gets just the latter.
        out.push_back(r == 0 ? 1 : 0);
    }
    return out;
}

std::vector<BmpSample> BmpSamples() {
    // The eight pen colours; a 1-bit picture uses the first two.
    const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // 7 x 3: a run of two, then five indexes that all differ (odd lengths fill every row and run out).
    const auto indexes = [](unsigned count) {
        // With 8 colours the rows are 0 0 2 3 4 5 6, then 1 1 3 4 5 6 7, then 2 2 4 5 6 7 0.
        PixelRows rows(3, std::vector<std::uint32_t>(7));
        for (std::uint32_t y = 0; y < 3; ++y)
            for (std::uint32_t x = 0; x < 7; ++x)
                rows[y][x] = (x < 2 ? y : x + y) % count;
        return rows;
    };
    // Works on its own copy of the rows, so colors can be converted afresh for each kind.
    const auto map = [](PixelRows rows, auto convert) {
        for (auto& row : rows)
            for (auto& value : row)
                value = convert(value);
        return rows;
    };
    const PixelRows colors = map(indexes(8), [&](std::uint32_t i) { return palette[i]; });

    struct Kind {
        const char* Name;
        std::uint16_t BitCount;
        std::uint32_t Compression;
    };
    const Kind kinds[] = {{"1bpp-rgb", 1, 0},         {"4bpp-rgb", 4, 0},         {"8bpp-rgb", 8, 0},
                          {"16bpp-rgb", 16, 0},       {"24bpp-rgb", 24, 0},       {"32bpp-rgb", 32, 0},
                          {"16bpp-bitfields", 16, 3}, {"32bpp-bitfields", 32, 3}, {"8bpp-rle8", 8, 1},
                          {"4bpp-rle4", 4, 2}};
    std::vector<BmpSample> samples;
    for (const std::uint32_t headerSize : {12u, 40u, 108u, 124u}) {
        for (const Kind& kind : kinds) {
            // A core header has no compression field, so it gets the 6 uncompressed kinds and the
            // other three headers all 10: 36 samples.
            if (headerSize == 12 && kind.Compression != 0)
                continue;
            BmpFixture fixture{.HeaderSize = headerSize,
                               .Width = 7,
                               .Height = 3,
                               .BitCount = kind.BitCount,
                               .Compression = kind.Compression};
            // Also right for 16 bits: the palette's channels are 00 or FF, which shorten to all
            // zeros or all ones.
            PixelRows expected = colors;
            if (kind.BitCount <= 8) {
                const unsigned count = kind.BitCount == 1 ? 2 : 8;
                const PixelRows rows = indexes(count);
                // A core header has no biClrUsed: its table is always full.
                fixture.Colors.assign(palette.begin(), palette.begin() + count);
                if (headerSize == 12)
                    fixture.Colors.resize(1u << kind.BitCount);
                else
                    fixture.ColorsUsed = count;
                if (kind.Compression == 0) {
                    fixture.Pixels = PackRows(rows, kind.BitCount);
                } else {
                    fixture.Pixels = EncodeRle(rows, kind.BitCount);
                    fixture.SizeImage = static_cast<std::uint32_t>(fixture.Pixels.size());
                }
                // Looked up from the same rows that were stored, since a 1-bit picture has other
                // indexes than colors was made from.
                expected = map(rows, [&](std::uint32_t i) { return palette[i]; });
            } else if (kind.BitCount == 16 && kind.Compression == 3) {
                fixture.Masks = {0xF800, 0x07E0, 0x001F};
                fixture.Pixels = PackRows(map(colors, Pixel565), 16);
            } else if (kind.BitCount == 16) {
                fixture.Pixels = PackRows(map(colors, Pixel555), 16);
            } else if (kind.BitCount == 32 && kind.Compression == 3) {
                // Red in the low byte, blue in the third.
                fixture.Masks = {0x0000FF, 0x00FF00, 0xFF0000};
                fixture.Pixels = PackRows(
                    map(colors,
                        [](std::uint32_t p) { return (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF); }),
                    32);
            } else {
                // Stored lowest byte first, 0x00RRGGBB gives the blue, green, red order of plain
                // 24 and 32 bits.
                fixture.Pixels = PackRows(colors, kind.BitCount);
            }
            const std::string header = headerSize == 12 ? "core" : "info" + std::to_string(headerSize);
            samples.push_back({header + "-" + kind.Name, fixture, expected});
        }
    }
    return samples;
}
