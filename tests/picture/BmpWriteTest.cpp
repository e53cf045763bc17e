/*
 * Checks EncodeBitmap first against a hand-written file and then by reading its output back with
 * LoadBitmapFromStream, so a mistake shared by writer and reader cannot hide.
 */
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(BmpWrite, ExactBytes) {
    TBitmap bitmap;
    // The second pixel has its top byte set to show that it is not written. The file length is 54
    // header bytes plus 2 * 3 * 4 pixel bytes, hence 78.
    bitmap.Assign(3, 2, {0x112233, 0xFF445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x010203});
    const std::vector<std::uint8_t> expected = {
        'B',  'M',  78,   0, 0,    0,    0,    0, 0,    0,    54,   0, 0, 0, // file header
        40,   0,    0,    0, 3,    0,    0,    0, 2,    0,    0,    0, 1, 0,
        32,   0,    0,    0, 0,    0, // size, width, height, planes, bits, BI_RGB
        24,   0,    0,    0, 0,    0,    0,    0, 0,    0,    0,    0, 0, 0,
        0,    0,    0,    0, 0,    0,                                  // biSizeImage, then zeros
        0xCC, 0xBB, 0xAA, 0, 0xFF, 0xEE, 0xDD, 0, 0x03, 0x02, 0x01, 0, // bottom row first
        0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0, 0x99, 0x88, 0x77, 0, // the fourth byte is 0
    };
    EXPECT_EQ(EncodeBitmap(bitmap), expected);
}

TEST(BmpWrite, EmptyBitmapGivesNoBytes) {
    TBitmap bitmap;
    EXPECT_TRUE(EncodeBitmap(bitmap).empty());
}

TEST(BmpWrite, RoundTripAtAnOddSize) {
    // Filled below with values scattered by a large multiplier, so swapped rows or columns show
    // up. They are masked to 24 bits because the file does not keep the top byte.
    std::vector<std::uint32_t> pixels(std::size_t{47} * 33);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    TBitmap bitmap;
    bitmap.Assign(47, 33, pixels);
    const std::vector<std::uint8_t> bytes = EncodeBitmap(bitmap);
    EXPECT_EQ(bytes.size(), 54u + 47 * 4 * 33);

    TBitmap read;
    LoadBitmapFromStream(read, bytes);
    ASSERT_EQ(read.Width(), 47);
    ASSERT_EQ(read.Height(), 33);
    EXPECT_EQ(std::vector<std::uint32_t>(read.Bits(), read.Bits() + pixels.size()), pixels);
}

} // namespace
