/*
 * Drives the main window's mouse and command handlers directly and checks, row by row of a table,
 * how its tool flags change and what happens on the canvas. For each row Reach brings the form to
 * the starting state by sending it events, the pen gets a known position and colour, Send delivers
 * the event under test, and the flags, pen and change count are compared with the row. One form
 * serves the whole table, so each row depends on Reach resetting it. A second test runs the pen
 * commands with varying tags.
 */
#include "app/Unit1.h"
#include "drawing/Canvas.h"
#include "drawing/Ellipse.h"
#include "ui/Commands.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct ToolState {
    bool Drawing;
    bool EllipseMode;
    bool FirstCornerSet;
    friend bool operator==(const ToolState&, const ToolState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ToolState& s) {
        return out << "{Drawing " << s.Drawing << ", EllipseMode " << s.EllipseMode << ", FirstCornerSet "
                   << s.FirstCornerSet << "}";
    }
};

// The part of the tool state the table speaks of.
ToolState StateOf(const TMainForm& form) {
    const TMainForm::ToolState tools = form.Tools();
    return {tools.Drawing, tools.EllipseMode, tools.FirstCornerSet};
}

// The flags stand in the order Drawing, EllipseMode, FirstCornerSet. A first corner without
// ellipse mode has no constant: a left release outside ellipse mode sets no corner, so no row
// leads there.
constexpr ToolState kIdle{false, false, false};
constexpr ToolState kStroke{true, false, false};
constexpr ToolState kFirstCorner{false, true, false};
constexpr ToolState kFirstCornerDrawing{true, true, false};
constexpr ToolState kSecondCorner{false, true, true};
constexpr ToolState kSecondCornerDrawing{true, true, true};

enum class Event {
    LeftPress,
    LeftRelease,
    Move,
    RightPress,
    RightRelease,
    MiddlePress,
    MiddleRelease,
    Ellipse,
    Clear
};
// What the event should do beyond the flags. MoveTo shows only in the pen position, LineTo and
// Ellipse also in reported changes, Clear in changes and a pen turned black, and FirstCorner only
// in the stored corner.
enum class Effect { None, MoveTo, LineTo, FirstCorner, Ellipse, Clear };

struct Case {
    ToolState before;
    Event event;
    Effect effect;
    ToolState after;
};

// The point of every event; the first corner, where one is set, lies elsewhere.
constexpr TPoint kPoint{40, 30};
constexpr TPoint kFirstCornerPoint{10, 20};
constexpr TPoint kPenStart{5, 5};

// A move is sent with an empty shift set even during a stroke, so the row that expects LineTo
// rests on the form's Drawing flag and not on a button reported as held.
void Send(TMainForm& form, Event event, TPoint point = kPoint) {
    const auto [x, y] = point;
    switch (event) {
    case Event::LeftPress:
        return form.ImageMouseDown(mbLeft, {ssLeft}, x, y);
    case Event::LeftRelease:
        return form.ImageMouseUp(mbLeft, {}, x, y);
    case Event::Move:
        return form.ImageMouseMove({}, x, y);
    case Event::RightPress:
        return form.ImageMouseDown(mbRight, {ssRight}, x, y);
    case Event::RightRelease:
        return form.ImageMouseUp(mbRight, {}, x, y);
    case Event::MiddlePress:
        return form.ImageMouseDown(mbMiddle, {ssMiddle}, x, y);
    case Event::MiddleRelease:
        return form.ImageMouseUp(mbMiddle, {}, x, y);
    case Event::Ellipse:
        return form.EllipseExecute(nullptr);
    case Event::Clear:
        return form.ClearExecute(nullptr);
    }
}
// Brings the window into a state the way a user does, from the state it starts in; a first corner set is
// kFirstCornerPoint.
void Reach(TMainForm& form, ToolState state) {
    form.FormCreate();
    // The order matters. A left press in ellipse mode leaves Drawing as it is, so the press must
    // come before Ellipse, and a release sets a corner only in ellipse mode. For {true, true,
    // true} the steps give kStroke, kFirstCornerDrawing and then kSecondCornerDrawing, as that
    // release leaves Drawing set.
    if (state.Drawing)
        Send(form, Event::LeftPress);
    if (state.EllipseMode)
        Send(form, Event::Ellipse);
    if (state.FirstCornerSet)
        Send(form, Event::LeftRelease, kFirstCornerPoint);
}
} // namespace

TEST(ToolState, EveryStateAndEventGivesItsEffectAndNextState) {
    // Drawing survives ellipse mode: from kSecondCornerDrawing the release at kPoint draws the
    // ellipse and ends in kStroke, not kIdle, so it takes one more release to end the stroke.
    const Case cases[] = {
        {kIdle, Event::LeftPress, Effect::MoveTo, kStroke},
        {kStroke, Event::LeftPress, Effect::MoveTo, kStroke},
        {kStroke, Event::Move, Effect::LineTo, kStroke},
        {kIdle, Event::Move, Effect::None, kIdle},
        {kIdle, Event::LeftRelease, Effect::None, kIdle},
        {kStroke, Event::LeftRelease, Effect::None, kIdle},
        {kIdle, Event::Ellipse, Effect::None, kFirstCorner},
        {kStroke, Event::Ellipse, Effect::None, kFirstCornerDrawing},
        {kIdle, Event::Clear, Effect::Clear, kIdle},
        {kStroke, Event::Clear, Effect::Clear, kStroke},
        {kFirstCorner, Event::LeftRelease, Effect::FirstCorner, kSecondCorner},
        {kFirstCornerDrawing, Event::LeftRelease, Effect::FirstCorner, kSecondCornerDrawing},
        {kSecondCorner, Event::LeftRelease, Effect::Ellipse, kIdle},
        {kSecondCornerDrawing, Event::LeftRelease, Effect::Ellipse, kStroke},
        {kFirstCorner, Event::LeftPress, Effect::None, kFirstCorner},
        {kSecondCornerDrawing, Event::LeftPress, Effect::None, kSecondCornerDrawing},
        {kFirstCornerDrawing, Event::Move, Effect::None, kFirstCornerDrawing},
        {kSecondCornerDrawing, Event::Move, Effect::None, kSecondCornerDrawing},
        {kFirstCorner, Event::Ellipse, Effect::None, kFirstCorner},
        {kSecondCorner, Event::Ellipse, Effect::None, kSecondCorner},
        {kFirstCornerDrawing, Event::Clear, Effect::Clear, kStroke},
        {kSecondCorner, Event::Clear, Effect::Clear, kIdle},
        {kSecondCornerDrawing, Event::Clear, Effect::Clear, kStroke},
        {kIdle, Event::RightPress, Effect::None, kIdle},
        {kStroke, Event::RightPress, Effect::None, kStroke},
        {kStroke, Event::RightRelease, Effect::None, kStroke},
        {kStroke, Event::MiddlePress, Effect::None, kStroke},
        {kSecondCorner, Event::RightRelease, Effect::None, kSecondCorner},
        {kSecondCornerDrawing, Event::MiddleRelease, Effect::None, kSecondCornerDrawing},
    };

    TMainForm form;
    form.Create();
    TCanvas& canvas = form.Image->Canvas();
    int changes = 0;
    canvas.OnChange = [&](const TRect&) { ++changes; };
    const TPoint ellipseEnd = [] {
        const auto points = EllipsePoints(kFirstCornerPoint.X, kFirstCornerPoint.Y, kPoint.X, kPoint.Y);
        return points.empty() ? TPoint{} : points.back();
    }();

    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases);
        Reach(form, c.before);
        // Ends the whole test if the starting state was not reached, since the checks below would
        // then say nothing about the row's event.
        ASSERT_EQ(StateOf(form), c.before);
        // Set after Reach, whose own events may move the pen and count as changes. Red tells a pen
        // left alone from one that Clear turned black.
        canvas.MoveTo(kPenStart.X, kPenStart.Y);
        canvas.Pen.SetColor(clRed);
        changes = 0;

        Send(form, c.event);

        EXPECT_EQ(StateOf(form), c.after);
        const bool drew =
            c.effect == Effect::LineTo || c.effect == Effect::Ellipse || c.effect == Effect::Clear;
        EXPECT_EQ(changes > 0, drew);
        EXPECT_EQ(canvas.Pen.Color(), c.effect == Effect::Clear ? clBlack : clRed);
        switch (c.effect) {
        case Effect::MoveTo:
        case Effect::LineTo:
            EXPECT_EQ(canvas.PenPos(), kPoint);
            break;
        case Effect::Ellipse:
            EXPECT_EQ(canvas.PenPos(), ellipseEnd);
            break;
        default:
            EXPECT_EQ(canvas.PenPos(), kPenStart);
        }
        if (c.effect == Effect::FirstCorner) {
            EXPECT_EQ(form.Tools().FirstCorner, kPoint);
        } else if (c.before.FirstCornerSet) {
            // The stored point outlasts its use: it is still the same once the ellipse is drawn or
            // Clear has run and FirstCornerSet is false again.
            EXPECT_EQ(form.Tools().FirstCorner, kFirstCornerPoint);
        }
    }
}

TEST(ToolState, PenCommandsTakeTheTagOfTheirCommand) {
    TMainForm form;
    form.Create();
    TAction command(nullptr);
    const TPen& pen = form.Image->Canvas().Pen;
    // The order of the rows matters: tags 8 and -1 follow tag 2 and must leave its lime in place.
    const struct {
        std::int32_t tag;
        TColor color;
    } colors[] = {{2, clLime}, {8, clLime}, {-1, clLime}, {5, clFuchsia}, {0, clBlack}, {7, clWhite}};
    for (const auto& c : colors) {
        command.Tag = c.tag;
        form.ColorBlackExecute(&command);
        EXPECT_EQ(pen.Color(), c.color) << c.tag;
    }
    // Likewise -3 comes after 2 and must leave the width at 2.
    const struct {
        std::int32_t tag;
        std::int32_t width;
    } widths[] = {{8, 8}, {2, 2}, {-3, 2}, {4, 4}, {1, 1}};
    for (const auto& w : widths) {
        command.Tag = w.tag;
        form.Line1Execute(&command);
        EXPECT_EQ(pen.Width(), w.width) << w.tag;
    }
}
