#include "ui/Menus.h"

#include "ui/Action.h"
#include "ui/ActionManager.h"

#include <QMenu>
#include <QMenuBar>

namespace {
void AddItems(QMenu& menu, std::span<const TMenuItemDescription> items, const TActionManager& actions) {
    for (const TMenuItemDescription& item : items) {
        QAction* added = item.Action ? new TMenuItem(actions.Find(item.Action), &menu) : new QAction(&menu);
        added->setSeparator(item.Action == nullptr);
        added->setObjectName(QString::fromUtf8(item.Name));
        menu.addAction(added);
    }
}
} // namespace

TMenuItem::TMenuItem(TAction* action, QObject* owner) : QAction(action->text(), owner), Action(action) {
    // The menu shows the shortcut at its right edge, and screen readers get the caption alone as the name.
    // The command holds the shortcut for the window; the item's own copy counts only inside its open menu.
    setShortcut(ShortCutToKeySequence(action->ShortCut()));
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, action, &QAction::trigger);
}

void BuildMainMenu(QMenuBar& menuBar, std::span<const TMenuDescription> menus,
                   const TActionManager& actions) {
    for (const TMenuDescription& description : menus) {
        auto* menu = new QMenu(QString::fromUtf8(description.Caption), &menuBar);
        menu->setObjectName(QString::fromUtf8(description.Name));
        AddItems(*menu, description.Items, actions);
        menuBar.addMenu(menu);
    }
}

QMenu* BuildPopupMenu(QWidget* owner, const char* name, std::span<const TMenuItemDescription> items,
                      const TActionManager& actions) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromUtf8(name));
    AddItems(*menu, items, actions);
    return menu;
}
