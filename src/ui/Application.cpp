#include "ui/Application.h"

#include "core/ErrorMessages.h"
#include "ui/ApplicationTitle.h"
#include "ui/ErrorReport.h"
#include "ui/Form.h"
#include "ui/MouseCapture.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>

TApplication* Application = nullptr;

namespace {
void ShowModalErrorBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    // A file name in the message is text, never markup.
    box.setTextFormat(Qt::PlainText);
    QApplication::beep();
    box.exec();
}

// The program's icon, "MAINICON", at every size it is drawn at.
QIcon MainIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/mainicon")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}
} // namespace

TApplication::ErrorBox TApplication::ShowErrorBox = ShowModalErrorBox;

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv), title_(ApplicationTitle(applicationFilePath())) {
    Application = this;
    // Every window without an icon of its own, the main window among them, shows the program's.
    setWindowIcon(MainIcon());
}

TApplication::~TApplication() {
    // The window goes before the application object that it needs.
    mainForm_.reset();
    Application = nullptr;
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form) {
    form->Create();
    mainForm_ = std::move(form);
}

int TApplication::Run() {
    if (mainForm_)
        mainForm_->show();
    return exec();
}

void TApplication::HandleException(const std::exception_ptr& error) {
    ReleaseCapture();
    const std::string text = ErrorReportText(InnermostMessage(error));
    ShowErrorBox(title_, QString::fromStdString(text));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return true;
    }
}

bool RunHandler(const std::function<void()>& handler) {
    try {
        if (handler)
            handler();
        return true;
    } catch (...) {
        Application->HandleException(std::current_exception());
        return false;
    }
}
