#include "drawing/Canvas.h"

#include "drawing/Bitmap.h"
#include "drawing/LineRaster.h"

#include <algorithm>
#include <vector>

namespace {

// Copied pixels keep no fourth byte: a picture read from a file may carry anything there.
constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

// A half-open interval [low, high) of one direction, clipped to [0, limit).
struct Span {
    std::int64_t Low;
    std::int64_t High;
};

Span Clip(std::int64_t low, std::int64_t high, std::int64_t limit) {
    return {std::max<std::int64_t>(low, 0), std::min(high, limit)};
}

// The part of the half-open rectangle that lies on the bitmap; an empty rectangle when none does.
TRect OnBitmap(const TBitmap& bitmap, std::int64_t left, std::int64_t top, std::int64_t right,
               std::int64_t bottom) {
    const Span columns = Clip(left, right, bitmap.Width());
    const Span rows = Clip(top, bottom, bitmap.Height());
    if (columns.Low >= columns.High || rows.Low >= rows.High)
        return {};
    return {static_cast<std::int32_t>(columns.Low), static_cast<std::int32_t>(rows.Low),
            static_cast<std::int32_t>(columns.High), static_cast<std::int32_t>(rows.High)};
}

// For each position of the visible part of a destination span, the nearest-neighbour position in the source
// span that it shows, or -1 where that lies outside the source's [0, sourceLimit).
std::vector<std::int32_t> NearestSource(std::int64_t destLow, std::int64_t destHigh, Span visible,
                                        std::int64_t sourceLow, std::int64_t sourceHigh,
                                        std::int64_t sourceLimit) {
    // Products of two 32-bit spans need more than 64 bits.
    using Wide = __int128;
    const Wide destSize = destHigh - destLow;
    const Wide sourceSize = sourceHigh - sourceLow;
    std::vector<std::int32_t> map;
    map.reserve(static_cast<std::size_t>(std::max<std::int64_t>(visible.High - visible.Low, 0)));
    for (std::int64_t d = visible.Low; d < visible.High; ++d) {
        // The source pixel under the centre of the destination pixel.
        const Wide s = sourceLow + (2 * Wide{d - destLow} + 1) * sourceSize / (2 * destSize);
        map.push_back(s >= 0 && s < sourceLimit ? static_cast<std::int32_t>(s) : -1);
    }
    return map;
}

} // namespace

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    const TPoint from = penPos_;
    const TPoint to{x, y};
    DrawLine(bitmap_, from, to, Pen.Width(), PixelFromColor(Pen.Color()));
    penPos_ = to;
    const std::int64_t reach = LineReach(Pen.Width());
    // A thin line to where it starts sets no pixel.
    const bool none = from == to && Pen.Width() <= 1;
    Changed(none ? TRect{}
                 : OnBitmap(bitmap_, std::int64_t{std::min(from.X, to.X)} - reach,
                            std::int64_t{std::min(from.Y, to.Y)} - reach,
                            std::int64_t{std::max(from.X, to.X)} + reach + 1,
                            std::int64_t{std::max(from.Y, to.Y)} + reach + 1));
}

void TCanvas::FillRect(const TRect& rect) {
    const TRect changed = OnBitmap(bitmap_, rect.Left, rect.Top, rect.Right, rect.Bottom);
    if (changed.Left < changed.Right) {
        const std::uint32_t pixel = PixelFromColor(Brush.Color());
        if (changed.Right - changed.Left == bitmap_.Width()) {
            // Whole rows lie side by side in memory, the bottom one first: one fill.
            std::fill(bitmap_.ScanLine(changed.Bottom - 1), bitmap_.ScanLine(changed.Top) + bitmap_.Width(),
                      pixel);
        } else {
            for (auto y = changed.Top; y < changed.Bottom; ++y)
                std::fill(bitmap_.ScanLine(y) + changed.Left, bitmap_.ScanLine(y) + changed.Right, pixel);
        }
    }
    Changed(changed);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    const TBitmap& from = source.Bitmap();
    const bool copies = dest.Left < dest.Right && dest.Top < dest.Bottom &&
                        sourceRect.Left < sourceRect.Right && sourceRect.Top < sourceRect.Bottom;
    if (copies) {
        const auto columns =
            NearestSource(dest.Left, dest.Right, Clip(dest.Left, dest.Right, bitmap_.Width()),
                          sourceRect.Left, sourceRect.Right, from.Width());
        const auto rows = NearestSource(dest.Top, dest.Bottom, Clip(dest.Top, dest.Bottom, bitmap_.Height()),
                                        sourceRect.Top, sourceRect.Bottom, from.Height());
        const std::int64_t firstColumn = std::max<std::int64_t>(dest.Left, 0);
        const std::int64_t firstRow = std::max<std::int64_t>(dest.Top, 0);
        // A copy within one bitmap reads from a snapshot, so that no pixel is read after it was overwritten.
        TBitmap snapshot;
        if (&from == &bitmap_)
            snapshot.Assign(
                from.Width(), from.Height(),
                {from.Bits(), from.Bits() + static_cast<std::size_t>(from.Width()) * from.Height()});
        const TBitmap& reading = &from == &bitmap_ ? snapshot : from;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r] < 0)
                continue;
            const std::uint32_t* sourceRow = reading.ScanLine(rows[r]);
            std::uint32_t* destRow = bitmap_.ScanLine(static_cast<std::int32_t>(firstRow + r)) + firstColumn;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (columns[c] >= 0)
                    destRow[c] = sourceRow[columns[c]] & kColorBits;
            }
        }
    }
    Changed(copies ? OnBitmap(bitmap_, dest.Left, dest.Top, dest.Right, dest.Bottom) : TRect{});
}
