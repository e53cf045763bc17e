#pragma once

#include <QAction>

#include <span>

class QMenu;
class QMenuBar;
class QWidget;
class TAction;
class TActionManager;

// A menu item bound to a command: it shows the command's caption, with the command's shortcut lined up at the
// menu's right edge, and choosing it executes the command. It has no icon and no behaviour of its own.
class TMenuItem : public QAction {
public:
    TMenuItem(TAction* action, QObject* owner);

    TAction* const Action;
};

// One item of a menu: the command it is bound to, or none for a separator.
struct TMenuItemDescription {
    const char* Name;
    const char* Action;
};

struct TMenuDescription {
    const char* Name;
    const char* Caption;
    std::span<const TMenuItemDescription> Items;
};

// Fills the menu bar with its menus, each with its items bound to the commands named.
void BuildMainMenu(QMenuBar& menuBar, std::span<const TMenuDescription> menus, const TActionManager& actions);

// A context menu of the owner with its items bound to the commands named.
QMenu* BuildPopupMenu(QWidget* owner, const char* name, std::span<const TMenuItemDescription> items,
                      const TActionManager& actions);
