// The toolbar buttons' tips, timed as the program times them whatever Qt's own tooltip timing would do. The
// timing itself runs on a clock that the test moves, so that it is measured to the millisecond however fast
// the machine is; the toolbar's own tips run on Qt's timers.
#include "ui/ToolTips.h"
#include "ShownMainForm.h"
#include "app/Unit1.h"
#include "ui/Image.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The tips' timing, in milliseconds: a tip shows this long after the pointer came onto its button, and
// shows this long.
constexpr int kPause = 500;
constexpr int kShown = 2500;

// A clock that moves only when the test moves it, with timers on it.
class ManualClock {
public:
    TipTimers Timers() {
        return [this](std::function<void()> due) { return std::make_unique<Timer>(*this, std::move(due)); };
    }

    // Moves the clock on, running each timer that falls due on the way at its time, and the events that
    // follow from it.
    void Advance(int milliseconds) {
        const std::int64_t end = now_ + milliseconds;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* timer : timers_)
                if (timer->dueAt && *timer->dueAt <= end && (!next || *timer->dueAt < *next->dueAt))
                    next = timer;
            if (!next)
                break;
            now_ = *next->dueAt;
            next->dueAt.reset();
            next->due();
            QCoreApplication::processEvents();
        }
        now_ = end;
        QCoreApplication::processEvents();
    }

private:
    struct Timer : TipTimer {
        Timer(ManualClock& clock, std::function<void()> due) : clock(clock), due(std::move(due)) {
            clock.timers_.push_back(this);
        }
        ~Timer() override { std::erase(clock.timers_, this); }
        void Start(int milliseconds) override { dueAt = clock.now_ + milliseconds; }
        void Stop() override { dueAt.reset(); }

        ManualClock& clock;
        std::function<void()> due;
        std::optional<std::int64_t> dueAt;
    };

    std::int64_t now_ = 0;
    std::vector<Timer*> timers_;
};

// Moves the pointer itself, not only its events: whenever a window closes, the tip's among them, the
// offscreen platform enters the window under its pointer, which must then be where the test left it.
void MoveTo(QPoint global) {
    QCursor::setPos(global);
    QCoreApplication::processEvents();
}

bool Shows(const char* text) {
    return QToolTip::isVisible() && QToolTip::text() == QString::fromUtf8(text);
}

QWidget* TipWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return widget;
    return nullptr;
}

// Three buttons with tips and one without, in an active window, their tips timed on the test's clock.
class TipTiming : public testing::Test {
protected:
    void SetUp() override {
        window.setGeometry(100, 100, 300, 200);
        for (const char* text : {"one", "two", "three", ""}) {
            auto* button = new QToolButton(&window);
            button->setGeometry(10 + 30 * static_cast<int>(buttons.size()), 10, 23, 22);
            button->setToolTip(QString::fromUtf8(text));
            if (*text)
                tips.Add(button);
            buttons.push_back(button);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        MoveTo(Away());
    }
    // Qt keeps one tip window for the whole program; the next test starts with none showing.
    void TearDown() override {
        if (QWidget* tip = TipWindow())
            tip->close();
    }

    // A point of the button, a few pixels further to the right for a larger dx.
    QPoint On(int button, int dx = 0) const { return buttons[button]->mapToGlobal(QPoint(6 + dx, 10)); }
    QPoint Away() const { return window.mapToGlobal(QPoint(150, 150)); }
    // Moves the pointer a small step on the button every 50 ms, as a hand does, for the given time; returns
    // where it left the pointer.
    QPoint Wander(int button, int milliseconds) {
        QPoint pointer = On(button);
        for (int step = 1; step * 50 <= milliseconds; ++step) {
            clock.Advance(50);
            pointer = On(button, step % 8);
            MoveTo(pointer);
        }
        clock.Advance(milliseconds % 50);
        return pointer;
    }
    // Comes onto the button and waits out the pause.
    void ShowTipOf(int button) {
        MoveTo(On(button));
        clock.Advance(kPause);
    }

    ManualClock clock;
    ToolTips tips{clock.Timers()};
    QWidget window;
    std::vector<QToolButton*> buttons;
};

TEST_F(TipTiming, TipShowsHalfASecondAfterThePointerCameOntoTheButtonThoughThePointerKeepsMoving) {
    MoveTo(On(0));
    const QPoint pointer = Wander(0, kPause - 1);
    EXPECT_FALSE(QToolTip::isVisible());
    clock.Advance(1);
    ASSERT_TRUE(Shows("one"));

    // Just below the pointer where it last was.
    const QWidget* tip = TipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->y(), pointer.y());
    EXPECT_LT(tip->y(), pointer.y() + 32);
    EXPECT_LT(std::abs(tip->x() - pointer.x()), 16);
}

TEST_F(TipTiming, TipGoesAfterTwoAndAHalfSecondsAndThePointerOnTheButtonDoesNotBringItBack) {
    ShowTipOf(1);
    ASSERT_TRUE(Shows("two"));
    Wander(1, kShown - 1);
    EXPECT_TRUE(Shows("two"));
    clock.Advance(1);
    EXPECT_FALSE(QToolTip::isVisible());

    // Neither resting nor moving on the button shows it again until the pointer comes onto a button anew, nor
    // does Qt's own tooltip event, which Qt sends when the pointer rests.
    Wander(1, 10 * kShown);
    QHelpEvent help(QEvent::ToolTip, QPoint(6, 10), On(1));
    QApplication::sendEvent(buttons[1], &help);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
}

// Gone at once: with the clock standing still, and sooner than Qt's own tips go, which linger 300 ms.
TEST_F(TipTiming, TipGoesAtOnceWhenThePointerLeavesOrAKeyAMouseButtonOrTheWheelIsUsed) {
    const struct {
        const char* what;
        std::function<void()> act;
    } ways[] = {
        {"leaving for the window", [&] { MoveTo(Away()); }},
        {"leaving for the button without a tip", [&] { MoveTo(On(3)); }},
        {"a key", [&] { QTest::keyClick(&window, Qt::Key_Shift); }},
        {"a mouse button", [&] { QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(6, 10)); }},
        {"the wheel",
         [&] {
             QWheelEvent wheel(QPointF(6, 10), QPointF(On(2)), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(buttons[2], &wheel);
         }},
    };
    for (const auto& way : ways) {
        MoveTo(Away());
        ShowTipOf(2);
        ASSERT_TRUE(Shows("three")) << way.what;
        way.act();
        QCoreApplication::processEvents();
        EXPECT_FALSE(QToolTip::isVisible()) << way.what;
    }
}

TEST_F(TipTiming, AKeyCallsOffATipStillDueUntilThePointerComesOntoAButtonAgain) {
    MoveTo(On(0));
    clock.Advance(kPause - 100);
    QTest::keyClick(&window, Qt::Key_Shift);
    Wander(0, 2 * kPause);
    EXPECT_FALSE(QToolTip::isVisible());
    // Coming onto a button again starts a new pause.
    MoveTo(On(1));
    clock.Advance(kPause);
    EXPECT_TRUE(Shows("two"));
}

TEST_F(TipTiming, MovingStraightOntoAnotherButtonWhileATipShowsShowsThatButtonsTipAtOnceForItsFullTime) {
    ShowTipOf(0);
    clock.Advance(kShown - 500);
    MoveTo(On(1));
    EXPECT_TRUE(Shows("two"));
    const QWidget* tip = TipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_LT(std::abs(tip->x() - On(1).x()), 16);
    // Leaving the first button does not end the second's tip, which shows its own full time.
    clock.Advance(kShown - 1);
    EXPECT_TRUE(Shows("two"));
    clock.Advance(1);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The toolbar of the program's window, on Qt's timers: its buttons' tips are timed by ToolTips, and Qt's own
// tooltip event shows none of them. Only lower bounds of time: a slow machine only makes the tip later.
class ToolbarTips : public ActiveMainForm {
protected:
    void SetUp() override {
        ActiveMainForm::SetUp();
        if (HasFatalFailure())
            return;
        MoveTo(form->Image->mapToGlobal(QPoint(300, 300)));
    }
    QWidget* Button(const char* name) const {
        return form->ToolBar->findChild<QWidget*>(QString::fromUtf8(name));
    }
};

TEST_F(ToolbarTips, TheOpenButtonsTipShowsAfterThePauseAndGoesAfterItsTime) {
    // Both times are counted from before the pointer comes onto the button, so that a slow machine can only
    // make them longer. The waits are generous: only a tip that never shows or never goes reaches them. Qt's
    // coarse timers may fire up to 5 % early, counted from their start cut to the whole millisecond: one more
    // millisecond early against this clock.
    const auto earliest = [](int milliseconds) { return milliseconds * 95 / 100 - 1; };
    QElapsedTimer sinceEntering;
    sinceEntering.start();
    MoveTo(Button("ToolButton1")->mapToGlobal(QPoint(6, 10)));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 20000));
    EXPECT_GE(sinceEntering.elapsed(), earliest(kPause));
    EXPECT_TRUE(Shows("既存のファイルを開く (Ctrl+O)"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 20000));
    EXPECT_GE(sinceEntering.elapsed(), earliest(kPause + kShown));
}

TEST_F(ToolbarTips, QtsOwnTooltipEventShowsNoTipOfAButton) {
    QWidget* button = Button("ToolButton5");
    QHelpEvent help(QEvent::ToolTip, QPoint(6, 10), button->mapToGlobal(QPoint(6, 10)));
    QApplication::sendEvent(button, &help);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
}
} // namespace
