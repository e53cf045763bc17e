#pragma once

#include "ui/FileDialog.h"

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// A key combination as a 16-bit value: the key's virtual-key code in the low byte, 0x2000 for Shift, 0x4000
// for Ctrl and 0x8000 for Alt; 0 for none.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// The keys a shortcut can name here are letters and digits, whose virtual-key codes are their upper-case
// characters.
constexpr bool IsShortCutKey(char key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// Ctrl with a key, as a table writes it: a key that no shortcut can name does not compile.
consteval TShortCut Ctrl(char key) {
    if (!IsShortCutKey(key))
        throw "a shortcut names a letter or a digit";
    return static_cast<TShortCut>(scCtrl | key);
}

// The key sequence Qt knows the shortcut by; a key that no shortcut can name gives none.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);

// The shortcut's text as menus and tooltips show it: "Shift+", "Ctrl+", "Alt+" for those held, in this
// order, then the key's character ("Ctrl+O"); empty for no shortcut.
QString ShortCutToText(TShortCut shortCut);

// An image index that shows no icon: an image list has none before its first.
inline constexpr int kNoIcon = -1;

// A command. Menu items, toolbar buttons and shortcuts trigger it; its handler gets the command itself as
// Sender, so that one handler can serve several commands and tell them apart by Tag. The caption is the
// QAction's text.
class TAction : public QAction {
    Q_OBJECT

public:
    explicit TAction(QObject* owner);

    std::int32_t Tag = 0;
    // The command's icon in the window's image list. Only the toolbar shows it.
    int ImageIndex = kNoIcon;
    std::function<void(TAction* Sender)> OnExecute;

    TShortCut ShortCut() const { return shortCut_; }
    // Executes the command while its owner's window is active.
    void SetShortCut(TShortCut shortCut);

    // Executes the command. Called from a handler, an exception goes on to that handler's caller, as from any
    // other call; the standard commands bring their own behaviour.
    virtual void Execute();

protected:
    // The shortcut's key executes the command, whichever of the command and the menu items showing its key
    // Qt hands it to.
    bool event(QEvent* event) override;

private:
    TShortCut shortCut_ = 0;
};

// The dialogs of the open and save-as commands: Qt's own file dialog, modal over its owner, listing all
// files, asking nothing beyond the name (no overwrite question, no check that the file exists) and adding no
// extension.
class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(QWidget* owner);
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(QWidget* owner);
};

// A standard file command: executed, it shows its dialog modally over the owner and, only when the user
// accepts it, calls OnAccept with the command as Sender; a cancel does nothing more.
class FileCommand : public TAction {
public:
    const std::unique_ptr<TFileDialog> Dialog;
    std::function<void(TAction* Sender)> OnAccept;

    void Execute() override;

protected:
    FileCommand(QWidget* owner, std::unique_ptr<TFileDialog> dialog);
};

class TFileOpen : public FileCommand {
    Q_OBJECT

public:
    explicit TFileOpen(QWidget* owner);
};

class TFileSaveAs : public FileCommand {
    Q_OBJECT

public:
    explicit TFileSaveAs(QWidget* owner);
};

// The standard exit command: closes the window that owns it, the main window, and so ends the program.
class TFileExit : public TAction {
    Q_OBJECT

public:
    explicit TFileExit(QWidget* owner);

    void Execute() override;

private:
    QWidget* owner_;
};

// What a command shows and carries.
struct ActionDescription {
    const char* Name;
    const char* Caption; // "&" marks the accelerator
    int ImageIndex = kNoIcon;
    TShortCut ShortCut = 0;
    std::int32_t Tag = 0;
};

// The window's commands, in the order they were added. They belong to the window and execute their
// shortcuts while it is active.
class TActionManager : public QObject {
public:
    explicit TActionManager(QWidget* owner);

    // Adds a command of the given class (TAction or one of the standard commands) at the end of the list.
    template <class Command> Command* Add(const ActionDescription& description) {
        auto* command = new Command(owner_);
        Adopt(*command, description);
        return command;
    }
    const std::vector<TAction*>& Actions() const { return actions_; }

private:
    void Adopt(TAction& action, const ActionDescription& description);

    QWidget* owner_;
    std::vector<TAction*> actions_;
};
