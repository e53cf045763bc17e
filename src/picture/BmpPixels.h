#pragma once

#include "picture/BmpFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Turns uncompressed rows of one bit count into pixel values.
class BmpRowDecoder {
public:
    // bitCount is 1, 4, 8, 16, 24 or 32. The colour table serves 1, 4 and 8 bits; masks serve 16 and 32 bits,
    // and without them 16 bits are 5 bits each of red, green and blue and 32 bits are blue, green, red,
    // unused.
    BmpRowDecoder(unsigned bitCount, const BmpColorTable& colors, const std::optional<BmpMasks>& masks);

    // Decodes the first count pixels of a row, whose bytes must all be there.
    void Decode(const std::uint8_t* row, std::uint32_t* out, std::size_t count) const;

private:
    // Where one colour sits in a masked pixel, with its value scaled to 8 bits and moved into place.
    struct Channel {
        std::uint32_t Mask = 0;
        int Shift = 0;
        int Drop = 0;
        std::array<std::uint32_t, 256> Values{};
    };
    static Channel MakeChannel(std::uint32_t mask, int position);
    std::uint32_t Masked(std::uint32_t value) const;

    unsigned bitCount_;
    BmpColorTable colors_;
    // For 4 bits: the two pixels of each byte.
    std::array<std::uint64_t, 256> pairs_{};
    bool masked_ = false;
    std::array<Channel, 3> channels_;
};

// Decodes a BI_RLE8 (bitCount 8) or BI_RLE4 (bitCount 4) stream into a picture of width x height pixels
// stored bottom row first, whose pixels are all 0 beforehand; the stream draws from the bottom row up. Pixels
// that the stream leaves unset stay 0. A run past the end of a row or a jump past the picture is clipped
// there: nothing wraps onto the next row, and the stream ends at the top of the picture or at its own end.
// The stream may come in pieces.
class BmpRleDecoder {
public:
    BmpRleDecoder(unsigned bitCount, const BmpColorTable& colors, std::uint32_t* pixels, std::int32_t width,
                  std::int32_t height);

    // Decodes the commands at the start of bytes and returns how many bytes they took. Unless bytes are the
    // end of the stream (last), a command that they hold only in part is left for the next piece, which
    // begins with it; a piece of at least kLongestCommand bytes always holds one.
    std::size_t Decode(std::span<const std::uint8_t> bytes, bool last);
    // Whether the picture is finished: the stream has ended it, or gone past its top.
    bool Done() const { return done_ || row_ >= height_; }

    // An absolute run of 255 indexes with its padding.
    static constexpr std::size_t kLongestCommand = 2 + 256;

private:
    std::uint32_t* Line() const;

    unsigned bitCount_;
    BmpColorTable colors_;
    std::uint32_t* pixels_;
    std::int64_t width_;
    std::int64_t height_;
    // x never passes the width, so that everything a run puts beyond the row's end falls away.
    std::int64_t x_ = 0;
    std::int64_t row_ = 0;
    bool done_ = false;
};
