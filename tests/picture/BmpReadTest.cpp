#include "core/ErrorMessages.h"
#include "core/Exceptions.h"
#include "core/LittleEndian.h"
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "support/BmpFixture.h"
#include "support/FailureOf.h"

#include <gtest/gtest.h>

namespace {

PixelRows Read(const std::vector<std::uint8_t>& file) {
    TBitmap bitmap;
    LoadBitmapFromStream(bitmap, file);
    return RowsOf(bitmap);
}

void Patch32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    StoreLittleEndian<std::uint32_t>(bytes.data() + offset, value);
}

const std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

TEST(BmpRead, EveryHeaderKindBitCountAndCompressionReadsToItsPixels) {
    for (const BmpSample& sample : BmpSamples())
        EXPECT_EQ(Read(BuildBmp(sample.fixture)), sample.expected) << sample.name;
}

TEST(BmpRead, FieldsThatReadingIgnoresMayHoldAnything) {
    const std::vector<BmpSample> samples = BmpSamples();
    const BmpSample& sample = samples[7];
    ASSERT_EQ(sample.name, "info40-4bpp-rgb");
    std::vector<std::uint8_t> file = BuildBmp(sample.fixture);
    Patch32(file, 2, 0xDEADBEEF);  // bfSize
    Patch32(file, 6, 0xFFFFFFFF);  // bfReserved1, 2
    Patch32(file, 10, 2000);       // bfOffBits, far past the colour table
    Patch32(file, 34, 1);          // biSizeImage, wrong for BI_RGB
    Patch32(file, 38, 0x12345678); // biXPelsPerMeter
    Patch32(file, 42, 0x9ABCDEF0); // biYPelsPerMeter
    Patch32(file, 50, 7);          // biClrImportant
    EXPECT_EQ(Read(file), sample.expected);
}

TEST(BmpRead, PixelRules) {
    std::vector<std::uint32_t> colors300(300, kWhite);
    colors300[255] = kGreen;
    const struct {
        const char* name;
        BmpFixture fixture;
        PixelRows expected;
    } cases[] = {
        {"16 bits: bit 15 carries nothing, 5 bits widen to 8",
         {.width = 3, .height = 1, .bitCount = 16, .pixels = PackRows({{0xFFFF, 0x4210, 0x0001}}, 16)},
         {{0xFFFFFF, 0x848484, 0x000008}}},
        {"32 bits: the fourth byte carries nothing",
         {.width = 2, .height = 1, .bitCount = 32, .pixels = PackRows({{0xAB123456, 0xFF000000}}, 32)},
         {{0x123456, 0x000000}}},
        {"masks wider than 8 bits keep their top 8, narrower ones widen, none gives 0",
         {.width = 2,
          .height = 1,
          .bitCount = 32,
          .compression = 3,
          .masks = {0xFFC00000, 0x00000003, 0},
          .pixels = PackRows({{0xFFC00002, 0x80000001}}, 32)},
         {{0xFFAA00, 0x805500}}},
        {"16-bit masks in a 124-byte header",
         {.headerSize = 124,
          .width = 1,
          .height = 1,
          .bitCount = 16,
          .compression = 3,
          .masks = {0x000F, 0x00F0, 0x0F00},
          .pixels = PackRows({{0x0F8F}}, 16)},
         {{0xFF88FF}}},
        {"8 bits, biClrUsed 16: the pixels follow 16 entries; an index past them is black",
         {.width = 3,
          .height = 1,
          .bitCount = 8,
          .colorsUsed = 16,
          .colors = {0, kRed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kBlue},
          .pixels = PackRows({{1, 15, 200}}, 8)},
         {{kRed, kBlue, 0}}},
        {"1 bit, biClrUsed 1: index 1 is past the table",
         {.width = 2,
          .height = 1,
          .bitCount = 1,
          .colorsUsed = 1,
          .colors = {kWhite},
          .pixels = PackRows({{0, 1}}, 1)},
         {{kWhite, 0}}},
        {"8 bits, biClrUsed 300: 256 entries kept, the rest skipped",
         {.width = 2,
          .height = 1,
          .bitCount = 8,
          .colorsUsed = 300,
          .colors = colors300,
          .pixels = PackRows({{255, 0}}, 8)},
         {{kGreen, kWhite}}},
        {"24 bits, biClrUsed 5: the table is read past and gives no colour",
         {.width = 1,
          .height = 1,
          .bitCount = 24,
          .colorsUsed = 5,
          .colors = {kRed, kRed, kRed, kRed, kRed},
          .pixels = PackRows({{0x123456}}, 24)},
         {{0x123456}}},
        {"top-down rows",
         {.width = 2,
          .height = -2,
          .bitCount = 24,
          .pixels = PackRows({{kRed, kGreen}, {kBlue, kWhite}}, 24, true)},
         {{kRed, kGreen}, {kBlue, kWhite}}},
        {"bottom-up rows",
         {.width = 2, .height = 2, .bitCount = 24, .pixels = PackRows({{kRed, kGreen}, {kBlue, kWhite}}, 24)},
         {{kRed, kGreen}, {kBlue, kWhite}}},
        {"core header with 3-byte entries",
         {.headerSize = 12,
          .width = 2,
          .height = 1,
          .bitCount = 8,
          .colorsUsed = 0,
          .colors = std::vector<std::uint32_t>(256, kBlue),
          .pixels = PackRows({{0, 255}}, 8)},
         {{kBlue, kBlue}}},
        {"BI_BITFIELDS: biSizeImage bounds the pixels, the rest reads as 0",
         {.width = 1,
          .height = 2,
          .bitCount = 16,
          .compression = 3,
          .sizeImage = 4,
          .masks = {0x7C00, 0x03E0, 0x001F},
          .pixels = PackRows({{0x7FFF}, {0x7FFF}}, 16)},
         {{0}, {kWhite}}},
        {"BI_RLE8: runs, delta, end of line, absolute run with its padding, end of bitmap",
         {.width = 4,
          .height = 3,
          .bitCount = 8,
          .compression = 1,
          .sizeImage = 18,
          .colorsUsed = 4,
          .colors = {0, kRed, kGreen, kBlue},
          .pixels = {2, 1, 0, 2, 1, 1, 1, 2, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}},
         {{kRed, kGreen, kBlue, 0}, {0, 0, 0, kGreen}, {kRed, kRed, 0, 0}}},
        {"BI_RLE4: runs take turns between two indexes; absolute nibbles with padding",
         {.width = 5,
          .height = 2,
          .bitCount = 4,
          .compression = 2,
          .sizeImage = 12,
          .colorsUsed = 5,
          .colors = {0, kRed, kGreen, kBlue, kWhite},
          .pixels = {3, 0x12, 0, 0, 0, 5, 0x43, 0x21, 0x40, 0, 0, 1}},
         {{kWhite, kBlue, kGreen, kRed, kWhite}, {kRed, kGreen, kRed, 0, 0}}},
        {"RLE runs past the row's end are clipped, never wrapped onto the next row",
         {.width = 3,
          .height = 2,
          .bitCount = 8,
          .compression = 1,
          .sizeImage = 20,
          .colorsUsed = 4,
          .colors = {0, kRed, kGreen, kBlue},
          .pixels = {9, 1, 1, 2, 0, 0, 0, 5, 3, 3, 3, 3, 3, 0, 0, 2, 200, 0, 2, 2}},
         {{kBlue, kBlue, kBlue}, {kRed, kRed, kRed}}},
        {"RLE: a jump past the top ends the picture; the rest of the stream is not followed",
         {.width = 2,
          .height = 2,
          .bitCount = 8,
          .compression = 1,
          .sizeImage = 12,
          .colorsUsed = 2,
          .colors = {0, kRed},
          .pixels = {1, 1, 0, 2, 0, 9, 2, 1, 0, 0, 2, 1}},
         {{0, 0}, {kRed, 0}}},
        {"RLE: a file that ends inside an absolute run keeps what it has",
         {.width = 4,
          .height = 1,
          .bitCount = 8,
          .compression = 1,
          .sizeImage = 100,
          .colorsUsed = 3,
          .colors = {0, kRed, kGreen},
          .pixels = {0, 4, 1, 2}},
         {{kRed, kGreen, 0, 0}}},
        {"RLE: biSizeImage bounds the stream",
         {.width = 2,
          .height = 1,
          .bitCount = 8,
          .compression = 1,
          .sizeImage = 2,
          .colorsUsed = 3,
          .colors = {0, kRed, kGreen},
          .pixels = {1, 1, 1, 2, 0, 1}},
         {{kRed, 0}}},
        {"RLE: biSizeImage 0 stands for a row length times the height",
         {.width = 3,
          .height = 1,
          .bitCount = 8,
          .compression = 1,
          .colorsUsed = 3,
          .colors = {0, kRed, kGreen},
          .pixels = {1, 1, 1, 2, 1, 1}},
         {{kRed, kGreen, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(BuildBmp(c.fixture)), c.expected) << c.name;
}

TEST(BmpRead, PixelsCutShortReadAsZero) {
    const auto cut = [](BmpFixture fixture, std::size_t keep) {
        fixture.pixels.resize(keep);
        return Read(BuildBmp(fixture));
    };
    // Bottom-up, so the missing rows are the top ones; the second pixel of the middle row has only its blue.
    EXPECT_EQ(cut({.width = 2,
                   .height = 3,
                   .bitCount = 24,
                   .pixels = PackRows({{kRed, kRed}, {kGreen, 0x123456}, {kBlue, kBlue}}, 24)},
                  8 + 4),
              (PixelRows{{0, 0}, {kGreen, 0x000056}, {kBlue, kBlue}}));
    // An indexed picture's missing pixels take the first entry's colour.
    EXPECT_EQ(cut({.width = 3,
                   .height = 2,
                   .bitCount = 8,
                   .colorsUsed = 2,
                   .colors = {kWhite, kRed},
                   .pixels = PackRows({{1, 1, 1}, {1, 1, 1}}, 8)},
                  1),
              (PixelRows{{kWhite, kWhite, kWhite}, {kRed, kWhite, kWhite}}));
    EXPECT_EQ(cut({.width = 2, .height = -1, .bitCount = 32, .pixels = PackRows({{kRed, kRed}}, 32)}, 0),
              (PixelRows{{0, 0}}));
}

TEST(BmpRead, EmptyDataIsAnEmptyPicture) {
    TBitmap bitmap;
    bitmap.SetSize(2, 2);
    LoadBitmapFromStream(bitmap, {});
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

TEST(BmpRead, FailuresRaiseTheirErrorAndKeepTheEarlierPicture) {
    const std::string readError = std::string("EReadError ") + kReadErrorMessage;
    const std::string invalid = std::string("EInvalidGraphic ") + kInvalidGraphicMessage;
    const std::string noMemory = "EOSError システムエラー。コード：12.\r\nCannot allocate memory";
    const auto file = [](const BmpFixture& fixture) { return BuildBmp(fixture); };
    const auto cut = [](std::vector<std::uint8_t> bytes, std::size_t keep) {
        bytes.resize(keep);
        return bytes;
    };
    const BmpFixture rgb24 = {.width = 1, .height = 1, .pixels = {1, 2, 3, 0}};
    const BmpFixture indexed = {.width = 1,
                                .height = 1,
                                .bitCount = 4,
                                .colors = std::vector<std::uint32_t>(16),
                                .pixels = {0, 0, 0, 0}};
    std::vector<std::uint8_t> notBm = file(rgb24);
    notBm[1] = 'A';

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
        {"ends inside the core header", cut(file({.headerSize = 12, .width = 1, .height = 1}), 14 + 11),
         readError},
        {"ends inside a 124-byte header", cut(file({.headerSize = 124, .width = 1, .height = 1}), 14 + 100),
         readError},
        {"ends inside the masks",
         cut(file({.width = 1, .height = 1, .bitCount = 32, .compression = 3, .masks = {1, 2, 4}}), 54 + 11),
         readError},
        {"ends inside the colour table", cut(file(indexed), 54 + 63), readError},
        {"ends inside a core colour table",
         cut(file({.headerSize = 12, .width = 1, .height = 1, .bitCount = 1, .colors = {0, 0}}), 26 + 5),
         readError},
        {"biClrUsed past the end of the file", file({.width = 1, .height = 1, .colorsUsed = 0xFFFFFFFF}),
         readError},
        {"not BM", notBm, invalid},
        {"planes 2", file({.width = 1, .height = 1, .planes = 2, .pixels = {0, 0, 0, 0}}), invalid},
        {"core header, planes 0", file({.headerSize = 12, .width = 1, .height = 1, .planes = 0}), invalid},
        {"header length 20", file({.headerSize = 20, .width = 1, .height = 1}), invalid},
        {"width 0", file({.width = 0, .height = 1}), invalid},
        {"negative width", file({.width = -1, .height = 1}), invalid},
        {"height 0", file({.width = 1, .height = 0}), invalid},
        {"core header, width 0", file({.headerSize = 12, .width = 0, .height = 1}), invalid},
        {"2 bits", file({.width = 1, .height = 1, .bitCount = 2, .colorsUsed = 4, .colors = {0, 0, 0, 0}}),
         invalid},
        {"0 bits", file({.width = 1, .height = 1, .bitCount = 0}), invalid},
        {"BI_BITFIELDS with 24 bits", file({.width = 1, .height = 1, .compression = 3}), invalid},
        {"BI_JPEG", file({.width = 1, .height = 1, .compression = 4}), invalid},
        {"compression 99", file({.width = 1, .height = 1, .compression = 99}), invalid},
        {"BI_RLE8 with 4 bits",
         file({.width = 1, .height = 1, .bitCount = 4, .compression = 1, .colorsUsed = 1, .colors = {0}}),
         invalid},
        {"BI_RLE4 with 8 bits",
         file({.width = 1, .height = 1, .bitCount = 8, .compression = 2, .colorsUsed = 1, .colors = {0}}),
         invalid},
        {"BI_RLE8, top-down",
         file({.width = 1, .height = -1, .bitCount = 8, .compression = 1, .colorsUsed = 1, .colors = {0}}),
         invalid},
        {"more than 1 GiB of pixels", file({.width = 16385, .height = -16384, .bitCount = 32}), noMemory},
        {"the largest sizes",
         file({.width = 0x7FFFFFFF, .height = INT32_MIN, .bitCount = 1, .colors = {0, 0}}), noMemory},
        {"a core header's largest sizes, RLE-sized",
         file({.headerSize = 12, .width = 65535, .height = 65535}), noMemory},
        {"BI_RLE8 asking for too much",
         file({.width = 40000,
               .height = 40000,
               .bitCount = 8,
               .compression = 1,
               .colorsUsed = 1,
               .colors = {0}}),
         noMemory},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        bitmap.Assign(1, 1, {0x123456});
        EXPECT_EQ(FailureOf([&] { LoadBitmapFromStream(bitmap, c.bytes); }), c.failure) << c.name;
        EXPECT_EQ(RowsOf(bitmap), (PixelRows{{0x123456}})) << c.name;
    }
}

TEST(BmpRead, MemoryLimitCountsFourBytesAPixel) {
    const auto decode = [](std::int32_t width, std::int32_t height) {
        return FailureOf([&] {
            DecodeBitmap(BuildBmp({.width = width, .height = height, .bitCount = 1, .colors = {0, 0}}), 64);
        });
    };
    EXPECT_EQ(decode(4, 4), "");
    EXPECT_EQ(decode(16, 1), "");
    EXPECT_NE(decode(4, 5), "");
    EXPECT_NE(decode(17, 1), "");
}

} // namespace
