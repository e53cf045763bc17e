#pragma once

#include <QAction>

#include <span>

class QMenu;
class QMenuBar;
class QWidget;
class TAction;

// A menu item bound to a command: it shows the command's caption, with the command's shortcut lined up at the
// menu's right edge, and choosing it executes the command. It has no icon and no behaviour of its own.
class TMenuItem : public QAction {
    Q_OBJECT

public:
    TMenuItem(TAction* action, QObject* owner);

    TAction* const Action;
};

// One item of a menu: the command it is bound to, by its index in the command list, or none for a separator.
struct MenuItemDescription {
    static constexpr int Separator = -1;

    const char* Name;
    int Action = Separator;
};

struct MenuDescription {
    const char* Name;
    const char* Caption;
    std::span<const MenuItemDescription> Items;
};

// Fills the menu bar with its menus, each with its items bound to their commands.
void BuildMainMenu(QMenuBar& menuBar, std::span<const MenuDescription> menus,
                   std::span<TAction* const> actions);

// A context menu of the owner with its items bound to their commands.
QMenu* BuildPopupMenu(QWidget* owner, const char* name, std::span<const MenuItemDescription> items,
                      std::span<TAction* const> actions);
