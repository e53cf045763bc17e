// The main window's components as data: the command list, the menu bar, the context menu and the toolbar,
// one table each, built into widgets in that order. Every command a menu, the toolbar or the window names is
// looked up while compiling, so a misspelt name does not build; and what the tables say is checked while
// compiling against each other, against the pen colours and against the icons there are.
#pragma once

#include "app/Unit1.h"
#include "drawing/PenColors.h"
#include "resources/IconCount.h"
#include "ui/Commands.h"
#include "ui/Menus.h"
#include "ui/ToolBar.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

// Which class a command is: a plain one whose behaviour is its handler, or one of the standard commands that
// bring their own.
enum class CommandKind { Action, FileOpen, FileSaveAs, FileExit };

// TMainForm::CreateComponents walks these entries once and makes one action from each. Members
// left out of an entry keep the defaults below, so a plain command needs just its name, category,
// caption and handler.
struct CommandDescription {
    using Handler = void (TMainForm::*)(TAction* Sender);

    // The key CommandIndex searches for, also handed to the action as its name. It has to be
    // unique: the search stops at the first match, so menus and buttons could not reach a second
    // entry of the same name.
    const char* Name;
    // Chooses the branch in CreateComponents, and with it the class of the action and where the
    // handler is attached.
    CommandKind Kind = CommandKind::Action;
    const char* Category;  // the program shows neither the category nor the command's hint
    const char* Caption;   // "&" marks the accelerator
    const char* Hint = ""; // short part, "|", long part
    int ImageIndex = kNoIcon;
    // Zero stands for no shortcut, as in every entry here but FileOpen.
    TShortCut ShortCut = 0;
    // Lets several commands share one handler, which reads the number from its Sender. The meaning
    // belongs to the handler: 4 is a pen width for Line1Execute and a colour number for
    // ColorBlackExecute.
    std::int32_t Tag = 0;
    // OnExecute of a plain command, OnAccept of a file command; the exit command takes none.
    Handler OnExecute = nullptr;
};

// The actions are added in this order, so a command's position here is also its position in
// ActionManager->Actions(), and the menu and toolbar tables store that position. Entries may be
// moved or inserted freely as long as the other tables go through CommandIndex, which works the
// positions out again at the next build. The four line commands share Line1Execute and the eight
// colour commands share ColorBlackExecute; they differ in their Tag.
inline constexpr CommandDescription kCommands[] = {
    {.Name = "FileOpen",
     .Kind = CommandKind::FileOpen,
     .Category = "ファイル",
     .Caption = "開く(&O)...",
     .Hint = "開く|既存のファイルを開く",
     .ImageIndex = 0,
     .ShortCut = Ctrl('O'),
     .OnExecute = &TMainForm::FileOpenAccept},
    {.Name = "FileSave",
     .Category = "ファイル",
     .Caption = "保存(&S)...",
     .ImageIndex = 1,
     .OnExecute = &TMainForm::FileSaveExecute},
    {.Name = "FileSaveAs",
     .Kind = CommandKind::FileSaveAs,
     .Category = "ファイル",
     .Caption = "名前を付けて保存",
     .Hint = "名前を付けて保存|現在のファイルに新しい名前をつけて保存",
     .OnExecute = &TMainForm::FileSaveAsAccept},
    {.Name = "Clear",
     .Category = "ファイル",
     .Caption = "クリア(&C)",
     .ImageIndex = 3,
     .OnExecute = &TMainForm::ClearExecute},
    {.Name = "Ellipse",
     .Category = "ファイル",
     .Caption = "楕円(&L)",
     .ImageIndex = 4,
     .OnExecute = &TMainForm::EllipseExecute},
    {.Name = "FileExit",
     .Kind = CommandKind::FileExit,
     .Category = "ファイル",
     .Caption = "終了(&X)",
     .Hint = "終了|アプリケーションを終了する",
     .ImageIndex = 43},
    {.Name = "Line1",
     .Category = "線幅",
     .Caption = "1ピクセル(&1)",
     .ImageIndex = 6,
     .Tag = 1,
     .OnExecute = &TMainForm::Line1Execute},
    {.Name = "Line2",
     .Category = "線幅",
     .Caption = "2ピクセル(&2)",
     .ImageIndex = 7,
     .Tag = 2,
     .OnExecute = &TMainForm::Line1Execute},
    {.Name = "Line4",
     .Category = "線幅",
     .Caption = "4ピクセル(&4)",
     .ImageIndex = 8,
     .Tag = 4,
     .OnExecute = &TMainForm::Line1Execute},
    {.Name = "Line8",
     .Category = "線幅",
     .Caption = "8ピクセル(&8)",
     .ImageIndex = 9,
     .Tag = 8,
     .OnExecute = &TMainForm::Line1Execute},
    {.Name = "ColorBlack",
     .Category = "色",
     .Caption = "黒",
     .ImageIndex = 11,
     .Tag = 0,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorRed",
     .Category = "色",
     .Caption = "赤",
     .ImageIndex = 12,
     .Tag = 1,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorGreen",
     .Category = "色",
     .Caption = "緑",
     .ImageIndex = 13,
     .Tag = 2,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorYellow",
     .Category = "色",
     .Caption = "黄",
     .ImageIndex = 14,
     .Tag = 3,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorBlue",
     .Category = "色",
     .Caption = "青",
     .ImageIndex = 15,
     .Tag = 4,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorMagenda",
     .Category = "色",
     .Caption = "マゼンタ",
     .ImageIndex = 16,
     .Tag = 5,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorCyan",
     .Category = "色",
     .Caption = "シアン",
     .ImageIndex = 17,
     .Tag = 6,
     .OnExecute = &TMainForm::ColorBlackExecute},
    {.Name = "ColorWhite",
     .Category = "色",
     .Caption = "白",
     .ImageIndex = 18,
     .Tag = 7,
     .OnExecute = &TMainForm::ColorBlackExecute},
};

// The index of the command of that name in the command list; a name that is not there does not compile.
consteval int CommandIndex(std::string_view name) {
    // Comparing with a string_view compares the characters, where two plain pointers would compare
    // addresses. CommandIndex("Clear") passes FileOpen, FileSave and FileSaveAs at 0 to 2 and
    // returns 3.
    for (std::size_t index = 0; index < std::size(kCommands); ++index)
        if (kCommands[index].Name == name)
            return static_cast<int>(index);
    // Nothing is thrown at run time: a consteval call that reaches a throw is not a constant
    // expression, and the compiler rejects it.
    throw "no command of that name";
}

// Ctrl+O is the value 16463, the one the window's design gives.
static_assert(kCommands[CommandIndex("FileOpen")].ShortCut == 16463);

// The index of the command of that name, which must be of that kind: the window keeps the file commands at
// hand by name (TMainForm::FileOpen ...), whatever other commands of their kinds there are.
consteval int CommandIndex(std::string_view name, CommandKind kind) {
    if (kCommands[CommandIndex(name)].Kind != kind)
        throw "the command of that name is not of that kind";
    return CommandIndex(name);
}

template <auto> struct ConstantOf {};

// For each command, whether the handler is its handler (nullptr: whether it has none). The handlers are
// compared as template arguments: GCC's -fsanitize=null makes no comparison of member pointers a constant
// expression.
template <CommandDescription::Handler handler, std::size_t... index>
consteval std::array<bool, sizeof...(index)> ServedBy(std::index_sequence<index...>) {
    return {std::is_same_v<ConstantOf<kCommands[index].OnExecute>, ConstantOf<handler>>...};
}
template <CommandDescription::Handler handler>
inline constexpr auto kServedBy = ServedBy<handler>(std::make_index_sequence<std::size(kCommands)>());

// Every command does something: a plain or a file command has a handler, and the exit command, whose
// behaviour is its own, none. The accept handlers read the dialog of the command they are named for, so each
// serves that command alone.
consteval bool EveryCommandHasItsHandler() {
    for (std::size_t index = 0; index < std::size(kCommands); ++index) {
        const CommandDescription& command = kCommands[index];
        if ((command.Kind == CommandKind::FileExit) != kServedBy<nullptr>[index])
            throw "a command without a handler does nothing, and the exit command takes none";
        if (kServedBy<&TMainForm::FileOpenAccept>[index] && command.Name != std::string_view("FileOpen"))
            throw "FileOpenAccept reads FileOpen's dialog: it serves FileOpen alone";
        if (kServedBy<&TMainForm::FileSaveAsAccept>[index] && command.Name != std::string_view("FileSaveAs"))
            throw "FileSaveAsAccept reads FileSaveAs's dialog: it serves FileSaveAs alone";
    }
    return true;
}
static_assert(EveryCommandHasItsHandler());

// The colour commands, those that ColorBlackExecute serves, and the pen colours are one set: each command's
// Tag is the index of a colour in kPenColors (src/drawing/PenColors.h), and each colour has one command.
consteval bool EveryPenColourHasOneCommand() {
    std::array<int, kPenColors.size()> commands{};
    for (std::size_t index = 0; index < std::size(kCommands); ++index)
        if (kServedBy<&TMainForm::ColorBlackExecute>[index]) {
            const std::int32_t tag = kCommands[index].Tag;
            if (tag < 0 || tag >= static_cast<std::int32_t>(kPenColors.size()))
                throw "a colour command's Tag has no colour in kPenColors";
            ++commands[static_cast<std::size_t>(tag)];
        }
    for (const int count : commands)
        if (count != 1)
            throw "a colour of kPenColors has no colour command, or more than one";
    return true;
}
static_assert(EveryPenColourHasOneCommand());

// Whether an image index names one of the icons in resources/icons.
constexpr bool IsAnIcon(int imageIndex) {
    return imageIndex >= 0 && imageIndex < kIconCount;
}

// The order here is the menu's own and need not follow the command list. Ellipse is left out
// although it shares the category of these commands; it is offered by the context menu and the
// toolbar. The three item tables must stand before kMainMenu, which refers to them.
inline constexpr MenuItemDescription kFileItems[] = {
    {.Name = "FileOpenMenu", .Action = CommandIndex("FileOpen")},
    {.Name = "FileSaveMenu", .Action = CommandIndex("FileSave")},
    {.Name = "FileSaveAsMenu", .Action = CommandIndex("FileSaveAs")},
    {.Name = "FileClearMenu", .Action = CommandIndex("Clear")},
    {.Name = "FileExitMenu", .Action = CommandIndex("FileExit")},
};
// The argument of CommandIndex is checked while compiling; the item's own name is not compared
// with anything here, so changing it does not change which command the item runs.
inline constexpr MenuItemDescription kLineWidthItems[] = {
    {.Name = "Line1Menu", .Action = CommandIndex("Line1")},
    {.Name = "Line2Menu", .Action = CommandIndex("Line2")},
    {.Name = "Line4Menu", .Action = CommandIndex("Line4")},
    {.Name = "Lin8Menu", .Action = CommandIndex("Line8")},
};
// The items follow the Tag order, 0 for black to 7 for white. For blue, CommandIndex gives 14, the
// action at that position has Tag 4, and ColorBlackExecute looks up the pen colour for 4.
inline constexpr MenuItemDescription kColorItems[] = {
    {.Name = "ColorBlackMenu", .Action = CommandIndex("ColorBlack")},
    {.Name = "colorRedMenu", .Action = CommandIndex("ColorRed")},
    {.Name = "ColorGreenMenu", .Action = CommandIndex("ColorGreen")},
    {.Name = "ColorYellowMenu", .Action = CommandIndex("ColorYellow")},
    {.Name = "ColorBlueMenu", .Action = CommandIndex("ColorBlue")},
    {.Name = "ColorMagendaMenu", .Action = CommandIndex("ColorMagenda")},
    {.Name = "ColorCyanMenu", .Action = CommandIndex("ColorCyan")},
    {.Name = "ColorWhiteMenu", .Action = CommandIndex("ColorWhite")},
};
// The pull-down menus in the order they are handed to BuildMainMenu. A caption is given here for
// each menu, while the items inside name a command and carry no caption of their own in these
// tables.
inline constexpr MenuDescription kMainMenu[] = {
    {.Name = "F1", .Caption = "ファイル(&F)", .Items = kFileItems},
    {.Name = "LineWidthMenu", .Caption = "線幅(&W)", .Items = kLineWidthItems},
    {.Name = "ColorMenu", .Caption = "色(&C)", .Items = kColorItems},
};

// Line widths, colours and the two picture commands, with the entries that have no Action, N1 and
// N10, between the groups. An index used in several tables leads to the same action object:
// position 6 is behind Line1Menu, N111 and ToolButton4, so its Tag and handler are set in one
// place. The file commands other than Clear are not offered here.
inline constexpr MenuItemDescription kPopupItems[] = {
    {.Name = "N111", .Action = CommandIndex("Line1")},
    {.Name = "N221", .Action = CommandIndex("Line2")},
    {.Name = "N481", .Action = CommandIndex("Line4")},
    {.Name = "N881", .Action = CommandIndex("Line8")},
    {.Name = "N1"},
    {.Name = "N2", .Action = CommandIndex("ColorBlack")},
    {.Name = "N3", .Action = CommandIndex("ColorRed")},
    {.Name = "N4", .Action = CommandIndex("ColorGreen")},
    {.Name = "N5", .Action = CommandIndex("ColorYellow")},
    {.Name = "N6", .Action = CommandIndex("ColorBlue")},
    {.Name = "N7", .Action = CommandIndex("ColorMagenda")},
    {.Name = "N8", .Action = CommandIndex("ColorCyan")},
    {.Name = "N9", .Action = CommandIndex("ColorWhite")},
    {.Name = "N10"},
    {.Name = "C1", .Action = CommandIndex("Clear")},
    {.Name = "L1", .Action = CommandIndex("Ellipse")},
};

// The buttons in strip order, with separators of different widths between the groups. Hints are
// written for the buttons themselves and are independent of the Hint in the command list.
// ToolButton20 has neither a command nor an icon, which is why it brings its own accessible name.
// FileSaveAs and FileExit have no button, so the File menu is their place among these tables.
inline constexpr ToolButtonDescription kToolButtons[] = {
    {.Name = "ToolButton1", .Action = CommandIndex("FileOpen"), .Hint = "既存のファイルを開く"},
    {.Name = "ToolButton2", .Action = CommandIndex("FileSave"), .Hint = "ファイルに上書き保存"},
    {.Name = "ToolButton17", .Style = TToolButtonStyle::Separator, .Width = 27},
    {.Name = "ToolButton3", .Action = CommandIndex("Clear"), .Hint = "ぜんぶ けす"},
    {.Name = "ToolButton20", .ImageIndex = kNoIcon, .AccessibleName = "からのボタン"},
    {.Name = "ToolButton19",
     .Action = CommandIndex("Ellipse"),
     .Hint = "つぎにひだりうえとみぎした2てんクリック"},
    {.Name = "ToolButton16", .Style = TToolButtonStyle::Separator, .Width = 25},
    {.Name = "ToolButton4", .Action = CommandIndex("Line1"), .Hint = "ふとさ１"},
    {.Name = "ToolButton5", .Action = CommandIndex("Line2"), .Hint = "ふとさ２"},
    {.Name = "ToolButton6", .Action = CommandIndex("Line4"), .Hint = "ふとさ４"},
    {.Name = "ToolButton7", .Action = CommandIndex("Line8"), .Hint = "ふとさ８"},
    {.Name = "ToolButton18", .Style = TToolButtonStyle::Separator, .Width = 20},
    {.Name = "ToolButton8", .Action = CommandIndex("ColorBlack"), .Hint = "くろ"},
    {.Name = "ToolButton9", .Action = CommandIndex("ColorRed"), .Hint = "あか"},
    {.Name = "ToolButton10", .Action = CommandIndex("ColorGreen"), .Hint = "みどり"},
    {.Name = "ToolButton11", .Action = CommandIndex("ColorYellow"), .Hint = "き"},
    {.Name = "ToolButton12", .Action = CommandIndex("ColorBlue"), .Hint = "あお"},
    {.Name = "ToolButton13", .Action = CommandIndex("ColorMagenda"), .Hint = "むらさき"},
    {.Name = "ToolButton14", .Action = CommandIndex("ColorCyan"), .Hint = "みずいろ"},
    {.Name = "ToolButton15", .Action = CommandIndex("ColorWhite"), .Hint = "しろ"},
};

// Every icon index is an icon there is, or none: a command's, and a button's own. Beyond the icons lies only
// the exit command's index, as the window's design gives it; that command has no button, so nothing shows it.
// A button with a command shows that command's icon, so the command has one.
consteval bool EveryIconIsOneThereIs() {
    for (const CommandDescription& command : kCommands) {
        const bool isTheExitsIndex = command.Name == std::string_view("FileExit") && command.ImageIndex == 43;
        if (command.ImageIndex != kNoIcon && !isTheExitsIndex && !IsAnIcon(command.ImageIndex))
            throw "a command's ImageIndex is not one of the icons in resources/icons";
    }
    for (const ToolButtonDescription& button : kToolButtons) {
        if (button.Action != ToolButtonDescription::NoAction &&
            !IsAnIcon(kCommands[button.Action].ImageIndex))
            throw "a toolbar button's command has no icon to show";
        if (button.ImageIndex != kNoIcon && !IsAnIcon(button.ImageIndex))
            throw "a toolbar button's ImageIndex is not one of the icons in resources/icons";
    }
    return true;
}
static_assert(EveryIconIsOneThereIs());
