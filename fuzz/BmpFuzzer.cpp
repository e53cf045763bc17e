#include "core/Exceptions.h"
#include "drawing/Bitmap.h"
#include "picture/BmpReader.h"

#include <cstdlib>

// Pictures are capped at 4 MiB of pixels (1 Mi pixels) here instead of 1 GiB: larger headers take the
// refusal that the 1 GiB limit gives, so that every input, even under the sanitizers, stays well below
// 100 ms and the run's memory limit, while the refusal itself is still reached. Otherwise this is
// LoadBitmapFromStream.
constexpr std::uint64_t kFuzzPixelBytes = std::uint64_t{4} << 20;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        DecodedBitmap picture = DecodeBitmap({data, size}, kFuzzPixelBytes);
        if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
            std::abort();
        TBitmap bitmap;
        bitmap.Assign(picture.width, picture.height, std::move(picture.pixels));
    } catch (const Exception&) {
        // Every refusal is one of the program's errors; anything else escapes and fails the run.
    }
    return 0;
}
