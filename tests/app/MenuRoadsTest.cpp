// The menus reached from the keyboard and the mouse, and the open command's Ctrl+O after every such road.
#include "ShownMainForm.h"
#include "app/Unit1.h"
#include "ui/Commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <optional>
#include <string>

namespace {
// Ctrl+O is watched through the open command's dialog: a key that gets there raises the count, and
// one swallowed by a menu or the menu bar leaves it alone. The steps are public because the
// tables' functions reach them through a MenuRoads reference, which protected access does not
// allow from a test's own derived class.
class MenuRoads : public ActiveMainForm {
protected:
    // Also called by hand from a test to get a fresh window. A failed assertion in the base leaves
    // only the base's function, so the failure is tested before form is used.
    void SetUp() override {
        ActiveMainForm::SetUp();
        if (HasFatalFailure())
            return;
        // The open dialog is counted and cancelled at once.
        form->FileOpen->Dialog->Run = [this](const std::string&) -> std::optional<std::string> {
            ++dialogs;
            return std::nullopt;
        };
    }

public:
    // The steps of a road, which the tables below take in turn.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window, key, modifiers);
    }
    // Alt pressed and released with no other key between, each with the modifiers held before it, as the
    // keyboard sends them.
    void LoneAlt() {
        QTest::simulateEvent(window, true, Qt::Key_Alt, Qt::NoModifier, {}, false);
        QTest::simulateEvent(window, false, Qt::Key_Alt, Qt::AltModifier, {}, false);
    }
    QMenuBar& Bar() { return *form->menuBar(); }
    // Looks a menu up by object name, not by its title: "F1" is the File menu here, not the key.
    // Callers use the result unchecked, so the name must exist.
    QMenu* Menu(const char* name) { return form->findChild<QMenu*>(QString::fromUtf8(name)); }
    // A click on a menu title, as the mouse gives it.
    void ClickTitle(const char* name) {
        // The title's rectangle is in the menu bar's coordinates, but the click goes to the
        // window, so the centre is mapped to the form first.
        const QPoint title = Bar().actionGeometry(Menu(name)->menuAction()).center();
        QTest::mouseClick(window, Qt::LeftButton, {}, Bar().mapTo(form.get(), title));
    }
    QAction* Highlighted() { return Bar().activeAction(); }

protected:
    int dialogs = 0;
};

TEST_F(MenuRoads, CtrlOOpensTheDialogAfterEveryRoadThroughTheMenus) {
    const struct {
        const char* road;
        std::function<void(MenuRoads&)> take;
    } roads[] = {
        {"nothing", [](MenuRoads&) {}},
        {"Escape", [](MenuRoads& t) { t.Key(Qt::Key_Escape); }},
        {"Shift+F10, Escape",
         [](MenuRoads& t) {
             t.Key(Qt::Key_F10, Qt::ShiftModifier);
             t.Key(Qt::Key_Escape);
         }},
        {"Menu key, L",
         [](MenuRoads& t) {
             t.Key(Qt::Key_Menu);
             t.Key(Qt::Key_L);
         }},
        {"Alt+F, Escape",
         [](MenuRoads& t) {
             t.Key(Qt::Key_F, Qt::AltModifier);
             t.Key(Qt::Key_Escape);
         }},
        {"Alt+F, Escape, Escape",
         [](MenuRoads& t) {
             t.Key(Qt::Key_F, Qt::AltModifier);
             t.Key(Qt::Key_Escape);
             t.Key(Qt::Key_Escape);
         }},
        {"Alt+W, 1",
         [](MenuRoads& t) {
             t.Key(Qt::Key_W, Qt::AltModifier);
             t.Key(Qt::Key_1);
         }},
        {"Alt+C, Down, Return",
         [](MenuRoads& t) {
             t.Key(Qt::Key_C, Qt::AltModifier);
             t.Key(Qt::Key_Down);
             t.Key(Qt::Key_Return);
         }},
        {"Alt alone", [](MenuRoads& t) { t.LoneAlt(); }},
        {"Alt alone twice",
         [](MenuRoads& t) {
             t.LoneAlt();
             t.LoneAlt();
         }},
        {"F10", [](MenuRoads& t) { t.Key(Qt::Key_F10); }},
        {"F10, Right, Escape",
         [](MenuRoads& t) {
             t.Key(Qt::Key_F10);
             t.Key(Qt::Key_Right);
             t.Key(Qt::Key_Escape);
         }},
        {"File menu clicked open, Escape",
         [](MenuRoads& t) {
             t.ClickTitle("F1");
             t.Key(Qt::Key_Escape);
         }},
        {"File menu clicked open and shut",
         [](MenuRoads& t) {
             t.ClickTitle("F1");
             t.ClickTitle("F1");
         }},
    };
    // The count is cleared before the road, not after it, so exactly 1 says two things: the road
    // itself opened no dialog, and Ctrl+O then opened one. 0 would mean that a menu or the bar
    // still held the keyboard.
    const auto takeThenCtrlO = [this](const auto& road) {
        dialogs = 0;
        road.take(*this);
        Key(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(dialogs, 1) << road.road;
    };
    // Each road in a window of its own, then all of them one after the other in one window.
    for (const auto& road : roads) {
        // The framework has already run this once. Running it again builds a new form, destroys
        // the previous one and points window at the new one.
        SetUp();
        // A failed assertion inside SetUp does not end this test by itself. Going on would send
        // keys through a window pointer that may belong to the destroyed form.
        ASSERT_FALSE(HasFatalFailure());
        takeThenCtrlO(road);
    }
    // This pass goes on in the window of the last road above, so whatever one road leaves behind
    // meets the next.
    for (const auto& road : roads)
        takeThenCtrlO(road);
}

TEST_F(MenuRoads, F10AndALoneAltHighlightTheFirstTitleAndEscapeGivesTheKeyboardBack) {
    // Kept to compare with after Escape. It must be neither null nor the bar itself, or the later
    // checks that the keyboard has come back would prove nothing.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(focus, &Bar());
    const struct {
        const char* road;
        std::function<void(MenuRoads&)> enter;
    } entries[] = {
        {"F10", [](MenuRoads& t) { t.Key(Qt::Key_F10); }},
        {"Alt alone", [](MenuRoads& t) { t.LoneAlt(); }},
    };
    const QRect firstTitle = Bar().actionGeometry(Menu("F1")->menuAction());
    // Taken before anything is highlighted. The comparison below shows that the highlight is
    // really painted, which the bar's active action alone would not.
    const QImage idle = Bar().grab(firstTitle).toImage();
    for (const auto& entry : entries) {
        entry.enter(*this);
        EXPECT_TRUE(Bar().hasFocus()) << entry.road;
        EXPECT_EQ(Highlighted(), Menu("F1")->menuAction()) << entry.road;
        EXPECT_TRUE(Bar().grab(firstTitle).toImage() != idle)
            << entry.road << ": the title shows it is highlighted";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << entry.road << ": no menu opens yet";

        // With no menu open, Right only moves the highlight to the neighbouring title; it takes
        // Down to open that menu.
        Key(Qt::Key_Right);
        EXPECT_EQ(Highlighted(), Menu("LineWidthMenu")->menuAction()) << entry.road;
        Key(Qt::Key_Down);
        EXPECT_EQ(QApplication::activePopupWidget(), Menu("LineWidthMenu")) << entry.road;
        // Leaving takes two Escapes: the first closes the menu, the second leaves the bar. The
        // next entry relies on this, as it must start with the bar idle.
        Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << entry.road;
        Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), focus) << entry.road << ": the keyboard is back";
        EXPECT_EQ(Highlighted(), nullptr) << entry.road;
    }
    // F10 again leaves the bar, as a second lone Alt does.
    Key(Qt::Key_F10);
    Key(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    Key(Qt::Key_F10);
    Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("F1")) << "Return opens the highlighted menu";
    // Again one Escape for the menu and one for the bar, so that the test ends with no popup open.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
}
} // namespace
