// The built command list, menus, context menu and toolbar, held against the window's tables.
#include "app/MainFormTables.h"
#include "app/Unit1.h"
#include "resources/IconCount.h"
#include "ui/Commands.h"
#include "ui/Menus.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <memory>
#include <string>
#include <vector>

namespace {
// A null pointer gives a null QString, which Qt compares equal to an empty one, so a table entry
// of either kind matches an expected "".
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A missing object reads "(none)", while an object without a name reads as an empty string, so the
// two cases fail with different messages. The toolbar test relies on "(none)" for the button that
// has no command.
std::string Name(const QObject* object) {
    return object ? object->objectName().toStdString() : "(none)";
}

// Plain stands for a command of none of the three special classes, not for a class of its own.
enum class Kind { Plain, Open, SaveAs, Exit };

// The casts look at the class the action was really built as. A further subclass of TAction would
// count as Plain until it gets a Kind and a cast here.
Kind KindOf(TAction* action) {
    if (qobject_cast<TFileOpen*>(action))
        return Kind::Open;
    if (qobject_cast<TFileSaveAs*>(action))
        return Kind::SaveAs;
    if (qobject_cast<TFileExit*>(action))
        return Kind::Exit;
    return Kind::Plain;
}

// The widgets are built in the constructor; the window need not be shown.
class CommandTables : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with a fresh window and
    // none sees another's changes. The widgets need the application object, which the global test
    // environment makes before the first fixture is built.
    std::unique_ptr<TMainForm> form = std::make_unique<TMainForm>();
};

// Position ties three lists together: row i here, action i of the window and entry i of kCommands.
// Moving a command in one of them fails the test even when its contents are unchanged.
TEST_F(CommandTables, CommandListHoldsEveryCommandInOrder) {
    const struct {
        const char* name;
        Kind kind;
        const char* category;
        const char* caption;
        const char* hint;
        // Both -1 (FileSaveAs) and 43 (FileExit) lie outside the image list's 0 to 18, so these
        // two commands have no picture; the image list test checks that both indexes give a null
        // icon.
        int imageIndex;
        // The pen width in pixels for the Line commands and 0 to 7 in table order for the colours.
        // The rest have 0, as ColorBlack does, so a tag alone does not identify a command.
        int tag;
    } expected[] = {
        {"FileOpen", Kind::Open, "ファイル", "開く(&O)...", "開く|既存のファイルを開く", 0, 0},
        {"FileSave", Kind::Plain, "ファイル", "保存(&S)...", "", 1, 0},
        {"FileSaveAs", Kind::SaveAs, "ファイル", "名前を付けて保存",
         "名前を付けて保存|現在のファイルに新しい名前をつけて保存", -1, 0},
        {"Clear", Kind::Plain, "ファイル", "クリア(&C)", "", 3, 0},
        {"Ellipse", Kind::Plain, "ファイル", "楕円(&L)", "", 4, 0},
        {"FileExit", Kind::Exit, "ファイル", "終了(&X)", "終了|アプリケーションを終了する", 43, 0},
        {"Line1", Kind::Plain, "線幅", "1ピクセル(&1)", "", 6, 1},
        {"Line2", Kind::Plain, "線幅", "2ピクセル(&2)", "", 7, 2},
        {"Line4", Kind::Plain, "線幅", "4ピクセル(&4)", "", 8, 4},
        {"Line8", Kind::Plain, "線幅", "8ピクセル(&8)", "", 9, 8},
        {"ColorBlack", Kind::Plain, "色", "黒", "", 11, 0},
        {"ColorRed", Kind::Plain, "色", "赤", "", 12, 1},
        {"ColorGreen", Kind::Plain, "色", "緑", "", 13, 2},
        {"ColorYellow", Kind::Plain, "色", "黄", "", 14, 3},
        {"ColorBlue", Kind::Plain, "色", "青", "", 15, 4},
        {"ColorMagenda", Kind::Plain, "色", "マゼンタ", "", 16, 5},
        {"ColorCyan", Kind::Plain, "色", "シアン", "", 17, 6},
        {"ColorWhite", Kind::Plain, "色", "白", "", 18, 7},
    };
    // The window keeps its file commands by name, whatever other commands of their kinds there are.
    EXPECT_EQ(Name(form->FileOpen), "FileOpen");
    EXPECT_EQ(Name(form->FileSave), "FileSave");
    EXPECT_EQ(Name(form->FileSaveAs), "FileSaveAs");
    const std::vector<TAction*>& actions = form->ActionManager->Actions();
    // Stops the test on a difference, since the loop below indexes the expected rows by the number
    // of actions and would read past their end.
    ASSERT_EQ(actions.size(), std::size(expected));
    // The program shows neither a command's category nor its hint: they stay in the table.
    ASSERT_EQ(std::size(kCommands), std::size(expected));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        TAction* action = actions[i];
        const auto& row = expected[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Name(action), row.name);
        EXPECT_EQ(KindOf(action), row.kind);
        EXPECT_EQ(Utf8(kCommands[i].Category), Utf8(row.category));
        EXPECT_EQ(action->text(), Utf8(row.caption));
        EXPECT_EQ(Utf8(kCommands[i].Hint), Utf8(row.hint));
        EXPECT_EQ(action->ImageIndex, row.imageIndex);
        EXPECT_EQ(action->Tag, row.tag);
        // Only the open command has a shortcut; no command is ever disabled, hidden or marked.
        const bool open = row.kind == Kind::Open;
        // ShortCut() and shortcut() differ only in case: the first is TAction's number, the second
        // QAction's key sequence. Both must mean Ctrl+O: 16463 is 16384 + 79, and 79 is the
        // character code of "O".
        EXPECT_EQ(action->ShortCut(), open ? 16463 : 0);
        EXPECT_EQ(action->shortcut(), open ? QKeySequence(Qt::CTRL | Qt::Key_O) : QKeySequence());
        EXPECT_TRUE(action->isEnabled());
        EXPECT_TRUE(action->isVisible());
        EXPECT_FALSE(action->isCheckable());
        EXPECT_TRUE(action->icon().isNull());
    }
}

// A menu's items in order as "item:command", a separator as "item:-", with the item's text after " = ".
std::vector<std::string> Items(const QMenu& menu) {
    // The expectations in this helper report a failure and go on, so the caller still gets the
    // full list to compare; the item's name in the message tells which one failed.
    std::vector<std::string> items;
    for (QAction* item : menu.actions()) {
        std::string text = Name(item) + ":";
        // An item that is neither a separator nor a TMenuItem keeps nothing after the colon, so it
        // cannot match an expected entry that names a command.
        if (item->isSeparator())
            text += "-";
        else if (auto* bound = qobject_cast<TMenuItem*>(item)) {
            text += Name(bound->Action);
            // Only the part before the first tab is the caption: "Save\tCtrl+S" would give "Save",
            // and a text without a tab is taken whole.
            EXPECT_EQ(item->text().section('\t', 0, 0), bound->Action->text()) << Name(item);
        }
        EXPECT_TRUE(item->icon().isNull()) << Name(item);
        EXPECT_FALSE(item->isCheckable()) << Name(item);
        items.push_back(text);
    }
    return items;
}

// Item names are compared letter for letter, so spellings such as "Lin8Menu" and "colorRedMenu"
// must stay the same here and in the window's tables.
TEST_F(CommandTables, MenuBarHoldsThreeMenusOfBoundItems) {
    const struct {
        const char* name;
        const char* caption;
        std::vector<std::string> items;
    } expected[] = {
        {"F1",
         "ファイル(&F)",
         {"FileOpenMenu:FileOpen", "FileSaveMenu:FileSave", "FileSaveAsMenu:FileSaveAs",
          "FileClearMenu:Clear", "FileExitMenu:FileExit"}},
        {"LineWidthMenu",
         "線幅(&W)",
         {"Line1Menu:Line1", "Line2Menu:Line2", "Line4Menu:Line4", "Lin8Menu:Line8"}},
        {"ColorMenu",
         "色(&C)",
         {"ColorBlackMenu:ColorBlack", "colorRedMenu:ColorRed", "ColorGreenMenu:ColorGreen",
          "ColorYellowMenu:ColorYellow", "ColorBlueMenu:ColorBlue", "ColorMagendaMenu:ColorMagenda",
          "ColorCyanMenu:ColorCyan", "ColorWhiteMenu:ColorWhite"}},
    };
    QMenuBar* bar = form->menuBar();
    EXPECT_EQ(Name(bar), "MainMenu");
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), std::ssize(expected));
    for (qsizetype i = 0; i < menus.size(); ++i) {
        // Null for a menu bar entry that opens no menu, hence the assertion before its name and
        // title are read.
        QMenu* menu = menus[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Name(menu), expected[i].name);
        EXPECT_EQ(menu->title(), Utf8(expected[i].caption));
        EXPECT_EQ(Items(*menu), expected[i].items);
    }
    // The open item shows its shortcut at the menu's right edge, and screen readers get the caption alone as
    // its name; the menus show no hints.
    const auto* open = form->findChild<QAction*>("FileOpenMenu");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), Utf8("開く(&O)..."));
    EXPECT_EQ(open->shortcut().toString(QKeySequence::NativeText), "Ctrl+O");
    QAccessibleInterface* fileMenu = QAccessible::queryAccessibleInterface(menus[0]->menu());
    ASSERT_NE(fileMenu, nullptr);
    ASSERT_GT(fileMenu->childCount(), 0);
    // The accessible name drops the mnemonic's ampersand but keeps its letter: "開く(&O)..." becomes
    // "開く(O)...".
    EXPECT_EQ(fileMenu->child(0)->text(QAccessible::Name), Utf8("開く(O)..."));
    EXPECT_EQ(fileMenu->child(0)->text(QAccessible::Accelerator), "Ctrl+O");
    for (const QMenu* menu : bar->findChildren<QMenu*>())
        EXPECT_FALSE(menu->toolTipsVisible());
}

TEST_F(CommandTables, ContextMenuHoldsWidthsColoursClearAndEllipse) {
    ASSERT_NE(form->PopupActionBar, nullptr);
    // Two members lead to one menu, so a change made through either shows in both.
    EXPECT_EQ(form->PopupMenu, form->PopupActionBar);
    EXPECT_EQ(Name(form->PopupActionBar), "PopupActionBar");
    // Sixteen entries: four widths, a separator, eight colours, a separator, then the two drawing
    // commands. The separators' own names, N1 and N10, are checked too.
    const std::vector<std::string> expected = {
        "N111:Line1",     "N221:Line2",    "N481:Line4",      "N881:Line8",
        "N1:-",           "N2:ColorBlack", "N3:ColorRed",     "N4:ColorGreen",
        "N5:ColorYellow", "N6:ColorBlue",  "N7:ColorMagenda", "N8:ColorCyan",
        "N9:ColorWhite",  "N10:-",         "C1:Clear",        "L1:Ellipse",
    };
    EXPECT_EQ(Items(*form->PopupActionBar), expected);
}

TEST_F(CommandTables, ToolbarPlacesItsButtonsAndSeparators) {
    // Separators have a width of their own; a button's icon is its command's, or the index given.
    const int button = 0;
    // Each left edge is the sum of the widths before it, a button being 23 wide: ToolButton17
    // starts at 2 * 23 = 46 and, 27 wide, puts ToolButton3 at 73. A changed width or an added
    // button therefore shifts every row after it.
    const struct {
        const char* name;
        int left;
        int separatorWidth;
        const char* command = nullptr;
        const char* toolTip = nullptr;
        int imageIndex = -1;
    } expected[] = {
        {"ToolButton1", 0, button, "FileOpen", "既存のファイルを開く (Ctrl+O)", 0},
        {"ToolButton2", 23, button, "FileSave", "ファイルに上書き保存", 1},
        {"ToolButton17", 46, 27},
        {"ToolButton3", 73, button, "Clear", "ぜんぶ けす", 3},
        {"ToolButton20", 96, button, nullptr, "", kNoIcon},
        {"ToolButton19", 119, button, "Ellipse", "つぎにひだりうえとみぎした2てんクリック", 4},
        {"ToolButton16", 142, 25},
        {"ToolButton4", 167, button, "Line1", "ふとさ１", 6},
        {"ToolButton5", 190, button, "Line2", "ふとさ２", 7},
        {"ToolButton6", 213, button, "Line4", "ふとさ４", 8},
        {"ToolButton7", 236, button, "Line8", "ふとさ８", 9},
        {"ToolButton18", 259, 20},
        {"ToolButton8", 279, button, "ColorBlack", "くろ", 11},
        {"ToolButton9", 302, button, "ColorRed", "あか", 12},
        {"ToolButton10", 325, button, "ColorGreen", "みどり", 13},
        {"ToolButton11", 348, button, "ColorYellow", "き", 14},
        {"ToolButton12", 371, button, "ColorBlue", "あお", 15},
        {"ToolButton13", 394, button, "ColorMagenda", "むらさき", 16},
        {"ToolButton14", 417, button, "ColorCyan", "みずいろ", 17},
        {"ToolButton15", 440, button, "ColorWhite", "しろ", 18},
    };
    EXPECT_EQ(Name(form->ToolBar), "ToolBar");
    // Direct children only, so that widgets nested inside a button or separator are not counted.
    // They come in the order of the toolbar's child list, which must be the order of the rows.
    const QList<QWidget*> placed = form->ToolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(placed.size(), std::ssize(expected));
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const auto& row = expected[i];
        SCOPED_TRACE(row.name);
        QWidget* widget = placed[i];
        EXPECT_EQ(Name(widget), row.name);
        // A width other than 0 marks a separator row. Its command, tooltip and image index keep
        // their defaults and are never read, because the loop goes on to the next row.
        if (row.separatorWidth != button) {
            EXPECT_NE(qobject_cast<ToolSeparator*>(widget), nullptr);
            EXPECT_EQ(widget->geometry(), QRect(row.left, 0, row.separatorWidth, 22));
            EXPECT_TRUE(widget->toolTip().isEmpty());
            continue;
        }
        auto* toolButton = qobject_cast<TToolButton*>(widget);
        ASSERT_NE(toolButton, nullptr);
        EXPECT_EQ(toolButton->geometry(), QRect(row.left, 0, 23, 22));
        EXPECT_EQ(Name(toolButton->Action), row.command ? row.command : "(none)");
        EXPECT_EQ(toolButton->toolTip(), Utf8(row.toolTip));
        // Screen readers read the hint without the shortcut; the empty button says what it is.
        const QString accessibleName =
            QAccessible::queryAccessibleInterface(toolButton)->text(QAccessible::Name);
        // With a command the name is the tooltip less its " (Ctrl+O)"; a tooltip without that
        // ending is expected unchanged.
        if (!row.command)
            EXPECT_EQ(accessibleName, Utf8("からのボタン"));
        else
            EXPECT_EQ(accessibleName, Utf8(row.toolTip).remove(QStringLiteral(" (Ctrl+O)")));
        EXPECT_TRUE(toolButton->autoRaise());
        EXPECT_EQ(toolButton->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_FALSE(toolButton->isCheckable());
        EXPECT_EQ(toolButton->iconSize(), QSize(16, 16));
        const QIcon icon = form->ImageList->Icon(row.imageIndex, 16);
        // Catches a button that lacks its picture or has one it should not; the pixels are
        // compared only where there is a picture.
        EXPECT_EQ(toolButton->icon().isNull(), icon.isNull());
        if (!icon.isNull()) {
            // QIcon has no equality operator, so both icons are drawn at 16 pixels and compared as
            // images.
            EXPECT_TRUE(SameImage(toolButton->icon().pixmap(16).toImage(), icon.pixmap(16).toImage()));
        }
    }
}

TEST_F(CommandTables, ImageListHoldsNineteenIconsAndNothingBeyond) {
    TImageList& images = *form->ImageList;
    EXPECT_EQ(Name(&images), "ImageList");
    ASSERT_EQ(images.Count(), 19);
    // The count the tables' icon indexes are checked against while compiling.
    EXPECT_EQ(images.Count(), kIconCount);
    for (int index = 0; index < images.Count(); ++index) {
        // The index is padded to two digits, so icon 3 is compared with ":/icons/16/03.png".
        const QImage expected(QStringLiteral(":/icons/16/%1.png").arg(index, 2, 10, QLatin1Char('0')));
        EXPECT_TRUE(SameImage(images.Icon(index, 16).pixmap(16).toImage(), expected)) << index;
    }
    // One below the range, the first index past its end, and the one that FileExit carries.
    for (const int outside : {-1, 19, 43})
        EXPECT_TRUE(images.Icon(outside, 16).isNull()) << outside;
}

TEST_F(CommandTables, ProgramIconAtEveryDesktopSize) {
    // A widget without an icon of its own returns the application's, so the window passes whether
    // it sets one or inherits it. Sizes beyond the five are allowed.
    for (const QIcon& icon : {QApplication::windowIcon(), form->windowIcon()}) {
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 32, 48, 64, 128})
            EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
}
} // namespace
