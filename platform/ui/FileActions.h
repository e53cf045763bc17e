#pragma once

#include "platform/ui/Action.h"
#include "platform/ui/FileDialogs.h"

#include <functional>
#include <memory>

class QWidget;

// The standard file commands: executed, each shows its dialog modally over the owner and, only when the user
// accepts it, calls OnAccept with the command as Sender; a cancel does nothing more.
class TFileOpen : public TAction {
public:
    explicit TFileOpen(QWidget* owner);

    const std::unique_ptr<TOpenDialog> Dialog;
    std::function<void(TAction* Sender)> OnAccept;

    void Execute() override;
};

class TFileSaveAs : public TAction {
public:
    explicit TFileSaveAs(QWidget* owner);

    const std::unique_ptr<TSaveDialog> Dialog;
    std::function<void(TAction* Sender)> OnAccept;

    void Execute() override;
};
