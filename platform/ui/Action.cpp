#include "platform/ui/Action.h"

#include "platform/ui/Application.h"

TAction::TAction(QObject* owner) : QAction(owner) {
    // Triggered from a menu, a button or a shortcut, the command runs as a handler of its own.
    connect(this, &QAction::triggered, this, [this] { RunHandler([this] { Execute(); }); });
}

void TAction::Execute() {
    if (OnExecute)
        OnExecute(this);
}
