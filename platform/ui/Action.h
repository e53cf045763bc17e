#pragma once

#include <QAction>

#include <cstdint>
#include <functional>

// A command. Menu items, toolbar buttons and shortcuts trigger it; its handler gets the command itself as
// Sender, so that one handler can serve several commands and tell them apart by Tag.
class TAction : public QAction {
public:
    explicit TAction(QObject* owner);

    std::int32_t Tag = 0;
    std::function<void(TAction* Sender)> OnExecute;

    // Executes the command. Called from a handler, an exception goes on to that handler's caller, as from any
    // other call; the file commands bring their own behaviour.
    virtual void Execute();
};
