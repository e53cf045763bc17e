#pragma once

#include "ui/ShortCut.h"

#include <QAction>
#include <QString>

#include <cstdint>
#include <functional>

// A command. Menu items, toolbar buttons and shortcuts trigger it; its handler gets the command itself as
// Sender, so that one handler can serve several commands and tell them apart by Tag. The caption is the
// QAction's text.
class TAction : public QAction {
public:
    explicit TAction(QObject* owner);

    std::int32_t Tag = 0;
    // The group the command belongs to, and its hint; the program shows neither.
    QString Category;
    QString Hint;
    // The command's icon in its list's image list; -1 for none. Only the toolbar shows it.
    int ImageIndex = -1;
    std::function<void(TAction* Sender)> OnExecute;

    TShortCut ShortCut() const { return shortCut_; }
    // Executes the command while its owner's window is active.
    void SetShortCut(TShortCut shortCut);

    // Executes the command. Called from a handler, an exception goes on to that handler's caller, as from any
    // other call; the file commands bring their own behaviour.
    virtual void Execute();

private:
    TShortCut shortCut_ = 0;
};
