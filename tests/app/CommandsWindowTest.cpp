// The commands reached the way a user reaches them: toolbar buttons, menu items, keys and the context menu.
#include "ShownMainForm.h"
#include "app/MainFormTables.h"
#include "app/Unit1.h"
#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "drawing/Ellipse.h"
#include "ui/Commands.h"
#include "ui/Image.h"
#include "ui/Menus.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// A pen no command sets, so that every command's effect shows.
constexpr TColor kOtherColor{0x123456};
constexpr std::int32_t kOtherWidth = 3;

// Logs the name of every form action that fires. A test uses a button, item or key, then compares
// the log, the pen or the pixels. The log runs through the whole test, so one that checks several
// uses in turn must clear it between them.
class Commands : public ActiveMainForm {
protected:
    void SetUp() override {
        ActiveMainForm::SetUp();
        // A fatal assertion in the base SetUp returns from that function only; without this check
        // the code below would go on with a form that may not be ready.
        if (HasFatalFailure())
            return;
        // Recording at the action, not at the button or item, gives one entry for each execution
        // wherever it came from.
        for (TAction* action : form->ActionManager->Actions())
            QObject::connect(action, &QAction::triggered, action,
                             [this, action] { executed.push_back(action->objectName().toStdString()); });
        // The file commands' dialogs are cancelled at once.
        const auto cancel = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
        // An empty result is a cancel, so no modal dialog holds up a test. FileSave with no file
        // asks through the FileSaveAs dialog, so these two cover it as well.
        form->FileOpen->Dialog->Run = cancel;
        form->FileSaveAs->Dialog->Run = cancel;
    }

    template <class T> T* Child(const char* name) {
        T* child = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Clicks a toolbar button, or triggers a menu item as a click on it does.
    void Use(const char* place) {
        const QString name = QString::fromUtf8(place);
        if (auto* button = form->findChild<QToolButton*>(name))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (auto* item = form->findChild<QAction*>(name))
            item->trigger();
        else
            ADD_FAILURE() << "no button or item " << place;
    }
    TCanvas& Canvas() { return form->Image->Canvas(); }
    TPen& Pen() { return Canvas().Pen; }
    void SetOtherPen() {
        Pen().SetColor(kOtherColor);
        Pen().SetWidth(kOtherWidth);
    }
    // The value is a raw pixel, to be compared with PixelFromColor(...) and not with a TColor. The
    // caller keeps x and y inside the bitmap.
    std::uint32_t Pixel(int x, int y) { return Canvas().Bitmap().ScanLine(y)[x]; }
    void ClickPicture(int x, int y) {
        // The click goes to the window and not straight to the picture, so the point is mapped
        // from picture to form coordinates.
        QTest::mouseClick(window, Qt::LeftButton, {}, form->Image->mapTo(form.get(), QPoint(x, y)));
    }

    // The names of the commands executed, in order.
    std::vector<std::string> executed;
};

TEST_F(Commands, EachPenCommandSetsThePenFromItsButtonAndItsMenuItems) {
    // An empty color or width means the command must leave that part of the pen alone: ToolButton5
    // must give width 2 and keep the colour 0x123456.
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
    for (const auto& c : cases)
        for (const char* place : {c.button, c.menuItem, c.contextItem}) {
            // Needed before each place: after ToolButton4 the width is already 1, and Line1Menu
            // would pass without doing anything.
            SetOtherPen();
            Use(place);
            EXPECT_EQ(Pen().Color(), c.color.value_or(kOtherColor)) << place;
            EXPECT_EQ(Pen().Width(), c.width.value_or(kOtherWidth)) << place;
        }
}

TEST_F(Commands, EveryButtonAndItemExecutesItsOwnCommandOnce) {
    std::vector<std::pair<std::string, std::function<void()>>> places;
    for (QWidget* widget : form->ToolBar->findChildren<QWidget*>())
        if (auto* button = qobject_cast<TToolButton*>(widget); button && button->Action)
            places.push_back({button->Action->objectName().toStdString(),
                              [button] { QTest::mouseClick(button, Qt::LeftButton); }});
    // The search covers the whole tree under the form, so it finds menu-bar and context-menu items
    // alike. The exit item is left out because triggering it closes the window.
    for (QAction* action : form->findChildren<QAction*>())
        if (auto* item = qobject_cast<TMenuItem*>(action); item && !qobject_cast<TFileExit*>(item->Action))
            places.push_back({item->Action->objectName().toStdString(), [item] { item->trigger(); }});
    // Every button with a command, every menu-bar item less the exit, every context-menu item.
    std::size_t expected = 0;
    // The count comes from the design tables, so a button or item missing from the window makes
    // the sizes differ; the loops above would pass over it in silence.
    for (const ToolButtonDescription& button : kToolButtons)
        expected += button.Action != ToolButtonDescription::NoAction ? 1 : 0;
    for (const MenuDescription& menu : kMainMenu)
        for (const MenuItemDescription& item : menu.Items)
            expected += item.Action != CommandIndex("FileExit") ? 1 : 0;
    for (const MenuItemDescription& item : kPopupItems)
        expected += item.Action != MenuItemDescription::Separator ? 1 : 0;
    ASSERT_EQ(places.size(), expected);
    for (const auto& [command, use] : places) {
        executed.clear();
        use();
        // Comparing the whole list catches a place that executes nothing, another command, or its
        // own command twice.
        EXPECT_EQ(executed, std::vector<std::string>{command});
    }
}

TEST_F(Commands, ClearAndEllipseFromEachOfTheirPlaces) {
    for (const char* place : {"ToolButton3", "FileClearMenu", "C1"}) {
        // Red makes both effects of the clear visible: the line's pixel at (15, 10) must turn
        // white and the pen must go back to black.
        Pen().SetColor(clRed);
        Canvas().MoveTo(10, 10);
        Canvas().LineTo(20, 10);
        Use(place);
        EXPECT_EQ(Pixel(15, 10), PixelFromColor(clWhite)) << place;
        EXPECT_EQ(Pen().Color(), clBlack) << place;
    }
    // Two clicks at opposite corners then give the ellipse.
    const TPoint onEllipse = EllipsePoints(100, 100, 140, 200).front();
    for (const char* place : {"ToolButton19", "L1"}) {
        Use(place);
        ClickPicture(100, 100);
        ClickPicture(140, 200);
        EXPECT_EQ(Pixel(onEllipse.X, onEllipse.Y), PixelFromColor(clBlack)) << place;
        // Removes the ellipse, so that the second place cannot pass on pixels the first one drew.
        Use("C1");
    }
}

TEST_F(Commands, CtrlOExecutesTheOpenCommandUnlessAMenuIsOpen) {
    int shown = 0;
    // Still cancels, as the fixture's function does, but counts the openings too.
    form->FileOpen->Dialog->Run = [&](const std::string&) -> std::optional<std::string> {
        ++shown;
        return std::nullopt;
    };
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(executed, std::vector<std::string>{"FileOpen"});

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
    // Alt+W opens the menu, and the plain 4 then reaches the open popup although it is sent to the
    // window. The pen starts at width 3, so a width of 4 shows that the item was chosen.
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
    Canvas().MoveTo(5, 5);
    Canvas().LineTo(40, 5);
    // This points into the bitmap itself, while the vector below copies its first 50 pixels;
    // reading through it again at the end compares the picture as it then is. The line from 5 to
    // 40 lies in that range, so a clear would show as well as a drawing.
    const std::uint32_t* row = Canvas().Bitmap().ScanLine(5);
    const std::vector<std::uint32_t> before(row, row + 50);

    // Press and release are sent apart, since a whole click would leave no moment to see the
    // button down.
    QTest::mousePress(empty, Qt::LeftButton);
    EXPECT_TRUE(empty->isDown());
    QTest::mouseRelease(empty, Qt::LeftButton);
    EXPECT_FALSE(empty->isDown());

    EXPECT_TRUE(executed.empty());
    EXPECT_EQ(Pen().Color(), kOtherColor);
    EXPECT_EQ(Pen().Width(), kOtherWidth);
    EXPECT_EQ(std::vector<std::uint32_t>(row, row + 50), before);
}

TEST_F(Commands, RightClickOnThePictureRunsTheReleaseHandlerThenOpensTheContextMenu) {
    QMenu* menu = form->PopupActionBar;
    std::vector<std::string> events;
    // Keeps the form's own handler, so that the wrapper can note the event and still pass it on.
    const auto release = form->Image->OnMouseUp;
    form->Image->OnMouseUp = [&](TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        // A release that came after the menu opened gets a different text, so the comparison below
        // also fails if the menu was already showing.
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
    // actionGeometry is in the menu's own coordinates, so this click is sent to the menu and not
    // to the window.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(red).center());
    EXPECT_EQ(Pen().Color(), clRed);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(Commands, ExitClosesTheWindow) {
    // Closing the last window would otherwise make the application quit, while other tests may
    // still need it. The setting is put back at the end.
    QApplication::setQuitOnLastWindowClosed(false);
    Child<QAction>("FileExitMenu")->trigger();
    EXPECT_FALSE(form->isVisible());
    QApplication::setQuitOnLastWindowClosed(true);
}
} // namespace
