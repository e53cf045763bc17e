// Each input is the bytes of a BMP file, read twice: from memory, and from a file by LoadBitmapFromFile with
// reads that come back short or interrupted (ShortReads). Both must give the same picture, or the same error
// class and text.
#include "ShortReads.h"
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"
#include "support/FailureOf.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <linux/magic.h>
#include <span>
#include <string>
#include <string_view>
#include <sys/vfs.h>

namespace {

// Pictures are capped at 4 MiB of pixels (1 Mi pixels) here instead of 1 GiB: larger headers take the
// refusal that the 1 GiB limit gives, so that every input, even under the sanitizers, stays well below
// 100 ms and the run's memory limit, while the refusal itself is still reached.
constexpr std::uint64_t kFuzzPixelBytes = std::uint64_t{4} << 20;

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

// Reads the data from a file into the bitmap; the error's class and text, or "" for a picture.
std::string FromFile(std::span<const std::uint8_t> data, TBitmap& bitmap) {
    const std::string& path = InputFile();
    if (!WriteBytes(path, {data.begin(), data.end()})) {
        std::perror(path.c_str());
        std::abort();
    }
    // The pattern of short reads follows from the input, so that a saved input replays the same reads.
    const std::uint64_t seed =
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(data.data()), data.size()});
    return FailureOf([&] {
        const ShortReads reads(path, seed);
        LoadBitmapFromFile(bitmap, path, kFuzzPixelBytes);
    });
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
