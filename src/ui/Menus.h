#pragma once

#include <QAction>
#include <QMenuBar>

#include <span>

class QMenu;
class QWidget;
class TAction;

// A menu item bound to a command: it shows the command's caption, with the command's shortcut lined up at the
// menu's right edge, and choosing it executes the command. It has no icon and no behaviour of its own.
class TMenuItem : public QAction {
    Q_OBJECT

public:
    TMenuItem(TAction* action, QObject* owner);

    TAction* const Action;

protected:
    bool event(QEvent* event) override;
};

// The window's menu bar. From the keyboard it is reached as on every desktop: Alt pressed and released alone,
// or F10, puts the keyboard into it with its first title highlighted; the arrows move, Return or Down opens,
// Escape (or F10 again) gives the keyboard back.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(QWidget* parent);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void ToggleKeyboardMode();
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
