#include "ui/ToolBar.h"

#include "ui/Action.h"
#include "ui/ActionManager.h"
#include "ui/ImageList.h"
#include "ui/ToolButton.h"

void TToolBar::AddButtons(std::span<const TToolButtonDescription> buttons, const TActionManager& actions) {
    for (const TToolButtonDescription& description : buttons) {
        QWidget* placed = nullptr;
        if (description.Style == TToolButtonStyle::Separator) {
            placed = new TToolSeparator(this);
            placed->setGeometry(description.Left, 0, description.Width, ButtonHeight);
        } else {
            TAction* action = description.Action ? actions.Find(description.Action) : nullptr;
            auto* button = new TToolButton(action, this);
            button->setIconSize(Images->Size());
            button->setIcon(Images->Icon(action ? action->ImageIndex : description.ImageIndex));
            if (description.Hint) {
                button->setToolTip(
                    ToolTipText(QString::fromUtf8(description.Hint), action ? action->ShortCut() : 0));
                toolTips_.Add(button);
            }
            // An icon has no text to read out: screen readers say the hint, without the shortcut.
            button->setAccessibleName(description.Hint ? ToolTipText(QString::fromUtf8(description.Hint), 0)
                                                       : QString::fromUtf8(description.AccessibleName));
            button->setGeometry(description.Left, 0, ButtonWidth, ButtonHeight);
            placed = button;
        }
        placed->setObjectName(QString::fromUtf8(description.Name));
    }
}
