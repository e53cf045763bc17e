// The main window's components as data: the command list, the menu bar, the context menu and the toolbar,
// one table each, built into widgets in that order.
#include "app/Unit1.h"

#include "ui/Action.h"
#include "ui/ActionManager.h"
#include "ui/FileActions.h"
#include "ui/ImageList.h"
#include "ui/Menus.h"
#include "ui/ToolBar.h"

#include <QMenuBar>

namespace {
using Handler = void (TMainForm::*)(TAction* Sender);

// Pairs a command's data with the member function that carries it out. Several entries may share
// one function; it then receives the TAction as Sender, and the last number of the description
// differs between them, such as 1, 2, 4 and 8 for the line widths.
struct Command {
    TActionDescription Description;
    // Null for a command that needs nothing from the window, as FileExit; CreateComponents then
    // registers it with an empty handler.
    Handler OnExecuteOrAccept;
};

// The one shortcut, 16463, is Ctrl+O.
const Command commands[] = {
    {{"FileOpen", TActionKind::FileOpen, "ファイル", "開く(&O)...", "開く|既存のファイルを開く", 0, 16463, 0},
     &TMainForm::FileOpenAccept},
    {{"FileSave", TActionKind::Action, "ファイル", "保存(&S)...", "", 1, 0, 0}, &TMainForm::FileSaveExecute},
    {{"FileSaveAs", TActionKind::FileSaveAs, "ファイル", "名前を付けて保存",
      "名前を付けて保存|現在のファイルに新しい名前をつけて保存", -1, 0, 0},
     &TMainForm::FileSaveAsAccept},
    {{"Clear", TActionKind::Action, "ファイル", "クリア(&C)", "", 3, 0, 0}, &TMainForm::ClearExecute},
    {{"Ellipse", TActionKind::Action, "ファイル", "楕円(&L)", "", 4, 0, 0}, &TMainForm::EllipseExecute},
    {{"FileExit", TActionKind::FileExit, "ファイル", "終了(&X)", "終了|アプリケーションを終了する", 43, 0, 0},
     nullptr},
    {{"Line1", TActionKind::Action, "線幅", "1ピクセル(&1)", "", 6, 0, 1}, &TMainForm::Line1Execute},
    {{"Line2", TActionKind::Action, "線幅", "2ピクセル(&2)", "", 7, 0, 2}, &TMainForm::Line1Execute},
    {{"Line4", TActionKind::Action, "線幅", "4ピクセル(&4)", "", 8, 0, 4}, &TMainForm::Line1Execute},
    {{"Line8", TActionKind::Action, "線幅", "8ピクセル(&8)", "", 9, 0, 8}, &TMainForm::Line1Execute},
    {{"ColorBlack", TActionKind::Action, "色", "黒", "", 11, 0, 0}, &TMainForm::ColorBlackExecute},
    {{"ColorRed", TActionKind::Action, "色", "赤", "", 12, 0, 1}, &TMainForm::ColorBlackExecute},
    {{"ColorGreen", TActionKind::Action, "色", "緑", "", 13, 0, 2}, &TMainForm::ColorBlackExecute},
    {{"ColorYellow", TActionKind::Action, "色", "黄", "", 14, 0, 3}, &TMainForm::ColorBlackExecute},
    {{"ColorBlue", TActionKind::Action, "色", "青", "", 15, 0, 4}, &TMainForm::ColorBlackExecute},
    {{"ColorMagenda", TActionKind::Action, "色", "マゼンタ", "", 16, 0, 5}, &TMainForm::ColorBlackExecute},
    {{"ColorCyan", TActionKind::Action, "色", "シアン", "", 17, 0, 6}, &TMainForm::ColorBlackExecute},
    {{"ColorWhite", TActionKind::Action, "色", "白", "", 18, 0, 7}, &TMainForm::ColorBlackExecute},
};

// Each row gives the item's own name and then the name of its command, which must be spelled
// exactly as in commands. Ellipse is in none of the menu bar's tables; it is offered by the
// context menu and the toolbar.
const TMenuItemDescription fileItems[] = {
    {"FileOpenMenu", "FileOpen"}, {"FileSaveMenu", "FileSave"}, {"FileSaveAsMenu", "FileSaveAs"},
    {"FileClearMenu", "Clear"},   {"FileExitMenu", "FileExit"},
};
const TMenuItemDescription lineWidthItems[] = {
    {"Line1Menu", "Line1"},
    {"Line2Menu", "Line2"},
    {"Line4Menu", "Line4"},
    {"Lin8Menu", "Line8"},
};
// In the order of the commands' last numbers, 0 for black to 7 for white.
const TMenuItemDescription colorItems[] = {
    {"ColorBlackMenu", "ColorBlack"}, {"colorRedMenu", "ColorRed"},
    {"ColorGreenMenu", "ColorGreen"}, {"ColorYellowMenu", "ColorYellow"},
    {"ColorBlueMenu", "ColorBlue"},   {"ColorMagendaMenu", "ColorMagenda"},
    {"ColorCyanMenu", "ColorCyan"},   {"ColorWhiteMenu", "ColorWhite"},
};
const TMenuDescription mainMenu[] = {
    {"F1", "ファイル(&F)", fileItems},
    {"LineWidthMenu", "線幅(&W)", lineWidthItems},
    {"ColorMenu", "色(&C)", colorItems},
};

// The two rows without a command, N1 and N10, part the line widths from the colours and the
// colours from Clear and Ellipse.
const TMenuItemDescription popupItems[] = {
    {"N111", "Line1"},     {"N221", "Line2"},    {"N481", "Line4"},      {"N881", "Line8"},
    {"N1", nullptr},       {"N2", "ColorBlack"}, {"N3", "ColorRed"},     {"N4", "ColorGreen"},
    {"N5", "ColorYellow"}, {"N6", "ColorBlue"},  {"N7", "ColorMagenda"}, {"N8", "ColorCyan"},
    {"N9", "ColorWhite"},  {"N10", nullptr},     {"C1", "Clear"},        {"L1", "Ellipse"},
};

constexpr auto kButton = TToolButtonStyle::Button;
constexpr auto kSeparator = TToolButtonStyle::Separator;

// The second field is the left position and the fourth a separator's width. Buttons advance by 23
// and separators by their width: ToolButton17 at 46 with width 27 puts ToolButton3 at 73, and the
// next button follows at 96. A row put in between therefore shifts the positions of all rows after
// it. ToolButton20 names no command and carries its own last two fields instead.
const TToolButtonDescription toolButtons[] = {
    {"ToolButton1", 0, kButton, 0, "FileOpen", "既存のファイルを開く"},
    {"ToolButton2", 23, kButton, 0, "FileSave", "ファイルに上書き保存"},
    {"ToolButton17", 46, kSeparator, 27},
    {"ToolButton3", 73, kButton, 0, "Clear", "ぜんぶ けす"},
    {"ToolButton20", 96, kButton, 0, nullptr, nullptr, 19, "からのボタン"},
    {"ToolButton19", 119, kButton, 0, "Ellipse", "つぎにひだりうえとみぎした2てんクリック"},
    {"ToolButton16", 142, kSeparator, 25},
    {"ToolButton4", 167, kButton, 0, "Line1", "ふとさ１"},
    {"ToolButton5", 190, kButton, 0, "Line2", "ふとさ２"},
    {"ToolButton6", 213, kButton, 0, "Line4", "ふとさ４"},
    {"ToolButton7", 236, kButton, 0, "Line8", "ふとさ８"},
    {"ToolButton18", 259, kSeparator, 20},
    {"ToolButton8", 279, kButton, 0, "ColorBlack", "くろ"},
    {"ToolButton9", 302, kButton, 0, "ColorRed", "あか"},
    {"ToolButton10", 325, kButton, 0, "ColorGreen", "みどり"},
    {"ToolButton11", 348, kButton, 0, "ColorYellow", "き"},
    {"ToolButton12", 371, kButton, 0, "ColorBlue", "あお"},
    {"ToolButton13", 394, kButton, 0, "ColorMagenda", "むらさき"},
    {"ToolButton14", 417, kButton, 0, "ColorCyan", "みずいろ"},
    {"ToolButton15", 440, kButton, 0, "ColorWhite", "しろ"},
};

// Covers the image numbers 0 to 18, the last being that of ColorWhite; a new icon file needs this
// count raised to be loaded.
constexpr int kIconCount = 19;
} // namespace

// The order matters: the menus and the toolbar refer to commands by name, so the command list must
// be filled before they are built.
void TMainForm::CreateComponents() {
    ImageList = new TImageList(QSize(16, 16), this);
    ImageList->setObjectName(QStringLiteral("ImageList"));
    // The number is padded to two digits, so index 3 loads :/icons/03.png and index 18 loads
    // :/icons/18.png. Going upwards keeps the icons in the order that the tables' image numbers
    // count on.
    for (int index = 0; index < kIconCount; ++index)
        ImageList->Add(QStringLiteral(":/icons/%1.png").arg(index, 2, 10, QLatin1Char('0')));

    ActionManager = new TActionManager(this);
    ActionManager->setObjectName(QStringLiteral("ActionManager"));
    ActionManager->Images = ImageList;
    for (const Command& command : commands) {
        // Starts empty on each round, so a command without a function cannot inherit the handler
        // of the one before it.
        TActionHandler handler;
        // Tested first because calling through a null member pointer is undefined. The lambda
        // copies the pointer but holds the window only by address, so it must not be called once
        // the window is gone.
        if (const Handler bound = command.OnExecuteOrAccept)
            handler = [this, bound](TAction* Sender) { (this->*bound)(Sender); };
        ActionManager->Add(command.Description, std::move(handler));
    }
    // The casts are unchecked: they hold only while the table gives these two names the kinds
    // FileOpen and FileSaveAs. Looked up after the loop, since the commands do not exist earlier.
    FileOpen = static_cast<TFileOpen*>(ActionManager->Find("FileOpen"));
    FileSave = ActionManager->Find("FileSave");
    FileSaveAs = static_cast<TFileSaveAs*>(ActionManager->Find("FileSaveAs"));

    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    BuildMainMenu(*menuBar(), mainMenu, *ActionManager);

    PopupActionBar = BuildPopupMenu(this, "PopupActionBar", popupItems, *ActionManager);
    // Both members now point to the same menu.
    PopupMenu = PopupActionBar;

    // The toolbar is not created here, so it must exist before this method is called.
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // The same list that the command list uses, so an image number means the same icon in both.
    ToolBar->Images = ImageList;
    ToolBar->AddButtons(toolButtons, *ActionManager);
}
