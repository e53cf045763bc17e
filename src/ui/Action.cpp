#include "ui/Action.h"

#include "ui/Application.h"

TAction::TAction(QObject* owner) : QAction(owner) {
    // Triggered from a menu, a button or a shortcut, the command runs as a handler of its own.
    connect(this, &QAction::triggered, this, [this] { RunHandler([this] { Execute(); }); });
}

void TAction::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    setShortcut(ShortCutToKeySequence(shortCut));
}

void TAction::Execute() {
    if (OnExecute)
        OnExecute(this);
}
