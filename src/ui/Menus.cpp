#include "ui/Menus.h"

#include "ui/Commands.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QStyleOptionMenuItem>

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
    // The command holds the shortcut for the window; the item's own copy counts only while the menu bar has
    // the keyboard, and then runs the command all the same (event below).
    setShortcut(ShortCutToKeySequence(action->ShortCut()));
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, action, &QAction::trigger);
}

// The key belongs to the command: Qt hands it to one of the copies, the command's or this one.
bool TMenuItem::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return QAction::event(event);
    Action->activate(QAction::Trigger);
    return true;
}

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &TMainMenu::ToggleKeyboardMode);
}

// Qt puts the keyboard into the menu bar on a lone Alt, watching the window's keys for it; F10 shows it that
// Alt, so that both roads lead to the same place and leave it the same way. A key event's modifiers are those
// held before it, so the press has none and the release has Alt.
void TMainMenu::ToggleKeyboardMode() {
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window(), &release);
}

// Some styles (Fusion among them) highlight a title only while its menu is open; with the keyboard in the bar
// the title it is on shows the same.
void TMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && (option->state & QStyle::State_Selected))
        option->state |= QStyle::State_Sunken;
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
