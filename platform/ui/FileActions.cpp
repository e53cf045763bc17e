/*
 * Gives each file command one dialog, built with the command and reused at every execution; an
 * unset OnAccept makes acceptance do nothing.
 */
#include "platform/ui/FileActions.h"

#include <QWidget>

TFileOpen::TFileOpen(QWidget* owner) : TAction(owner), Dialog(std::make_unique<TOpenDialog>(owner)) {}

void TFileOpen::Execute() {
    if (Dialog->Execute() && OnAccept)
        OnAccept(this);
}

TFileSaveAs::TFileSaveAs(QWidget* owner) : TAction(owner), Dialog(std::make_unique<TSaveDialog>(owner)) {}

void TFileSaveAs::Execute() {
    if (Dialog->Execute() && OnAccept)
        OnAccept(this);
}
