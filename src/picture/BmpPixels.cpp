/*
 * Turns stored BMP pixel data into 0x00RRGGBB values, plain rows through one class and run-length
 * streams through another. BmpRowDecoder builds its look-up tables in the constructor; Decode then
 * only reads them and keeps no position between calls. BmpRleDecoder keeps its column, row and end
 * flag, so the pieces of a stream must go to the same object in order.
 */
#include "picture/BmpPixels.h"

#include "core/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A value of 1 to 8 bits widened to 8 by repeating its bits, so that its largest value becomes 255.
std::uint32_t Widen(std::uint32_t value, int bits) {
    // Each pass puts a copy of the value just below the previous one. With 5 bits the positions
    // are 3 and -2, so 31 gives 248 | 7 = 255.
    std::uint32_t wide = 0;
    for (int position = 8 - bits; position > -bits; position -= bits)
        wide |= position >= 0 ? value << position : value >> -position;
    return wide & 0xFF;
}

} // namespace

BmpRowDecoder::Channel BmpRowDecoder::MakeChannel(std::uint32_t mask, int position) {
    Channel channel;
    // A colour without a mask keeps its all-zero table and adds nothing; the shift of 32 computed
    // below would be undefined.
    if (mask == 0)
        return channel;
    channel.Mask = mask;
    channel.Shift = std::countr_zero(mask);
    // Counts from the lowest to the highest set bit, holes included. Mask 0x03E0 gives Shift 5 and
    // 5 bits; a 10-bit field drops 2, so 256 entries suffice.
    const int bits = std::bit_width(mask >> channel.Shift);
    // Fields wider than 8 bits keep their top 8.
    channel.Drop = std::max(bits - 8, 0);
    const int kept = bits - channel.Drop;
    for (std::uint32_t value = 0; value < (1u << kept); ++value)
        channel.Values[value] = Widen(value, kept) << position;
    return channel;
}

BmpRowDecoder::BmpRowDecoder(unsigned bitCount, const BmpColorTable& colors,
                             const std::optional<BmpMasks>& masks)
    : bitCount_(bitCount), colors_(colors) {
    if (bitCount == 4)
        for (unsigned byte = 0; byte < 256; ++byte) {
            // The high nibble is the left pixel; copying through memory keeps that order whatever
            // the processor's byte order.
            const std::uint32_t pair[2] = {colors[byte >> 4], colors[byte & 0x0F]};
            std::memcpy(&pairs_[byte], pair, sizeof pair);
        }
    if (bitCount == 16 || (bitCount == 32 && masks)) {
        const BmpMasks fields = masks.value_or(BmpMasks{0x7C00, 0x03E0, 0x001F});
        masked_ = true;
        channels_ = {MakeChannel(fields[0], 16), MakeChannel(fields[1], 8), MakeChannel(fields[2], 0)};
    }
}

std::uint32_t BmpRowDecoder::Masked(std::uint32_t value) const {
    std::uint32_t pixel = 0;
    // The index stays within the entries MakeChannel filled. With the default 16-bit masks, 0x7C00
    // gives red index 31 and pixel 0xFF0000.
    for (const Channel& channel : channels_)
        pixel |= channel.Values[((value & channel.Mask) >> channel.Shift) >> channel.Drop];
    return pixel;
}

void BmpRowDecoder::Decode(const std::uint8_t* row, std::uint32_t* out, std::size_t count) const {
    switch (bitCount_) {
    case 1: {
        // Whole bytes first, the leftmost pixel in the top bit.
        std::size_t x = 0;
        for (; x + 8 <= count; x += 8)
            for (unsigned bit = 0; bit < 8; ++bit)
                out[x + bit] = colors_[(row[x >> 3] >> (7 - bit)) & 1];
        for (; x < count; ++x)
            out[x] = colors_[(row[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    }
    case 4: {
        // One look-up gives the two pixels of a byte.
        const std::size_t pairs = count / 2;
        for (std::size_t i = 0; i < pairs; ++i)
            std::memcpy(out + 2 * i, &pairs_[row[i]], sizeof pairs_[0]);
        // Copying a pair for an odd last pixel would write past count.
        if (count % 2)
            out[count - 1] = colors_[row[pairs] >> 4];
        break;
    }
    case 8:
        for (std::size_t x = 0; x < count; ++x)
            out[x] = colors_[row[x]];
        break;
    case 16:
        for (std::size_t x = 0; x < count; ++x)
            out[x] = Masked(LoadLittleEndian<std::uint16_t>(row + 2 * x));
        break;
    case 24:
        // Four bytes at a time, less the one after the pixel, except for the last, which may end the data.
        for (std::size_t x = 0; x + 1 < count; ++x)
            out[x] = LoadLittleEndian<std::uint32_t>(row + 3 * x) & 0xFFFFFF;
        if (count > 0)
            out[count - 1] = LoadLittleEndian24(row + 3 * (count - 1));
        break;
    case 32:
        if (masked_) {
            for (std::size_t x = 0; x < count; ++x)
                out[x] = Masked(LoadLittleEndian<std::uint32_t>(row + 4 * x));
        } else {
            // The fourth byte never carries colour.
            for (std::size_t x = 0; x < count; ++x)
                out[x] = LoadLittleEndian<std::uint32_t>(row + 4 * x) & 0xFFFFFF;
        }
        break;
    }
}

BmpRleDecoder::BmpRleDecoder(unsigned bitCount, const BmpColorTable& colors, std::uint32_t* pixels,
                             std::int32_t width, std::int32_t height)
    : bitCount_(bitCount), colors_(colors), pixels_(pixels), width_(width), height_(height) {}

std::uint32_t* BmpRleDecoder::Line() const {
    return pixels_ + static_cast<std::size_t>(row_) * static_cast<std::size_t>(width_);
}

std::size_t BmpRleDecoder::Decode(std::span<const std::uint8_t> bytes, bool last) {
    const std::uint8_t* const begin = bytes.data();
    const std::uint8_t* next = begin;
    const std::uint8_t* const end = begin + bytes.size();
    // Done() is checked before each command, so Line() is used only for rows inside the picture,
    // even after a jump past its top.
    while (end - next >= 2 && !Done()) {
        const std::uint8_t count = next[0];
        const std::uint8_t value = next[1];
        if (count > 0) {
            // An encoded run: one index repeated, or for 4 bits two indexes taking turns.
            const std::int64_t stop = std::min<std::int64_t>(x_ + count, width_);
            std::uint32_t* out = Line();
            if (bitCount_ == 8) {
                std::fill(out + x_, out + stop, colors_[value]);
            } else {
                // Turns count from the run's start, not the column: value 0x12 with count 5 gives
                // indexes 1, 2, 1, 2, 1.
                const std::uint32_t pair[2] = {colors_[value >> 4], colors_[value & 0x0F]};
                for (std::int64_t i = x_; i < stop; ++i)
                    out[i] = pair[(i - x_) & 1];
            }
            x_ = stop;
            next += 2;
        } else if (value == 0) { // end of line
            x_ = 0;
            ++row_;
            next += 2;
        } else if (value == 1) { // end of bitmap
            done_ = true;
            next += 2;
        } else if (value == 2) { // delta: move right and up
            // next still points at the command's first byte, so the returned length leaves it out.
            if (end - next < 4)
                break;
            x_ = std::min<std::int64_t>(x_ + next[2], width_);
            row_ += next[3];
            next += 4;
        } else { // an absolute run of `value` indexes, padded to a whole number of 16-bit words
            // With 4 bits and value 5, the indexes fill 3 bytes, padded to 4.
            const std::size_t bytes = bitCount_ == 8 ? value : (value + 1u) / 2;
            const std::size_t left = static_cast<std::size_t>(end - next) - 2;
            if (left < bytes + (bytes & 1) && !last)
                break;
            const std::uint8_t* const run = next + 2;
            // Only the stream's last piece can hold a run cut short: with 2 of 3 bytes present, 4
            // of 5 indexes are drawn.
            const std::size_t present = std::min(bytes, left);
            const std::size_t indexes = std::min<std::size_t>(value, present * 8 / bitCount_);
            const std::int64_t stop = std::min<std::int64_t>(x_ + static_cast<std::int64_t>(indexes), width_);
            std::uint32_t* out = Line();
            for (std::int64_t i = 0; i < stop - x_; ++i)
                out[x_ + i] =
                    bitCount_ == 8 ? colors_[run[i]] : colors_[(run[i >> 1] >> ((i & 1) ? 0 : 4)) & 0x0F];
            x_ = stop;
            // Steps over the whole run even if the row clipped it, but not past the given bytes.
            next = run + std::min(bytes + (bytes & 1), left);
        }
    }
    // Ends the stream even when a cut-off command is left over, so that a caller looping until
    // Done() stops.
    if (last)
        done_ = true;
    return static_cast<std::size_t>(next - begin);
}
