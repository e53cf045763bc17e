#include "ui/Commands.h"

#include "ui/Application.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QWidget>

#include <optional>

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
    const char key = static_cast<char>(shortCut & 0xFF);
    if (!IsShortCutKey(key))
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & scShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & scCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & scAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

QString ShortCutToText(TShortCut shortCut) {
    const char key = static_cast<char>(shortCut & 0xFF);
    if (!IsShortCutKey(key))
        return {};
    QString text;
    if (shortCut & scShift)
        text += QStringLiteral("Shift+");
    if (shortCut & scCtrl)
        text += QStringLiteral("Ctrl+");
    if (shortCut & scAlt)
        text += QStringLiteral("Alt+");
    return text + QChar(key);
}

TAction::TAction(QObject* owner) : QAction(owner) {
    // Triggered from a menu, a button or a shortcut, the command runs as a handler of its own.
    connect(this, &QAction::triggered, this, [this] { RunHandler([this] { Execute(); }); });
}

void TAction::SetShortCut(TShortCut shortCut) {
    shortCut_ = shortCut;
    setShortcut(ShortCutToKeySequence(shortCut));
}

// The menu items that show the command's key hold a copy of it (menus draw an item's own shortcut, and screen
// readers then get the caption alone as its name). While the menu bar has the keyboard, both copies match,
// and Qt would run neither and warn of an ambiguous shortcut.
bool TAction::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return QAction::event(event);
    activate(Trigger);
    return true;
}

void TAction::Execute() {
    if (OnExecute)
        OnExecute(this);
}

namespace {
// With no filter set, Qt still offers a type list holding "all files" alone; there is no choice to make.
void HideTypeList(QFileDialog& dialog) {
    if (auto* list = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        list->hide();
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
        label->hide();
}

// Qt's own dialog rather than the desktop's, so that these settings hold on every desktop and a full path
// can be typed into the name field. Any one name is let through, existing or not, with no question and no
// extension added; the accept mode gives the open or save title and button. The start folder is Qt's.
TFileDialog::Runner QtFileDialog(QWidget* owner, QFileDialog::AcceptMode mode) {
    return [owner, mode](const std::string& presetName) -> std::optional<std::string> {
        QFileDialog dialog(owner);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(QFileDialog::AnyFile);
        HideTypeList(dialog);
        if (!presetName.empty())
            dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(presetName)));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty())
            return std::nullopt;
        return QFile::encodeName(chosen.first()).toStdString();
    };
}
} // namespace

TOpenDialog::TOpenDialog(QWidget* owner) : TFileDialog(QtFileDialog(owner, QFileDialog::AcceptOpen)) {}

TSaveDialog::TSaveDialog(QWidget* owner) : TFileDialog(QtFileDialog(owner, QFileDialog::AcceptSave)) {}

FileCommand::FileCommand(QWidget* owner, std::unique_ptr<TFileDialog> dialog)
    : TAction(owner), Dialog(std::move(dialog)) {}

void FileCommand::Execute() {
    if (Dialog->Execute() && OnAccept)
        OnAccept(this);
}

TFileOpen::TFileOpen(QWidget* owner) : FileCommand(owner, std::make_unique<TOpenDialog>(owner)) {}

TFileSaveAs::TFileSaveAs(QWidget* owner) : FileCommand(owner, std::make_unique<TSaveDialog>(owner)) {}

TFileExit::TFileExit(QWidget* owner) : TAction(owner), owner_(owner) {}

void TFileExit::Execute() {
    owner_->window()->close();
}

TActionManager::TActionManager(QWidget* owner) : QObject(owner), owner_(owner) {}

void TActionManager::Adopt(TAction& action, const ActionDescription& description) {
    action.setObjectName(QString::fromUtf8(description.Name));
    action.setText(QString::fromUtf8(description.Caption));
    action.ImageIndex = description.ImageIndex;
    action.SetShortCut(description.ShortCut);
    action.Tag = description.Tag;
    // A shortcut works while the window of a widget that holds the command is active.
    owner_->addAction(&action);
    actions_.push_back(&action);
}
