// Our surface against Qt's raster painter on the same strokes, and the clearing fill against a plain fill.
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "drawing/Ellipse.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 884;
constexpr std::int32_t kHeight = 813;

// A freehand stroke: 1000 segments of 1 to 30 pixels in random directions, kept on the surface.
std::vector<TPoint> Stroke() {
    // The fixed seed gives the same stroke on every run with the same standard library.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<std::int32_t> step(-30, 30);
    std::vector<TPoint> points{{kWidth / 2, kHeight / 2}};
    // 1001 points bound 1000 segments.
    while (points.size() < 1001) {
        const TPoint last = points.back();
        // A step past the edge is cut short: from x 880 a step of 20 ends at 883, the last column.
        const TPoint next{std::clamp(last.X + step(random), 0, kWidth - 1),
                          std::clamp(last.Y + step(random), 0, kHeight - 1)};
        // The longer axis counts as the length. It is 0 when both steps are 0 or clamping cancels
        // them; such a point is dropped and another drawn, so every segment moves.
        const std::int32_t length = std::max(std::abs(next.X - last.X), std::abs(next.Y - last.Y));
        if (length >= 1)
            points.push_back(next);
    }
    return points;
}

// Built on the first call, which happens before a timed loop starts; both painters then get the
// very same points.
const std::vector<TPoint>& StrokePoints() {
    static const std::vector<TPoint> points = Stroke();
    return points;
}

// The ellipse is turned into points beforehand, so only drawing its segments is timed.
const std::vector<TPoint>& EllipsePolyline() {
    static const std::vector<TPoint> points = EllipsePoints(0, 0, kWidth, kHeight);
    return points;
}

void Ours(benchmark::State& state, const std::vector<TPoint>& points) {
    TBitmap bitmap;
    bitmap.SetSize(kWidth, kHeight);
    TCanvas& canvas = bitmap.Canvas();
    // The pen width comes from Arg at the registration, 1 or 8.
    canvas.Pen.SetWidth(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        // Returns to the start on each pass; without it the first segment would run from the end
        // of the previous stroke.
        canvas.MoveTo(points.front().X, points.front().Y);
        for (std::size_t i = 1; i < points.size(); ++i)
            canvas.LineTo(points[i].X, points[i].Y);
        benchmark::DoNotOptimize(bitmap.Bits());
        // Makes the compiler treat the pixels as read, so it cannot drop a pass that the next one
        // draws over.
        benchmark::ClobberMemory();
    }
}

void QtPainter(benchmark::State& state, const std::vector<TPoint>& points) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QPoint> polyline;
    polyline.reserve(points.size());
    for (const TPoint point : points)
        polyline.emplace_back(point.X, point.Y);
    // One painter stays open for all passes, so setting it up is not timed.
    QPainter painter(&image);
    // Smoothing would blend edge pixels, which is different work from drawing in solid colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(Qt::black, static_cast<qreal>(state.range(0)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (auto _ : state) {
        // Qt takes the whole polyline in one call, while Ours makes one call per segment.
        painter.drawPolyline(polyline.data(), static_cast<int>(polyline.size()));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void StrokeOurs(benchmark::State& state) {
    Ours(state, StrokePoints());
}
void StrokeQPainter(benchmark::State& state) {
    QtPainter(state, StrokePoints());
}
void EllipseOurs(benchmark::State& state) {
    Ours(state, EllipsePolyline());
}
void EllipseQPainter(benchmark::State& state) {
    QtPainter(state, EllipsePolyline());
}

void ClearOurs(benchmark::State& state) {
    TBitmap bitmap;
    bitmap.SetSize(kWidth, kHeight);
    TCanvas& canvas = bitmap.Canvas();
    for (auto _ : state) {
        // The rectangle reaches past the 884 x 813 surface on the right and at the bottom.
        canvas.FillRect({0, 0, 900, 900});
        benchmark::DoNotOptimize(bitmap.Bits());
        benchmark::ClobberMemory();
    }
}

void ClearStdFill(benchmark::State& state) {
    // One plain block of 884 * 813 = 718692 pixels, with no canvas or clipping involved.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xFFFFFFu);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

// Each Arg registers a separate run, and state.range(0) reads its value.
BENCHMARK(StrokeOurs)->Arg(1)->Arg(8);
BENCHMARK(StrokeQPainter)->Arg(1)->Arg(8);
BENCHMARK(EllipseOurs)->Arg(1)->Arg(8);
BENCHMARK(EllipseQPainter)->Arg(1)->Arg(8);
BENCHMARK(ClearOurs);
BENCHMARK(ClearStdFill);
