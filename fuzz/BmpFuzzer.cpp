// Each input is the bytes of a BMP file, read twice: from memory, and from a file by LoadBitmapFromFile with
// reads that come back short or interrupted (ShortReads). Both must give the same picture, or the same error
// class and text.
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "support/FailureOf.h"
#include "support/FileBytes.h"
#include "support/ShortReads.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <linux/magic.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/vfs.h>
#include <vector>

namespace {

// Pictures are capped at 256 KiB of pixels (64 Ki pixels) here instead of 1 GiB: larger headers take the
// refusal that the 1 GiB limit gives. Each input's picture is made, filled and compared twice under the
// sanitizers, so the inputs that ask for the largest picture allowed are the slowest: at this size they take
// well under a millisecond, while every path of reading is still reached (the refusal, and rows wider than
// the pixels decoded at once).
constexpr std::uint64_t kFuzzPixelBytes = std::uint64_t{256} << 10;

// What reading from memory gives: the error's class and text, or else the picture.
struct Outcome {
    std::string Failure;
    DecodedBitmap Picture;
};

Outcome FromMemory(std::span<const std::uint8_t> data) {
    Outcome outcome;
    outcome.Failure = FailureOf([&] {
        outcome.Picture = DecodeBitmap(data, kFuzzPixelBytes);
        const DecodedBitmap& picture = outcome.Picture;
        if (picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height)
            std::abort();
    });
    return outcome;
}

// The file that each input is written to, in a folder of this process's own that goes when it exits; in
// memory where /dev/shm is a tmpfs, as it is on most systems.
const std::string& InputFile() {
    static const TempFolder folder = [] {
        struct statfs system {};
        if (::statfs("/dev/shm", &system) == 0 && system.f_type == TMPFS_MAGIC)
            return TempFolder("/dev/shm");
        return TempFolder();
    }();
    static const std::string path = folder.Path("input.bmp");
    return path;
}

// The check of scripts/fuzz.sh that a disagreement fails the run: with BMP_FUZZER_PLANT_FLIP set to an
// offset, each input goes to its file with the lowest bit of the byte there flipped.
std::optional<std::size_t> PlantedFlip() {
    static const std::optional<std::size_t> offset = []() -> std::optional<std::size_t> {
        const char* value = std::getenv("BMP_FUZZER_PLANT_FLIP");
        if (value == nullptr)
            return std::nullopt;
        return std::strtoull(value, nullptr, 10);
    }();
    return offset;
}

// What the reads of the files did over the run, printed at its end with libFuzzer's figures for
// scripts/fuzz.sh, which fails a run whose reads were never interrupted or cut short.
struct ReadTotals {
    std::uint64_t Interrupted = 0;
    std::uint64_t CutShort = 0;
    ~ReadTotals() {
        std::fprintf(stderr, "stat::reads_interrupted: %llu\nstat::reads_cut_short: %llu\n",
                     static_cast<unsigned long long>(Interrupted), static_cast<unsigned long long>(CutShort));
    }
};
ReadTotals totals;

// Reads the data from a file into the bitmap; the error's class and text, or "" for a picture.
std::string FromFile(std::span<const std::uint8_t> data, TBitmap& bitmap) {
    const std::string& path = InputFile();
    std::vector<std::uint8_t> bytes(data.begin(), data.end());
    if (const auto offset = PlantedFlip(); offset && *offset < bytes.size())
        bytes[*offset] ^= 1;
    if (!WriteBytes(path, bytes)) {
        std::perror(path.c_str());
        std::abort();
    }
    // The pattern of short reads follows from the input, so that a saved input replays the same reads.
    const std::uint64_t seed =
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(data.data()), data.size()});
    const ShortReads reads(path, seed);
    std::string failure = FailureOf([&] { LoadBitmapFromFile(bitmap, path, kFuzzPixelBytes); });
    totals.Interrupted += reads.Interrupted();
    totals.CutShort += reads.CutShort();
    return failure;
}

bool SamePicture(const DecodedBitmap& picture, const TBitmap& bitmap) {
    return picture.Width == bitmap.Width() && picture.Height == bitmap.Height() &&
           std::equal(picture.Pixels.begin(), picture.Pixels.end(), bitmap.Bits());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Errors other than the program's escape and fail the run.
    const Outcome fromMemory = FromMemory({data, size});
    // The bitmap holds a picture before, which a failed read must leave as it was.
    const DecodedBitmap before{1, 1, {0x123456}};
    TBitmap bitmap;
    bitmap.Assign(before.Width, before.Height, before.Pixels);
    const std::string failure = FromFile({data, size}, bitmap);
    if (failure != fromMemory.Failure ||
        !SamePicture(failure.empty() ? fromMemory.Picture : before, bitmap)) {
        std::fprintf(stderr, "from memory: %s %d x %d\nfrom the file: %s %d x %d\n",
                     fromMemory.Failure.empty() ? "picture" : fromMemory.Failure.c_str(),
                     fromMemory.Picture.Width, fromMemory.Picture.Height,
                     failure.empty() ? "picture" : failure.c_str(), bitmap.Width(), bitmap.Height());
        std::abort();
    }
    return 0;
}
