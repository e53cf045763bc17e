/*
 * Feeds hand-built BMP files to the reader and compares either the decoded pixels or the text of
 * the raised error. BuildBmp turns a BmpFixture into file bytes, Read loads those into a fresh
 * TBitmap, and RowsOf gives the pixels back as rows from the top down. The larger tests are tables
 * of named cases, so a new rule is usually a new entry rather than new code. The failure tests
 * call LoadBitmapFromStream or DecodeBitmap through FailureOf, where an empty string means that
 * nothing was raised.
 */
#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/LittleEndian.h"
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "support/BmpFixture.h"
#include "support/FailureOf.h"

#include <gtest/gtest.h>

namespace {

// The bitmap starts empty for each call, so no pixels can leak from one case into the next.
PixelRows Read(const std::vector<std::uint8_t>& file) {
    TBitmap bitmap;
    LoadBitmapFromStream(bitmap, file);
    return RowsOf(bitmap);
}

// Overwrites four bytes in place and checks no bounds, so offset + 4 must lie within the file.
// Offsets count from the start of the file: the info header begins at 14, which puts a field at
// header offset 20 at 34.
void Patch32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    StoreLittleEndian<std::uint32_t>(bytes.data() + offset, value);
}

// Colours are 0xRRGGBB, with blue in the lowest byte. A 24-bit file stores that byte first, which
// matters wherever pixels are cut in the middle.
const std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

TEST(BmpRead, EveryHeaderKindBitCountAndCompressionReadsToItsPixels) {
    for (const BmpSample& sample : BmpSamples())
        EXPECT_EQ(Read(BuildBmp(sample.Fixture)), sample.Expected) << sample.Name;
}

// biClrUsed, at offset 46, lies between the patched fields but is left alone, because it sets the
// length of the colour table and so is not ignored.
TEST(BmpRead, FieldsThatReadingIgnoresMayHoldAnything) {
    const std::vector<BmpSample> samples = BmpSamples();
    const BmpSample& sample = samples[7];
    // The sample is picked by position, so this stops the test if the list is reordered. The
    // offsets below fit only a 14-byte file header followed by a 40-byte info header.
    ASSERT_EQ(sample.Name, "info40-4bpp-rgb");
    std::vector<std::uint8_t> file = BuildBmp(sample.Fixture);
    Patch32(file, 2, 0xDEADBEEF);  // bfSize
    Patch32(file, 6, 0xFFFFFFFF);  // bfReserved1, 2
    // The pixels must therefore be found by walking past the headers and the table, not by jumping
    // to this offset.
    Patch32(file, 10, 2000);       // bfOffBits, far past the colour table
    // The value would matter with BI_BITFIELDS or RLE, where PixelRules shows it limiting how many
    // pixel bytes are read.
    Patch32(file, 34, 1);          // biSizeImage, wrong for BI_RGB
    Patch32(file, 38, 0x12345678); // biXPelsPerMeter
    Patch32(file, 42, 0x9ABCDEF0); // biYPelsPerMeter
    Patch32(file, 50, 7);          // biClrImportant
    EXPECT_EQ(Read(file), sample.Expected);
}

TEST(BmpRead, PixelRules) {
    // Entry 255 is the last one an 8-bit index can reach. Making it the only green one shows that
    // the table is kept right up to its 256th entry, while the 44 after it are still skipped to
    // find the pixels.
    std::vector<std::uint32_t> colors300(300, kWhite);
    colors300[255] = kGreen;
    // Widening fills the whole 0 to 255 range: the 5-bit value 16 becomes 0x84 and 1 becomes 0x08.
    // With the mask 0xFFC00000, the pixel 0x80000001 has the 10-bit red 512, whose top 8 bits are
    // 0x80; its 2-bit green is 1 of 3, which gives 0x55; the empty blue mask gives 0, hence
    // 0x805500.
    const struct {
        const char* name;
        BmpFixture fixture;
        // Rows are listed from the top, while most of the fixtures store the bottom row first.
        // That is why the BI_BITFIELDS case with a biSizeImage of 4, one padded row, expects its
        // white pixel in the second row. For RLE with biSizeImage 0, a width of 3 makes a padded
        // row of 4 bytes, so only the first two of the three runs are read.
        PixelRows expected;
    } cases[] = {
        {"16 bits: bit 15 carries nothing, 5 bits widen to 8",
         {.Width = 3, .Height = 1, .BitCount = 16, .Pixels = PackRows({{0xFFFF, 0x4210, 0x0001}}, 16)},
         {{0xFFFFFF, 0x848484, 0x000008}}},
        {"32 bits: the fourth byte carries nothing",
         {.Width = 2, .Height = 1, .BitCount = 32, .Pixels = PackRows({{0xAB123456, 0xFF000000}}, 32)},
         {{0x123456, 0x000000}}},
        {"masks wider than 8 bits keep their top 8, narrower ones widen, none gives 0",
         {.Width = 2,
          .Height = 1,
          .BitCount = 32,
          .Compression = 3,
          .Masks = {0xFFC00000, 0x00000003, 0},
          .Pixels = PackRows({{0xFFC00002, 0x80000001}}, 32)},
         {{0xFFAA00, 0x805500}}},
        {"16-bit masks in a 124-byte header",
         {.HeaderSize = 124,
          .Width = 1,
          .Height = 1,
          .BitCount = 16,
          .Compression = 3,
          .Masks = {0x000F, 0x00F0, 0x0F00},
          .Pixels = PackRows({{0x0F8F}}, 16)},
         {{0xFF88FF}}},
        {"8 bits, biClrUsed 16: the pixels follow 16 entries; an index past them is black",
         {.Width = 3,
          .Height = 1,
          .BitCount = 8,
          .ColorsUsed = 16,
          .Colors = {0, kRed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBlue},
          .Pixels = PackRows({{1, 15, 200}}, 8)},
         {{kRed, kBlue, 0}}},
        {"1 bit, biClrUsed 1: index 1 is past the table",
         {.Width = 2,
          .Height = 1,
          .BitCount = 1,
          .ColorsUsed = 1,
          .Colors = {kWhite},
          .Pixels = PackRows({{0, 1}}, 1)},
         {{kWhite, 0}}},
        {"8 bits, biClrUsed 300: 256 entries kept, the rest skipped",
         {.Width = 2,
          .Height = 1,
          .BitCount = 8,
          .ColorsUsed = 300,
          .Colors = colors300,
          .Pixels = PackRows({{255, 0}}, 8)},
         {{kGreen, kWhite}}},
        {"24 bits, biClrUsed 5: the table is read past and gives no colour",
         {.Width = 1,
          .Height = 1,
          .BitCount = 24,
          .ColorsUsed = 5,
          .Colors = {kRed, kRed, kRed, kRed, kRed},
          .Pixels = PackRows({{0x123456}}, 24)},
         {{0x123456}}},
        {"top-down rows",
         {.Width = 2,
          .Height = -2,
          .BitCount = 24,
          .Pixels = PackRows({{kRed, kGreen}, {kBlue, kWhite}}, 24, true)},
         {{kRed, kGreen}, {kBlue, kWhite}}},
        {"bottom-up rows",
         {.Width = 2, .Height = 2, .BitCount = 24, .Pixels = PackRows({{kRed, kGreen}, {kBlue, kWhite}}, 24)},
         {{kRed, kGreen}, {kBlue, kWhite}}},
        {"core header with 3-byte entries",
         {.HeaderSize = 12,
          .Width = 2,
          .Height = 1,
          .BitCount = 8,
          .ColorsUsed = 0,
          .Colors = std::vector<std::uint32_t>(256, kBlue),
          .Pixels = PackRows({{0, 255}}, 8)},
         {{kBlue, kBlue}}},
        {"BI_BITFIELDS: biSizeImage bounds the pixels, the rest reads as 0",
         {.Width = 1,
          .Height = 2,
          .BitCount = 16,
          .Compression = 3,
          .SizeImage = 4,
          .Masks = {0x7C00, 0x03E0, 0x001F},
          .Pixels = PackRows({{0x7FFF}, {0x7FFF}}, 16)},
         {{0}, {kWhite}}},
        {"BI_RLE8: runs, delta, end of line, absolute run with its padding, end of bitmap",
         {.Width = 4,
          .Height = 3,
          .BitCount = 8,
          .Compression = 1,
          .SizeImage = 18,
          .ColorsUsed = 4,
          .Colors = {0, kRed, kGreen, kBlue},
          .Pixels = {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}},
         {{kRed, kGreen, kBlue, 0}, {0, 0, 0, kGreen}, {kRed, kRed, 0, 0}}},
        {"BI_RLE4: runs take turns between two indexes; absolute nibbles with padding",
         {.Width = 5,
          .Height = 2,
          .BitCount = 4,
          .Compression = 2,
          .SizeImage = 12,
          .ColorsUsed = 5,
          .Colors = {0, kRed, kGreen, kBlue, kWhite},
          .Pixels = {3, 0x12, 0, 0, 0, 5, 0x43, 0x21, 0x40, 0, 0, 1}},
         {{kWhite, kBlue, kGreen, kRed, kWhite}, {kRed, kGreen, kRed, 0, 0}}},
        {"RLE runs past the row's end are clipped, never wrapped onto the next row",
         {.Width = 3,
          .Height = 2,
          .BitCount = 8,
          .Compression = 1,
          .SizeImage = 20,
          .ColorsUsed = 4,
          .Colors = {0, kRed, kGreen, kBlue},
          .Pixels = {9, 1, 1, 2, 0, 0, 0, 5, 3, 3, 3, 3, 3, 0, 0, 2, 200, 0, 2, 2}},
         {{kBlue, kBlue, kBlue}, {kRed, kRed, kRed}}},
        {"RLE: a jump past the top ends the picture; the rest of the stream is not followed",
         {.Width = 2,
          .Height = 2,
          .BitCount = 8,
          .Compression = 1,
          .SizeImage = 12,
          .ColorsUsed = 2,
          .Colors = {0, kRed},
          .Pixels = {1, 1, 0, 2, 0, 9, 2, 1, 0, 0, 2, 1}},
         {{0, 0}, {kRed, 0}}},
        {"RLE: a file that ends inside an absolute run keeps what it has",
         {.Width = 4,
          .Height = 1,
          .BitCount = 8,
          .Compression = 1,
          .SizeImage = 100,
          .ColorsUsed = 3,
          .Colors = {0, kRed, kGreen},
          .Pixels = {0, 4, 1, 2}},
         {{kRed, kGreen, 0, 0}}},
        {"RLE: biSizeImage bounds the stream",
         {.Width = 2,
          .Height = 1,
          .BitCount = 8,
          .Compression = 1,
          .SizeImage = 2,
          .ColorsUsed = 3,
          .Colors = {0, kRed, kGreen},
          .Pixels = {1, 1, 1, 2, 0, 1}},
         {{kRed, 0}}},
        {"RLE: biSizeImage 0 stands for a row length times the height",
         {.Width = 3,
          .Height = 1,
          .BitCount = 8,
          .Compression = 1,
          .ColorsUsed = 3,
          .Colors = {0, kRed, kGreen},
          .Pixels = {1, 1, 1, 2, 1, 1}},
         {{kRed, kGreen, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(BuildBmp(c.fixture)), c.expected) << c.name;
}

// Missing pixel data is not an error, unlike a missing piece of a header, mask or colour table. In
// the first case a row takes 6 bytes padded to 8, so 8 + 4 keeps the bottom row, one whole pixel
// and a single byte, 0x56, of the next.
TEST(BmpRead, PixelsCutShortReadAsZero) {
    // The fixture is taken by value, so only the copy loses its pixel bytes. The headers still
    // state the full size.
    const auto cut = [](BmpFixture fixture, std::size_t keep) {
        fixture.Pixels.resize(keep);
        return Read(BuildBmp(fixture));
    };
    // Bottom-up, so the missing rows are the top ones; the second pixel of the middle row has only its blue.
    EXPECT_EQ(cut({.Width = 2,
                   .Height = 3,
                   .BitCount = 24,
                   .Pixels = PackRows({{kRed, kRed}, {kGreen, 0x123456}, {kBlue, kBlue}}, 24)},
                  8 + 4),
              (PixelRows{{0, 0}, {kGreen, 0x000056}, {kBlue, kBlue}}));
    // An indexed picture's missing pixels take the first entry's colour.
    EXPECT_EQ(cut({.Width = 3,
                   .Height = 2,
                   .BitCount = 8,
                   .ColorsUsed = 2,
                   .Colors = {kWhite, kRed},
                   .Pixels = PackRows({{1, 1, 1}, {1, 1, 1}}, 8)},
                  1),
              (PixelRows{{kWhite, kWhite, kWhite}, {kRed, kWhite, kWhite}}));
    // Stored top-down, the same cut loses the lower rows instead: the one byte left is the first
    // pixel of the top row.
    EXPECT_EQ(cut({.Width = 2,
                   .Height = -3,
                   .BitCount = 8,
                   .ColorsUsed = 2,
                   .Colors = {kWhite, kRed},
                   .Pixels = PackRows({{1, 1}, {1, 1}, {1, 1}}, 8, true)},
                  1),
              (PixelRows{{kRed, kWhite}, {kWhite, kWhite}, {kWhite, kWhite}}));
    // With no pixel bytes at all, the picture still gets its stated size.
    EXPECT_EQ(cut({.Width = 2, .Height = -1, .BitCount = 32, .Pixels = PackRows({{kRed, kRed}}, 32)}, 0),
              (PixelRows{{0, 0}}));
}

// Zero bytes are a valid input, whereas a single byte raises EReadError in the failure table
// below.
TEST(BmpRead, EmptyDataIsAnEmptyPicture) {
    TBitmap bitmap;
    // A size other than zero beforehand shows that loading clears the bitmap rather than leaving
    // it as it was.
    bitmap.SetSize(2, 2);
    LoadBitmapFromStream(bitmap, {});
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

// Covers three kinds of failure: data that ends too early, header values that are refused, and
// pictures too large to hold. Each must also leave the target bitmap as it was.
TEST(BmpRead, FailuresRaiseTheirErrorAndKeepTheEarlierPicture) {
    // FailureOf reports the exception's class name, a space and its message, so both the type and
    // the text are compared.
    const std::string readError = std::string("EReadError ") + kReadErrorMessage;
    const std::string invalid = std::string("EInvalidGraphic ") + kInvalidGraphicMessage;
    // The last part is the system's own text for error 12, so the comparison depends on the locale
    // being "C".
    const std::string noMemory = "EOSError システムエラー。コード：12.\r\nCannot allocate memory";
    const auto file = [](const BmpFixture& fixture) { return BuildBmp(fixture); };
    // Takes the bytes by value and shortens the copy. The lengths below are sums of parts: 14 for
    // the file header, 54 with a 40-byte info header, 26 with a 12-byte core header.
    const auto cut = [](std::vector<std::uint8_t> bytes, std::size_t keep) {
        bytes.resize(keep);
        return bytes;
    };
    const BmpFixture rgb24 = {.Width = 1, .Height = 1, .Pixels = {1, 2, 3, 0}};
    // Its 16 entries of 4 bytes make a 64-byte table, so a cut at 54 + 63 ends it one byte short.
    const BmpFixture indexed = {.Width = 1,
                                .Height = 1,
                                .BitCount = 4,
                                .Colors = std::vector<std::uint32_t>(16),
                                .Pixels = {0, 0, 0, 0}};
    // Differs from a good file in the signature alone. The 13-byte case without "BM" expects a
    // read error instead, so the length has to be checked before the signature.
    std::vector<std::uint8_t> notBm = file(rgb24);
    notBm[1] = 'A';

    // The first size refused for memory is barely too large: 16385 x 16384 x 4 is 1 GiB plus 65536
    // bytes. The next has a height of INT32_MIN, whose magnitude does not fit in 32 signed bits,
    // so sizes have to be computed in a wider type. These fixtures carry no pixels, which is not
    // an error in itself.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string failure;
    } cases[] = {
        {"1 byte", {'B'}, readError},
        {"13 bytes", cut(file(rgb24), 13), readError},
        {"13 bytes, not BM", std::vector<std::uint8_t>(13, 'x'), readError},
        {"ends after the file header", cut(file(rgb24), 14), readError},
        {"ends inside the info header", cut(file(rgb24), 14 + 39), readError},
        {"ends inside the core header", cut(file({.HeaderSize = 12, .Width = 1, .Height = 1}), 14 + 11),
         readError},
        {"ends inside a 124-byte header", cut(file({.HeaderSize = 124, .Width = 1, .Height = 1}), 14 + 100),
         readError},
        {"ends inside the masks",
         cut(file({.Width = 1, .Height = 1, .BitCount = 32, .Compression = 3, .Masks = {1, 2, 4}}), 54 + 11),
         readError},
        {"ends inside the colour table", cut(file(indexed), 54 + 63), readError},
        {"ends inside a core colour table",
         cut(file({.HeaderSize = 12, .Width = 1, .Height = 1, .BitCount = 1, .Colors = {0, 0}}), 26 + 5),
         readError},
        {"biClrUsed past the end of the file", file({.Width = 1, .Height = 1, .ColorsUsed = 0xFFFFFFFF}),
         readError},
        {"not BM", notBm, invalid},
        {"planes 2", file({.Width = 1, .Height = 1, .Planes = 2, .Pixels = {0, 0, 0, 0}}), invalid},
        {"core header, planes 0", file({.HeaderSize = 12, .Width = 1, .Height = 1, .Planes = 0}), invalid},
        {"header length 20", file({.HeaderSize = 20, .Width = 1, .Height = 1}), invalid},
        {"width 0", file({.Width = 0, .Height = 1}), invalid},
        {"negative width", file({.Width = -1, .Height = 1}), invalid},
        {"height 0", file({.Width = 1, .Height = 0}), invalid},
        {"core header, width 0", file({.HeaderSize = 12, .Width = 0, .Height = 1}), invalid},
        {"2 bits", file({.Width = 1, .Height = 1, .BitCount = 2, .ColorsUsed = 4, .Colors = {0, 0, 0, 0}}),
         invalid},
        {"0 bits", file({.Width = 1, .Height = 1, .BitCount = 0}), invalid},
        {"BI_BITFIELDS with 24 bits", file({.Width = 1, .Height = 1, .Compression = 3}), invalid},
        {"BI_JPEG", file({.Width = 1, .Height = 1, .Compression = 4}), invalid},
        {"compression 99", file({.Width = 1, .Height = 1, .Compression = 99}), invalid},
        {"BI_RLE8 with 4 bits",
         file({.Width = 1, .Height = 1, .BitCount = 4, .Compression = 1, .ColorsUsed = 1, .Colors = {0}}),
         invalid},
        {"BI_RLE4 with 8 bits",
         file({.Width = 1, .Height = 1, .BitCount = 8, .Compression = 2, .ColorsUsed = 1, .Colors = {0}}),
         invalid},
        {"BI_RLE8, top-down",
         file({.Width = 1, .Height = -1, .BitCount = 8, .Compression = 1, .ColorsUsed = 1, .Colors = {0}}),
         invalid},
        {"more than 1 GiB of pixels", file({.Width = 16385, .Height = -16384, .BitCount = 32}), noMemory},
        {"the largest sizes",
         file({.Width = 0x7FFFFFFF, .Height = INT32_MIN, .BitCount = 1, .Colors = {0, 0}}), noMemory},
        {"a core header's largest sizes, RLE-sized",
         file({.HeaderSize = 12, .Width = 65535, .Height = 65535}), noMemory},
        {"BI_RLE8 asking for too much",
         file({.Width = 40000,
               .Height = 40000,
               .BitCount = 8,
               .Compression = 1,
               .ColorsUsed = 1,
               .Colors = {0}}),
         noMemory},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        // One known pixel stands for the earlier picture; the bitmap is made anew for each case,
        // so a case cannot hide damage done by the one before.
        bitmap.Assign(1, 1, {0x123456});
        EXPECT_EQ(FailureOf([&] { LoadBitmapFromStream(bitmap, c.bytes); }), c.failure) << c.name;
        // Holds only if the loader finishes everything that can fail before it touches the target.
        EXPECT_EQ(RowsOf(bitmap), (PixelRows{{0x123456}})) << c.name;
    }
}

// The limit here is 64 bytes and is inclusive: 4 x 4 pixels take exactly 64 and pass, while 4 x 5
// take 80 and 17 x 1 take 68.
TEST(BmpRead, MemoryLimitCountsFourBytesAPixel) {
    const auto decode = [](std::int32_t width, std::int32_t height) {
        return FailureOf([&] {
            // One bit a pixel keeps the stored size small: 4 x 5 would need only 20 bytes in the
            // file, so its refusal shows that the decoded size is what counts.
            DecodeBitmap(BuildBmp({.Width = width, .Height = height, .BitCount = 1, .Colors = {0, 0}}), 64);
        });
    };
    EXPECT_EQ(decode(4, 4), "");
    EXPECT_EQ(decode(16, 1), "");
    EXPECT_NE(decode(4, 5), "");
    EXPECT_NE(decode(17, 1), "");
}

} // namespace
