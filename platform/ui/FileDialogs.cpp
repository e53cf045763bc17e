#include "platform/ui/FileDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QPointer>

namespace {
// Qt's own dialog rather than the desktop's, so that these settings hold on every desktop and a full path
// can be typed into the name field. The file mode lets any name through, existing or not; the open dialog
// keeps the open label and title. One file, all files listed, no extension added, and the default title.
TFileDialog::Runner QtFileDialog(QWidget* owner, QFileDialog::AcceptMode mode) {
    QPointer<QWidget> parent(owner);
    return [parent, mode](const std::string& presetName) -> std::optional<std::string> {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(QFileDialog::AnyFile);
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
