/*
 * An event filter on the application looks at Show events: a top-level dialog whose class is not
 * in the list that Driven() returns becomes a test failure and is rejected. DrivenDialogs objects
 * push and pop that list, so they must be destroyed in the reverse order of their creation.
 */
#include "UnscriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>

#include <string>
#include <vector>

namespace {
std::vector<const char*>& Driven() {
    static std::vector<const char*> classNames;
    return classNames;
}

// The dialog's class, its title, what it says if it is a message box, and the window it stands over.
std::string Describe(const QDialog& dialog) {
    std::string text =
        std::string(dialog.metaObject()->className()) + " \"" + dialog.windowTitle().toStdString() + "\"";
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
        text += " saying \"" + box->text().toStdString() + "\"";
    if (const QWidget* owner = dialog.parentWidget())
        text += " over the window \"" + owner->window()->windowTitle().toStdString() + "\"";
    return text;
}

class DialogWatch : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false on every path, so the event still reaches the dialog and it does show.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || !dialog->isWindow())
            return false;
        // inherits() goes by name and accepts base classes too, so "QDialog" in the list exempts
        // every dialog.
        for (const char* className : Driven())
            if (dialog->inherits(className))
                return false;
        ADD_FAILURE() << "A dialog opened that the test did not script: " << Describe(*dialog)
                      << "; it is cancelled now. (The file dialogs answer from a DialogScript: "
                         "support/DialogScript.h.)";
        // Queued, so that the dialog's own loop, about to start, is the one that ends.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

void FailTestsOnUnscriptedDialogs(QApplication& application) {
    // The application owns the filter as its parent and deletes it.
    application.installEventFilter(new DialogWatch(&application));
}

DrivenDialogs::DrivenDialogs(const char* className) {
    Driven().push_back(className);
}

DrivenDialogs::~DrivenDialogs() {
    // Drops the newest name, whichever object is being destroyed.
    Driven().pop_back();
}
