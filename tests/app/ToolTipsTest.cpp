// The toolbar buttons' tips, timed as the program times them whatever Qt's own tooltip timing would do.
#include "ShownMainForm.h"
#include "app/Unit1.h"
#include "ui/Image.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>
#include <functional>

namespace {
class ToolTips : public ActiveMainForm {
protected:
    void SetUp() override {
        ActiveMainForm::SetUp();
        if (HasFatalFailure())
            return;
        MoveTo(OffTheToolbar());
    }

    // A point of a toolbar button, in the window's coordinates.
    QPoint On(const char* button, int dx = 0) const {
        const auto* widget = form->ToolBar->findChild<QWidget*>(QString::fromUtf8(button));
        return widget->mapTo(form.get(), QPoint(6 + dx, 10));
    }
    QPoint OffTheToolbar() const { return form->Image->mapTo(form.get(), QPoint(300, 300)); }
    // Moves the pointer itself, not only its events: whenever a window closes, the tip's among them, the
    // offscreen platform enters the window under its pointer, which must then be where the test left it.
    void MoveTo(QPoint at) {
        QCursor::setPos(form->mapToGlobal(at));
        QCoreApplication::processEvents();
    }
    // Comes onto the button and waits for its tip, up to a generous bound.
    bool ShowTipOf(const char* button) {
        MoveTo(On(button));
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
    }
};

bool Shows(const char* text) {
    return QToolTip::isVisible() && QToolTip::text() == QString::fromUtf8(text);
}

// Qt's own tip lingers 300 ms after it is told to go; ours goes as soon as the event has been handled.
bool TipGoesAtOnce() {
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 150);
}

QWidget* TipWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowType() == Qt::ToolTip && widget->isVisible())
            return widget;
    return nullptr;
}

TEST_F(ToolTips, TipShowsHalfASecondAfterThePointerCameOntoTheButtonThoughThePointerKeepsMoving) {
    MoveTo(On("ToolButton1"));
    QElapsedTimer sinceEntering;
    sinceEntering.start();
    EXPECT_FALSE(QToolTip::isVisible());
    // Small steps every 50 ms, as a hand makes, must not put the tip off.
    QPoint pointer = On("ToolButton1");
    for (int step = 1; !QToolTip::isVisible() && sinceEntering.elapsed() < 3000; ++step) {
        QTest::qWait(50);
        if (QToolTip::isVisible())
            break;
        pointer = On("ToolButton1", step % 8);
        MoveTo(pointer);
    }
    ASSERT_TRUE(Shows("既存のファイルを開く (Ctrl+O)"));
    EXPECT_GE(sinceEntering.elapsed(), 400);

    // Just below the pointer where it last was.
    const QWidget* tip = TipWindow();
    ASSERT_NE(tip, nullptr);
    const QPoint global = form->mapToGlobal(pointer);
    EXPECT_GT(tip->y(), global.y());
    EXPECT_LT(tip->y(), global.y() + 32);
}

TEST_F(ToolTips, TipGoesAtOnceWhenThePointerLeavesOrAKeyAMouseButtonOrTheWheelIsUsed) {
    const struct {
        const char* what;
        std::function<void()> act;
    } ways[] = {
        {"leaving for the picture", [&] { MoveTo(OffTheToolbar()); }},
        {"leaving for the button without a hint", [&] { MoveTo(On("ToolButton20")); }},
        {"a key", [&] { QTest::keyClick(window, Qt::Key_Shift); }},
        {"a mouse button", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, On("ToolButton3")); }},
        {"the wheel",
         [&] {
             const QPoint at = On("ToolButton3");
             QWheelEvent wheel(at, form->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(form.get(), &wheel);
         }},
    };
    for (const auto& way : ways) {
        MoveTo(OffTheToolbar());
        ASSERT_TRUE(ShowTipOf("ToolButton3")) << way.what;
        EXPECT_TRUE(Shows("ぜんぶ けす")) << way.what;
        way.act();
        EXPECT_TRUE(TipGoesAtOnce()) << way.what;
    }
}

TEST_F(ToolTips, MovingStraightOntoAnotherButtonWhileATipShowsShowsThatButtonsTipAtOnce) {
    ASSERT_TRUE(ShowTipOf("ToolButton8"));
    EXPECT_TRUE(Shows("くろ"));
    MoveTo(On("ToolButton9"));
    EXPECT_TRUE(Shows("あか"));
    // Leaving the first button must not end the second's tip.
    QTest::qWait(100);
    EXPECT_TRUE(Shows("あか"));
    const QWidget* tip = TipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_LT(std::abs(tip->x() - form->mapToGlobal(On("ToolButton9")).x()), 16);
}

TEST_F(ToolTips, TipGoesAfterTwoAndAHalfSecondsAndThePointerOnTheButtonDoesNotBringItBack) {
    ASSERT_TRUE(ShowTipOf("ToolButton5"));
    EXPECT_TRUE(Shows("ふとさ２"));
    QElapsedTimer sinceShown;
    sinceShown.start();
    for (int step = 1; QToolTip::isVisible() && sinceShown.elapsed() < 6000; ++step) {
        QTest::qWait(50);
        MoveTo(On("ToolButton5", step % 8));
    }
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_GE(sinceShown.elapsed(), 2000);
    // Moving on and then resting, which would wake Qt's own tooltip timing, shows nothing until the pointer
    // comes onto a button again.
    for (int step = 1; step < 10; ++step) {
        QTest::qWait(50);
        MoveTo(On("ToolButton5", step % 8));
    }
    EXPECT_FALSE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1500));
}
} // namespace
