/*
 * Turns command descriptions into actions and finds them again by name. Add lets the kind choose
 * the class and the place of the handler, then copies the description's fields and registers the
 * action with both the owner widget and the manager's list. That list holds plain pointers and
 * deletes nothing, as the actions belong to the window.
 */
#include "ui/ActionManager.h"

#include "ui/Action.h"
#include "ui/FileActions.h"
#include "ui/FileExit.h"

#include <QWidget>

#include <stdexcept>
#include <string>

TActionManager::TActionManager(QWidget* owner) : QObject(owner), owner_(owner) {}

namespace {
TAction* MakeAction(TActionKind kind, QWidget* owner, TActionHandler handler) {
    switch (kind) {
    case TActionKind::FileOpen:
    case TActionKind::FileSaveAs: {
        // The cast gives both branches one pointer type; two unrelated derived pointers would not
        // compile.
        TFileCommand* action = kind == TActionKind::FileOpen ? static_cast<TFileCommand*>(new TFileOpen(owner))
                                                             : new TFileSaveAs(owner);
        action->OnAccept = std::move(handler);
        return action;
    }
    case TActionKind::FileExit:
        return new TFileExit(owner);
    case TActionKind::Action:
        break;
    }
    auto* action = new TAction(owner);
    action->OnExecute = std::move(handler);
    return action;
}
} // namespace

// Names are not checked for duplicates; the texts are copied into QStrings.
TAction* TActionManager::Add(const TActionDescription& description, TActionHandler handler) {
    TAction* action = MakeAction(description.Kind, owner_, std::move(handler));
    action->setObjectName(QString::fromUtf8(description.Name));
    action->setText(QString::fromUtf8(description.Caption));
    action->Category = QString::fromUtf8(description.Category);
    action->Hint = QString::fromUtf8(description.Hint);
    action->ImageIndex = description.ImageIndex;
    action->SetShortCut(description.ShortCut);
    action->Tag = description.Tag;
    // A shortcut works while the window of a widget that holds the command is active.
    owner_->addAction(action);
    actions_.push_back(action);
    return action;
}

TAction* TActionManager::Find(std::string_view name) const {
    // The length is passed because a string_view need not end in a zero byte.
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // With equal names the one added first wins.
    for (TAction* action : actions_)
        if (action->objectName() == wanted)
            return action;
    throw std::out_of_range("no command named " + std::string(name));
}
