/*
 * Checks the BMP writer byte by byte, then by reading its output back. SavedBytes gives the whole
 * file as one array, while BmpFilePieces gives the same file as separate spans, the last of which
 * points into the bitmap. The bitmap must therefore outlive the pieces.
 */
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"
#include "support/SavedBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(BmpWrite, ExactBytes) {
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    const std::uint32_t rows[2][3] = {{0x112233, 0x445566, 0x778899}, {0xAABBCC, 0xDDEEFF, 0x010203}};
    for (std::int32_t y = 0; y < 2; ++y)
        std::copy(rows[y], rows[y] + 3, bitmap.ScanLine(y));
    // The size field is 78: 54 bytes of headers plus 3 x 2 pixels of 4 bytes.
    const std::vector<std::uint8_t> expected = {
        'B',  'M',  78,   0, 0,    0,    0,    0, 0,    0,    54,   0, 0, 0, // file header
        40,   0,    0,    0, 3,    0,    0,    0, 2,    0,    0,    0, 1, 0,
        32,   0,    0,    0, 0,    0, // size, width, height, planes, bits, BI_RGB
        24,   0,    0,    0, 0,    0,    0,    0, 0,    0,    0,    0, 0, 0,
        0,    0,    0,    0, 0,    0,                                  // biSizeImage, then zeros
        0xCC, 0xBB, 0xAA, 0, 0xFF, 0xEE, 0xDD, 0, 0x03, 0x02, 0x01, 0, // bottom row first
        0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0, 0x99, 0x88, 0x77, 0, // the fourth byte is 0
    };
    EXPECT_EQ(SavedBytes(bitmap), expected);

    // File header, info header, pixel array: the last is the bitmap's own memory, not a copy of it.
    const BmpFilePieces file(bitmap);
    // The lines below index the pieces, so a wrong count has to stop the test here.
    ASSERT_EQ(file.Pieces().size(), 3u);
    EXPECT_EQ(file.Pieces()[0].size(), 14u);
    EXPECT_EQ(file.Pieces()[1].size(), 40u);
    EXPECT_EQ(file.Pieces()[2].data(), reinterpret_cast<const std::uint8_t*>(bitmap.Bits()));
}

TEST(BmpWrite, EmptyBitmapGivesNoBytes) {
    TBitmap bitmap;
    EXPECT_TRUE(SavedBytes(bitmap).empty());
    EXPECT_TRUE(BmpFilePieces(bitmap).Pieces().empty());
}

TEST(BmpWrite, RoundTripAtAnOddSize) {
    std::vector<std::uint32_t> pixels(std::size_t{47} * 33);
    // The odd multiplier keeps the low 24 bits different for each of the 1551 pixels, so a swapped
    // or shifted pixel shows. The mask clears the fourth byte, which the file holds as 0.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    TBitmap bitmap;
    bitmap.Assign(47, 33, pixels);
    const std::vector<std::uint8_t> bytes = SavedBytes(bitmap);
    // Rows of 4-byte pixels need no padding, even at an odd width: 47 x 4 is 188 bytes a row.
    EXPECT_EQ(bytes.size(), 54u + 47 * 4 * 33);

    TBitmap read;
    LoadBitmapFromStream(read, bytes);
    // The comparison below reads 47 x 33 values from the bitmap, so the size must be right first.
    ASSERT_EQ(read.Width(), 47);
    ASSERT_EQ(read.Height(), 33);
    EXPECT_EQ(std::vector<std::uint32_t>(read.Bits(), read.Bits() + pixels.size()), pixels);
}

} // namespace
