#include "ui/FileDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>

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
