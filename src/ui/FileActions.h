#pragma once

#include "ui/Action.h"
#include "ui/FileDialogs.h"

#include <functional>
#include <memory>

class QWidget;

// A standard file command: executed, it shows its dialog modally over the owner and, only when the user
// accepts it, calls OnAccept with the command as Sender; a cancel does nothing more.
class TFileCommand : public TAction {
public:
    std::function<void(TAction* Sender)> OnAccept;

    void Execute() override;

protected:
    using TAction::TAction;
    virtual TFileDialog& CommandDialog() = 0;
};

class TFileOpen : public TFileCommand {
public:
    explicit TFileOpen(QWidget* owner);

    const std::unique_ptr<TOpenDialog> Dialog;

protected:
    TFileDialog& CommandDialog() override { return *Dialog; }
};

class TFileSaveAs : public TFileCommand {
public:
    explicit TFileSaveAs(QWidget* owner);

    const std::unique_ptr<TSaveDialog> Dialog;

protected:
    TFileDialog& CommandDialog() override { return *Dialog; }
};
