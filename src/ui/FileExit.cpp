/*
 * Closes the top-level window containing the owner, whose close event can refuse.
 */
#include "ui/FileExit.h"

#include <QWidget>

TFileExit::TFileExit(QWidget* owner) : TAction(owner), owner_(owner) {}

void TFileExit::Execute() {
    owner_->window()->close();
}
