#pragma once

#include "ui/Action.h"

class QWidget;

// The standard exit command: closes the window that owns it, the main window, and so ends the program.
class TFileExit : public TAction {
public:
    explicit TFileExit(QWidget* owner);

    void Execute() override;

private:
    QWidget* owner_;
};
