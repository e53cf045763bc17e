// BMP decoding of a surface-sized picture, ours beside stb_image and Qt's QImage, and writing it, ours beside
// one write() of its bytes and a plain save.
#include "core/Files.h"
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"
#include "support/BmpFixture.h"
#include "support/SavedBytes.h"
#include "support/TempFolder.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// BMP rows are padded to four bytes: at this width 24-bit rows (2652 bytes) and 8-bit rows (884)
// need no padding, while 4-bit rows grow from 442 bytes to 444.
constexpr int kWidth = 884;
constexpr int kHeight = 813;

// A drawing as a user might make one: white paper, filled circles, a band of short runs and a patch of noise.
std::uint32_t IndexAt(int x, int y, unsigned colors) {
    if (y >= 300 && y < 360)
        return static_cast<std::uint32_t>(x / 4) % colors;
    // Tested before the circles, so the noise wins where the sixth circle, centred on 750, 550,
    // reaches into the patch at x 691 to 699.
    if (x >= 600 && x < 700 && y >= 500 && y < 600)
        return static_cast<std::uint32_t>((x * 7919u + y * 104729u) >> 3) % colors;
    for (int circle = 0; circle < 6; ++circle) {
        const int cx = 100 + circle * 130, cy = 150 + (circle % 2) * 400, dx = x - cx, dy = y - cy;
        // The index is never 0, so a circle cannot vanish into the white paper; the six circles
        // get 1 to 6 with 16 colours as well as with 256.
        if (dx * dx + dy * dy < 60 * 60)
            return 1 + static_cast<std::uint32_t>(circle) % (colors - 1);
    }
    return 0;
}

// Entry 0 is the paper. The product may wrap, and the mask keeps its low 24 bits: entry 1 becomes
// 0x3779B9. The multiplier is odd, so these entries all differ from each other.
std::vector<std::uint32_t> Palette(unsigned colors) {
    std::vector<std::uint32_t> palette(colors);
    palette[0] = 0xFFFFFF;
    for (unsigned i = 1; i < colors; ++i)
        palette[i] = (i * 0x9E3779B9u) & 0xFFFFFF;
    return palette;
}

// The outer vector is indexed by y and the inner by x. Every value is below colors, so it fits the
// bit depth that MakeFile derives that count from.
PixelRows Indexes(unsigned colors) {
    PixelRows rows(kHeight, std::vector<std::uint32_t>(kWidth));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            rows[y][x] = IndexAt(x, y, colors);
    return rows;
}

const TBitmap& Surface() {
    static TBitmap surface;
    // A width of zero marks the picture as not built yet; later calls return the same bitmap.
    if (surface.Width() == 0) {
        const auto palette = Palette(256);
        std::vector<std::uint32_t> pixels;
        for (const auto& row : Indexes(256))
            for (const std::uint32_t index : row)
                pixels.push_back(palette[index]);
        surface.Assign(kWidth, kHeight, pixels);
    }
    return surface;
}

// The values index the array in File, which must grow with this list.
enum class Kind { Rgb32, Rgb24, Rgb8, Rle8, Rgb4, Rle4 };

std::vector<std::uint8_t> MakeFile(Kind kind) {
    if (kind == Kind::Rgb32)
        return SavedBytes(Surface());
    if (kind == Kind::Rgb24)
        return BuildBmp(
            {.Width = kWidth, .Height = kHeight, .BitCount = 24, .Pixels = PackRows(RowsOf(Surface()), 24)});
    const unsigned bitCount = kind == Kind::Rgb8 || kind == Kind::Rle8 ? 8 : 4;
    const unsigned colors = 1u << bitCount;
    const PixelRows rows = Indexes(colors);
    BmpFixture fixture{.Width = kWidth,
                       .Height = kHeight,
                       .BitCount = static_cast<std::uint16_t>(bitCount),
                       .Colors = Palette(colors)};
    if (kind == Kind::Rle8 || kind == Kind::Rle4) {
        fixture.Compression = kind == Kind::Rle8 ? 1 : 2;
        fixture.Pixels = EncodeRle(rows, bitCount);
        fixture.SizeImage = static_cast<std::uint32_t>(fixture.Pixels.size());
    } else {
        fixture.Pixels = PackRows(rows, bitCount);
    }
    return BuildBmp(fixture);
}

// Makes each file on its first request and keeps it. The decoders ask for it before their loops,
// so building it is not timed, and the reference stays valid because a filled entry is not changed
// again.
const std::vector<std::uint8_t>& File(Kind kind) {
    static std::vector<std::uint8_t> files[6];
    auto& file = files[static_cast<int>(kind)];
    if (file.empty())
        file = MakeFile(kind);
    return file;
}

void DecodeOurs(benchmark::State& state, Kind kind) {
    const auto& file = File(kind);
    // Declared outside the loop, so from the second pass on the decoder loads into a bitmap that
    // already holds a picture.
    TBitmap bitmap;
    for (auto _ : state) {
        LoadBitmapFromStream(bitmap, file);
        benchmark::DoNotOptimize(bitmap.Bits());
    }
    // The rate counts bytes of the file, not pixels. Compare it between decoders of one kind only:
    // a run-length file is smaller for the same number of pixels.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void DecodeStb(benchmark::State& state, Kind kind) {
    const auto& file = File(kind);
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        // The final 4 asks for four bytes per pixel whatever the file's depth. A null result means
        // failure, which is what the run-length kinds give, as stb_image does not read them.
        stbi_uc* pixels =
            stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
        if (pixels == nullptr) {
            state.SkipWithError("stb_image cannot read this file");
            break;
        }
        benchmark::DoNotOptimize(pixels);
        // Each call allocates its result, so the release belongs inside the loop and is timed too.
        stbi_image_free(pixels);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void DecodeQImage(benchmark::State& state, Kind kind) {
    const auto& file = File(kind);
    for (auto _ : state) {
        QImage image;
        // Naming the format spares Qt from having to detect it.
        if (!image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP")) {
            state.SkipWithError("QImage cannot read this file");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// Qt keeps 1-, 4- and 8-bit pictures indexed; this is what it takes to get the 32-bit pixels that ours gives.
void DecodeQImageToRgb32(benchmark::State& state, Kind kind) {
    const auto& file = File(kind);
    for (auto _ : state) {
        QImage image;
        image.loadFromData(file.data(), static_cast<int>(file.size()), "BMP");
        // The conversion is timed together with the load.
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        benchmark::DoNotOptimize(pixels.constBits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// The argument serves as both the case's name and the enumerator, giving for example
// DecodeOurs/Rgb8. The last line has no semicolon because the place of use supplies it.
#define DECODE(kind)                                                                                         \
    BENCHMARK_CAPTURE(DecodeOurs, kind, Kind::kind);                                                         \
    BENCHMARK_CAPTURE(DecodeStb, kind, Kind::kind);                                                          \
    BENCHMARK_CAPTURE(DecodeQImage, kind, Kind::kind)
DECODE(Rgb32);
DECODE(Rgb24);
DECODE(Rgb8);
BENCHMARK_CAPTURE(DecodeQImageToRgb32, Rgb8, Kind::Rgb8);
DECODE(Rle8);
BENCHMARK_CAPTURE(DecodeQImageToRgb32, Rle8, Kind::Rle8);
DECODE(Rgb4);
BENCHMARK_CAPTURE(DecodeQImageToRgb32, Rgb4, Kind::Rgb4);
DECODE(Rle4);
BENCHMARK_CAPTURE(DecodeQImageToRgb32, Rle4, Kind::Rle4);

// One file on the page cache, written again and again from its start.
class ScratchFile {
public:
    ScratchFile() {
        char name[] = "/tmp/rupopamu-bench-XXXXXX";
        fd_ = ::mkstemp(name);
        ::unlink(name);
    }
    ~ScratchFile() { ::close(fd_); }
    // The file, at its start.
    int Rewound() const {
        ::lseek(fd_, 0, SEEK_SET);
        return fd_;
    }

private:
    int fd_ = -1;
};

// The goal for writing a picture: one write() of the file's bytes, made beforehand, to the same file.
void WriteOnly(benchmark::State& state) {
    const ScratchFile file;
    const auto bytes = SavedBytes(Surface());
    for (auto _ : state)
        if (::write(file.Rewound(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            state.SkipWithError("write failed");
}
BENCHMARK(WriteOnly);

// Ours, as a save does it: the headers made, then written with the surface's own pixels.
void EncodeOursAndWrite(benchmark::State& state) {
    const ScratchFile file;
    for (auto _ : state) {
        const BmpFilePieces pieces(Surface());
        WritePieces(file.Rewound(), pieces.Pieces());
    }
}
BENCHMARK(EncodeOursAndWrite);

// The whole save: a new file beside the target, flushed to disk and renamed over it.
void SaveOurs(benchmark::State& state) {
    const TempFolder folder;
    // The path stays the same, so passes after the first replace an existing file.
    const std::string path = folder.Path("surface.bmp");
    for (auto _ : state)
        SaveBitmapToFile(Surface(), path);
}
BENCHMARK(SaveOurs);

// The least a save that survives a failure does: the file's bytes, made beforehand, in one write() to a new
// file beside the target, flushed and renamed over it.
void SavePlain(benchmark::State& state) {
    const TempFolder folder;
    const std::string path = folder.Path("surface.bmp");
    const std::string temporary = folder.Path(".surface.bmp.new");
    const auto bytes = SavedBytes(Surface());
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        const bool written =
            fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (!written || ::fsync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporary.c_str(), path.c_str()) != 0) {
            state.SkipWithError("the plain save failed");
            break;
        }
    }
}
BENCHMARK(SavePlain);

} // namespace
