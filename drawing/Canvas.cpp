#include "drawing/Canvas.h"

#include "drawing/Bitmap.h"

// Placeholder rasterization, replaced by the real line rules.
void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    penPos_ = {x, y};
    Changed();
}

void TCanvas::FillRect(const TRect&) { Changed(); }

void TCanvas::CopyRect(const TRect&, const TCanvas&, const TRect&) { Changed(); }
