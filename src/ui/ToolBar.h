#pragma once

#include "ui/ToolTips.h"

#include <QWidget>

#include <span>

class TActionManager;
class TImageList;

enum class TToolButtonStyle { Button, Separator };

// One place on the toolbar: a button bound to the command named (or to none), or a separator gap.
struct TToolButtonDescription {
    const char* Name;
    int Left;
    TToolButtonStyle Style;
    int Width = 0; // separators only; buttons take the toolbar's button width
    const char* Action = nullptr;
    const char* Hint = nullptr; // the button's own tooltip text, used instead of the command's hint
    int ImageIndex = -1;        // for a button without a command; one with a command shows the command's icon
    const char* AccessibleName = nullptr; // what screen readers call a button without a hint
};

// The toolbar strip at the top of the client area; its buttons stand at fixed positions in it, at its top.
class TToolBar : public QWidget {
public:
    using QWidget::QWidget;

    TImageList* Images = nullptr;
    int ButtonWidth = 23;
    int ButtonHeight = 22;

    void AddButtons(std::span<const TToolButtonDescription> buttons, const TActionManager& actions);

private:
    // The buttons with a hint show it as their tip.
    TToolTips toolTips_;
};
