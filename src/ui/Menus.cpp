#include "ui/Menus.h"

#include "ui/Commands.h"

#include <QMenu>
#include <QMenuBar>

namespace {
void AddItems(QMenu& menu, std::span<const MenuItemDescription> items, std::span<TAction* const> actions) {
    for (const MenuItemDescription& item : items) {
        const bool separator = item.Action == MenuItemDescription::Separator;
        QAction* added = separator ? new QAction(&menu)
                                   : new TMenuItem(actions[static_cast<std::size_t>(item.Action)], &menu);
        added->setSeparator(separator);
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

void BuildMainMenu(QMenuBar& menuBar, std::span<const MenuDescription> menus,
                   std::span<TAction* const> actions) {
    for (const MenuDescription& description : menus) {
        auto* menu = new QMenu(QString::fromUtf8(description.Caption), &menuBar);
        menu->setObjectName(QString::fromUtf8(description.Name));
        AddItems(*menu, description.Items, actions);
        menuBar.addMenu(menu);
    }
}

QMenu* BuildPopupMenu(QWidget* owner, const char* name, std::span<const MenuItemDescription> items,
                      std::span<TAction* const> actions) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromUtf8(name));
    AddItems(*menu, items, actions);
    return menu;
}
