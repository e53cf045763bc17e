/*
 * Runs file commands through one shared Execute, which asks the subclass for its dialog.
 */
#include "ui/FileActions.h"

#include <QWidget>

void TFileCommand::Execute() {
    // The dialog opens even when OnAccept is unset.
    if (CommandDialog().Execute() && OnAccept)
        OnAccept(this);
}

TFileOpen::TFileOpen(QWidget* owner) : TFileCommand(owner), Dialog(std::make_unique<TOpenDialog>(owner)) {}

TFileSaveAs::TFileSaveAs(QWidget* owner) : TFileCommand(owner), Dialog(std::make_unique<TSaveDialog>(owner)) {}
