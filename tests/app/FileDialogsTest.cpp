#include "UnscriptedDialogs.h"
#include "support/DialogScript.h"
#include "support/TempFolder.h"
#include "ui/Commands.h"
#include "ui/FileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the Qt dialog showed and did while a person typed a name into it and pressed Return.
struct Shown {
    bool ownedByTheWindow = false;
    bool qtsOwnDialog = false;
    bool typeListShown = true;
    QString presetName;
    QString presetFolder;
    bool askedSomething = false;
    bool stayedOpen = false;
};

// Runs the dialog with a person at the keyboard: the name is typed into the name field and Return pressed.
// Anything else the dialog asks, and a dialog that does not close, is noted and dismissed.
std::optional<std::string> TypeIntoDialog(TFileDialog& dialog, QWidget& window, const QString& typed,
                                          Shown& shown) {
    const DrivenDialogs driven("QFileDialog");
    QTimer::singleShot(0, [&] {
        auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (fileDialog == nullptr) {
            ADD_FAILURE() << "no modal file dialog";
            return;
        }
        shown.ownedByTheWindow = fileDialog->parentWidget() == &window;
        shown.qtsOwnDialog = fileDialog->testOption(QFileDialog::DontUseNativeDialog);
        shown.typeListShown = fileDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->isVisible();
        auto* nameField = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        shown.presetName = nameField->text();
        shown.presetFolder = fileDialog->directory().absolutePath();
        // The name field has the keyboard, as for a person: the dialog follows the typing only then.
        EXPECT_TRUE(QTest::qWaitForWindowActive(fileDialog));
        EXPECT_TRUE(nameField->hasFocus());
        nameField->clear();
        QTest::keyClicks(nameField, typed);
        QTimer::singleShot(300, fileDialog, [&shown, fileDialog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown.askedSomething = true;
                box->reject();
            }
            if (fileDialog->isVisible()) {
                shown.stayedOpen = true;
                fileDialog->reject();
            }
        });
        QTest::keyClick(nameField, Qt::Key_Return);
    });
    if (!dialog.Execute())
        return std::nullopt;
    return dialog.FileName;
}

// Any path is accepted as typed, existing or not, with no question and no extension added; the next time the
// dialog is preset with it.
TEST(FileDialogs, AcceptAnyTypedPathAsItIsAndOfferItNextTime) {
    TempFolder folder;
    std::ofstream(folder.Path("existing.bmp")) << "old";
    std::ofstream(folder.Path("plain")) << "old";
    QWidget window;
    window.show();
    const struct {
        const char* name;
        bool saving;
        std::string typed;
    } cases[] = {
        {"open a missing file", false, folder.Path("missing.bmp")},
        {"open a file without an extension", false, folder.Path("plain")},
        {"save onto an existing file", true, folder.Path("existing.bmp")},
        {"save a new name without an extension", true, folder.Path("new plain")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TFileDialog> dialog;
        if (c.saving)
            dialog = std::make_unique<TSaveDialog>(&window);
        else
            dialog = std::make_unique<TOpenDialog>(&window);
        for (const bool second : {false, true}) {
            Shown shown;
            EXPECT_EQ(TypeIntoDialog(*dialog, window, QString::fromStdString(c.typed), shown), c.typed);
            EXPECT_TRUE(shown.ownedByTheWindow);
            EXPECT_TRUE(shown.qtsOwnDialog);
            EXPECT_FALSE(shown.typeListShown);
            EXPECT_FALSE(shown.askedSomething);
            EXPECT_FALSE(shown.stayedOpen);
            if (second) {
                EXPECT_EQ(shown.presetName.toStdString(), c.typed.substr(c.typed.rfind('/') + 1));
                EXPECT_EQ(shown.presetFolder.toStdString(), folder.Folder());
            } else {
                EXPECT_EQ(shown.presetName, QString());
            }
        }
    }
}

// The dialog keeps the path last accepted and is preset with it the next time; a cancel keeps it too. It
// keeps it before its command does anything with it, so a failed open or save leaves it there as well.
TEST(FileDialogs, KeepThePathLastAcceptedAndPresetTheNextWithIt) {
    DialogScript user;
    TFileDialog dialog(user.Runner("open", user.OpenPresets));
    user.Answers = {"/tmp/a.bmp", std::nullopt, "/tmp/b"};
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/a.bmp");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/a.bmp");
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/b");
    EXPECT_EQ(user.OpenPresets, (std::vector<std::string>{"", "/tmp/a.bmp", "/tmp/a.bmp"}));
}

} // namespace
