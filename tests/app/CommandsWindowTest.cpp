// The commands reached the way a user reaches them: toolbar buttons, menu items, keys and the context menu.
#include "app/Unit1.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "platform/ui/Action.h"
#include "platform/ui/ActionManager.h"
#include "platform/ui/FileActions.h"
#include "platform/ui/Image.h"
#include "platform/ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// A pen no command sets, so that every command's effect shows.
constexpr TColor kOtherColor = 0x123456;
constexpr std::int32_t kOtherWidth = 3;

class Commands : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Create();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        window = form->windowHandle();
    }

    template <class T> T* Child(const char* name) {
        T* child = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    TPen& Pen() { return form->Image->Canvas().Pen; }
    void SetOtherPen() {
        Pen().SetColor(kOtherColor);
        Pen().SetWidth(kOtherWidth);
    }
    // Counts every command executed from now on.
    int* CountExecutions() {
        auto count = std::make_shared<int>(0);
        for (TAction* action : form->ActionManager->Actions())
            QObject::connect(action, &QAction::triggered, action, [count] { ++*count; });
        counts_.push_back(count);
        return count.get();
    }

    std::unique_ptr<TMainForm> form;
    QWindow* window = nullptr;

private:
    std::vector<std::shared_ptr<int>> counts_;
};

TEST_F(Commands, EachPenCommandSetsThePenFromItsButtonAndItsMenuItems) {
    const struct {
        const char* button;
        const char* menuItem;
        const char* contextItem;
        std::optional<TColor> color;
        std::optional<std::int32_t> width;
    } cases[] = {
        {"ToolButton4", "Line1Menu", "N111", {}, 1},
        {"ToolButton5", "Line2Menu", "N221", {}, 2},
        {"ToolButton6", "Line4Menu", "N481", {}, 4},
        {"ToolButton7", "Lin8Menu", "N881", {}, 8},
        {"ToolButton8", "ColorBlackMenu", "N2", clBlack, {}},
        {"ToolButton9", "colorRedMenu", "N3", clRed, {}},
        {"ToolButton10", "ColorGreenMenu", "N4", clLime, {}},
        {"ToolButton11", "ColorYellowMenu", "N5", clYellow, {}},
        {"ToolButton12", "ColorBlueMenu", "N6", clBlue, {}},
        {"ToolButton13", "ColorMagendaMenu", "N7", clFuchsia, {}},
        {"ToolButton14", "ColorCyanMenu", "N8", clAqua, {}},
        {"ToolButton15", "ColorWhiteMenu", "N9", clWhite, {}},
    };
    for (const auto& c : cases) {
        const auto use = [&](const char* place, const auto& act) {
            SetOtherPen();
            act();
            EXPECT_EQ(Pen().Color(), c.color.value_or(kOtherColor)) << place;
            EXPECT_EQ(Pen().Width(), c.width.value_or(kOtherWidth)) << place;
        };
        use(c.button, [&] { QTest::mouseClick(Child<QToolButton>(c.button), Qt::LeftButton); });
        // A click on a menu item triggers its action.
        use(c.menuItem, [&] { Child<QAction>(c.menuItem)->trigger(); });
        use(c.contextItem, [&] { Child<QAction>(c.contextItem)->trigger(); });
    }
}

TEST_F(Commands, CtrlOExecutesTheOpenCommandUnlessAMenuIsOpen) {
    int shown = 0;
    form->FileOpen->Dialog->Run = [&](const std::string&) -> std::optional<std::string> {
        ++shown;
        return std::nullopt;
    };
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);

    // With the file menu open the keys go to the menu.
    QMenu* fileMenu = Child<QMenu>("F1");
    form->menuBar()->setActiveAction(fileMenu->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fileMenu));
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);
    fileMenu->hide();
}

TEST_F(Commands, AltOpensAMenuAndItsAcceleratorChoosesTheItem) {
    SetOtherPen();
    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    QMenu* widths = Child<QMenu>("LineWidthMenu");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widths));
    QTest::keyClick(window, Qt::Key_4);
    EXPECT_EQ(Pen().Width(), 4);
    EXPECT_FALSE(widths->isVisible());
}

TEST_F(Commands, EmptyButtonPressesAndDoesNothing) {
    auto* empty = Child<QToolButton>("ToolButton20");
    SetOtherPen();
    form->Image->Canvas().MoveTo(5, 5);
    form->Image->Canvas().LineTo(40, 5);
    const std::vector<std::uint32_t> before(form->Image->Canvas().Bitmap().ScanLine(5),
                                            form->Image->Canvas().Bitmap().ScanLine(5) + 50);
    const int* executed = CountExecutions();

    QTest::mousePress(empty, Qt::LeftButton);
    EXPECT_TRUE(empty->isDown());
    QTest::mouseRelease(empty, Qt::LeftButton);
    EXPECT_FALSE(empty->isDown());

    EXPECT_EQ(*executed, 0);
    EXPECT_EQ(Pen().Color(), kOtherColor);
    EXPECT_EQ(Pen().Width(), kOtherWidth);
    const std::uint32_t* row = form->Image->Canvas().Bitmap().ScanLine(5);
    EXPECT_EQ(std::vector<std::uint32_t>(row, row + 50), before);
}

TEST_F(Commands, RightClickOnThePictureRunsTheReleaseHandlerThenOpensTheContextMenu) {
    QMenu* menu = form->PopupActionBar;
    std::vector<std::string> events;
    const auto release = form->Image->OnMouseUp;
    form->Image->OnMouseUp = [&](TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        events.push_back(menu->isVisible() ? "release with the menu open" : "release");
        release(button, shift, x, y);
    };
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&] { events.push_back("menu"); });

    const QPoint at = form->Image->mapTo(form.get(), QPoint(200, 100));
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    EXPECT_EQ(events, (std::vector<std::string>{"release", "menu"}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

    // Choosing an item of the open menu executes its command.
    SetOtherPen();
    QAction* red = Child<QAction>("N3");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(red).center());
    EXPECT_EQ(Pen().Color(), clRed);
    EXPECT_FALSE(menu->isVisible());
}

// The tip that shows, if any.
QWidget* ShownTip() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

bool TipShows(const char* text) {
    return QTest::qWaitFor(
        [&] { return QToolTip::isVisible() && QToolTip::text() == QString::fromUtf8(text); });
}

// Each way of ending a tip must end it well before its 2.5 seconds are over.
bool TipGoesBeforeItsTime() {
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1500);
}

TEST_F(Commands, ButtonTooltipsShowBelowThePointerAndGoOnAKeyOrWhenThePointerLeaves) {
    const auto restOn = [&](const char* button) {
        const QPoint at = Child<QWidget>(button)->mapTo(form.get(), QPoint(10, 10));
        QTest::mouseMove(window, at);
        QTest::mouseMove(window, at + QPoint(1, 0));
        return form->mapToGlobal(at + QPoint(1, 0));
    };

    const QPoint pointer = restOn("ToolButton1");
    ASSERT_TRUE(TipShows("既存のファイルを開く (Ctrl+O)"));
    const QWidget* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->y(), pointer.y());
    EXPECT_LT(tip->y(), pointer.y() + 32);

    restOn("ToolButton3");
    ASSERT_TRUE(TipShows("ぜんぶ けす"));
    QTest::keyClick(window, Qt::Key_Shift);
    EXPECT_TRUE(TipGoesBeforeItsTime()) << "a key";

    restOn("ToolButton8");
    ASSERT_TRUE(TipShows("くろ"));
    QTest::mouseMove(window, form->Image->mapTo(form.get(), QPoint(300, 300)));
    EXPECT_TRUE(TipGoesBeforeItsTime()) << "leaving";
}

TEST_F(Commands, ExitClosesTheWindow) {
    QApplication::setQuitOnLastWindowClosed(false);
    Child<QAction>("FileExitMenu")->trigger();
    EXPECT_FALSE(form->isVisible());
    QApplication::setQuitOnLastWindowClosed(true);
}
} // namespace
