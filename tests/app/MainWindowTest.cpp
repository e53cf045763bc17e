#include "ErrorBoxes.h"
#include "QtWarnings.h"
#include "ShownMainForm.h"
#include "app/Unit1.h"
#include "core/Exceptions.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "drawing/Ellipse.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

namespace {
constexpr std::uint32_t kBlack = PixelFromColor(clBlack);
constexpr std::uint32_t kWhite = PixelFromColor(clWhite);

// The main window on the offscreen screen, driven by real Qt mouse events.
class MainWindow : public ShownMainForm {
protected:
    // A point of the picture area in the window's coordinates.
    QPoint At(int x, int y) const { return form->Image->mapTo(form.get(), QPoint(x, y)); }
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(window, button, {}, At(x, y));
    }
    void Move(int x, int y) { QTest::mouseMove(window, At(x, y)); }
    void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(window, button, {}, At(x, y));
    }
    std::uint32_t Pixel(int x, int y) { return form->Image->Canvas().Bitmap().ScanLine(y)[x]; }
};

std::string Describe(const char* kind, TShiftState shift, std::int32_t x, std::int32_t y) {
    std::string text = kind;
    const std::pair<ShiftStateElement, char> names[] = {{ssLeft, 'L'},   {ssRight, 'R'}, {ssMiddle, 'M'},
                                                        {ssDouble, 'D'}, {ssShift, 'S'}, {ssAlt, 'A'},
                                                        {ssCtrl, 'C'}};
    text += " ";
    for (const auto& [element, name] : names)
        if (shift.Contains(element))
            text += name;
    return text + " " + std::to_string(x) + "," + std::to_string(y);
}
} // namespace

TEST_F(MainWindow, ClientAreaHoldsTheToolbarAndAWhiteSurfaceOfThePictureAreaSize) {
    EXPECT_EQ(form->centralWidget()->size(), QSize(884, 842));
    EXPECT_EQ(form->ToolBar->geometry(), QRect(0, 0, 884, 29));
    EXPECT_EQ(form->Image->geometry(), QRect(0, 29, 884, 813));
    const TBitmap& surface = form->Image->Canvas().Bitmap();
    EXPECT_EQ(surface.Width(), 884);
    EXPECT_EQ(surface.Height(), 813);
    EXPECT_EQ(Pixel(0, 0), kWhite);
    EXPECT_EQ(Pixel(883, 812), kWhite);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("るぽぱむ"));
    // The menu bar stays in the window, where the client size counts it, whatever the desktop's menus.
    EXPECT_FALSE(form->menuBar()->isNativeMenuBar());
    // Screen readers see the picture as a named graphic.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form->Image);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), QString::fromUtf8("えをかくところ"));
}

TEST_F(MainWindow, ShownCentredOnTheScreenWithItsOuterSizeLimited) {
    // Placed by its outer size, frame included. (The offscreen screen nudges windows that stick out to the
    // left or top afterwards, so the placement is taken as the handler left it.)
    TMainForm placedForm;
    QRect placed;
    placedForm.OnShow = [&] {
        placedForm.FormShow();
        placed = placedForm.frameGeometry();
    };
    placedForm.Create();
    // No limits before the window is placed: a window too large for them is first limited by the placement.
    placedForm.resize(1000, 1000);
    EXPECT_EQ(placedForm.size(), QSize(1000, 1000));
    placedForm.show();
    EXPECT_EQ(placed.size(), QSize(900, 900));
    // Left comes from the width before the move that limits it, Top from the height after.
    const int frameWidth = placed.width() - placedForm.width();
    EXPECT_GT(frameWidth, 0);
    EXPECT_EQ(placed.left(), CentredStart(TScreen::Width(), 1000 + frameWidth));
    EXPECT_EQ(placed.top(), CentredStart(TScreen::Height(), 900));

    const QSize frame = form->frameGeometry().size() - form->size();
    const struct {
        QSize asked;
        QSize outer;
    } cases[] = {{{2000, 2000}, {900, 900}}, {{10, 10}, {500, 400}}, {{700, 5000}, {700, 900}}};
    for (const auto& c : cases) {
        form->resize(c.asked.width() - frame.width(), c.asked.height() - frame.height());
        EXPECT_EQ(form->frameGeometry().size(), c.outer) << c.asked.width() << "x" << c.asked.height();
    }
    form->resize(600 - frame.width(), 450 - frame.height());
    EXPECT_EQ(form->frameGeometry().size(), QSize(600, 450));
}

TEST_F(MainWindow, MouseReachesTheAreaAsTheFrameworkDeliversIt) {
    std::vector<std::string> events;
    form->Image->OnMouseDown = [&](TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        events.push_back(Describe(button == mbLeft ? "down" : "down-other", shift, x, y));
    };
    form->Image->OnMouseMove = [&](TShiftState shift, std::int32_t x, std::int32_t y) {
        events.push_back(Describe("move", shift, x, y));
    };
    form->Image->OnMouseUp = [&](TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        events.push_back(Describe(button == mbLeft ? "up" : "up-other", shift, x, y));
    };

    // The left button captures: moves and the release outside arrive, in 16-bit coordinates.
    Press(10, 10);
    Move(-20, -40);
    {
        // Where the area lies in the window depends on the menu bar's font.
        const QPoint beyond = At(40000, 5);
        const ExpectedQtWarning outside(
            QStringLiteral("Mouse event at %1, %2 occurs outside").arg(beyond.x()).arg(beyond.y()));
        Move(40000, 5);
    }
    Release(-20, -40);
    // Moves without a button arrive over the area only.
    Move(30, 30);
    Move(-5, 30);
    // The right button captures nothing.
    Press(50, 60, Qt::RightButton);
    Move(-5, 60);
    Release(-5, 60, Qt::RightButton);
    // A double click is a second press carrying ssDouble.
    QTest::mouseDClick(window, Qt::LeftButton, {}, At(7, 8));
    // Keys held show in the shift state (sent to the area directly).
    QTest::mouseClick(form->Image, Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(9, 9));

    // (The test's presses and releases first move the pointer to their point.)
    const std::vector<std::string> expected = {
        "move  10,10",        "down L 10,10", "move L -20,-40",     "move L -25536,5",
        "move L -20,-40",     "up  -20,-40",  "move  30,30",        "move  50,60",
        "down-other R 50,60", "move  7,8",    "down L 7,8",         "up  7,8",
        "down LD 7,8",        "up  7,8",      "down-other MSC 9,9", "up-other SC 9,9",
    };
    EXPECT_EQ(events, expected);
}

TEST_F(MainWindow, DragDrawsAStrokeThatGoesOnOutsideAndEndsOnTheRelease) {
    Press(10, 10);
    Move(60, 10);
    Move(60, 50);
    Move(-30, 50);
    Release(-30, 50);
    Move(100, 100);

    for (int x = 10; x < 60; ++x)
        EXPECT_EQ(Pixel(x, 10), kBlack) << x;
    for (int y = 10; y < 50; ++y)
        EXPECT_EQ(Pixel(60, y), kBlack) << y;
    for (int x = 0; x <= 60; ++x)
        EXPECT_EQ(Pixel(x, 50), kBlack) << x;
    EXPECT_EQ(Pixel(30, 30), kWhite);
    EXPECT_EQ(Pixel(80, 80), kWhite);
}

TEST_F(MainWindow, EllipseCommandThenTwoClicksDrawsTheEllipse) {
    form->EllipseExecute(nullptr);
    Press(100, 50);
    Move(90, 40);
    Release(100, 50);
    Press(20, 10);
    Release(20, 10);

    const auto points = EllipsePoints(100, 50, 20, 10);
    ASSERT_EQ(points.size(), 1257u);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        EXPECT_EQ(Pixel(points[i].X, points[i].Y), kBlack) << i;
    EXPECT_EQ(Pixel(60, 30), kWhite);
    EXPECT_EQ(Pixel(95, 45), kWhite);
}

TEST_F(MainWindow, ContextMenuOpensOnTheRightReleaseAndFromTheKeyboard) {
    form->move(100, 60);
    QTest::qWait(10);
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    form->PopupMenu = &menu;

    Press(200, 100, Qt::RightButton);
    EXPECT_FALSE(menu.isVisible());
    Release(200, 100, Qt::RightButton);
    ASSERT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), form->Image->mapToGlobal(QPoint(200, 100)));
    menu.hide();

    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}) {
        QTest::keyClick(window, keys.key(), keys.keyboardModifiers());
        ASSERT_TRUE(menu.isVisible());
        EXPECT_EQ(menu.pos(), form->centralWidget()->mapToGlobal(QPoint(0, 0)));
        menu.hide();
    }
}

TEST_F(MainWindow, ExceptionInAMouseHandlerIsReportedAndEndsTheCapture) {
    ErrorBoxes().clear();
    Move(10, 10);
    int moves = 0;
    form->Image->OnMouseMove = [&](TShiftState, std::int32_t, std::int32_t) {
        ++moves;
        throw EOutOfResources("システムリソースが足りません");
    };

    Press(10, 10);
    Move(20, 20);
    ASSERT_EQ(ErrorBoxes().size(), 1u);
    EXPECT_EQ(ErrorBoxes().back().text, QString::fromUtf8("システムリソースが足りません."));
    EXPECT_EQ(GetCapture(), nullptr);
    Move(-20, 20);
    EXPECT_EQ(moves, 1);
    Release(-20, 20);
}
