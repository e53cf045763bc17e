#include "ui/Application.h"

#include "core/ErrorMessages.h"
#include "ui/Form.h"
#include "ui/TextFont.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cerrno>
#include <new>

TApplication* Application = nullptr;

void ShowModalErrorBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    // A file name in the message is text, never markup.
    box.setTextFormat(Qt::PlainText);
    QApplication::beep();
    box.exec();
}

namespace {
// The program's icon, "MAINICON", at every size it is drawn at.
QIcon MainIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/mainicon")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}
} // namespace

TApplication::TApplication(int& argc, char** argv, ErrorBox errorBox)
    : QApplication(argc, argv), title_(ApplicationTitle(applicationFilePath())), errorBox_(errorBox) {
    Application = this;
    // Every window without an icon of its own, the main window among them, shows the program's.
    setWindowIcon(MainIcon());
    UsePackageFont();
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
    errorBox_(title_, QString::fromStdString(text));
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

QString ApplicationTitle(const QString& executablePath) {
    constexpr qsizetype kPathBufferUnits = 255;
    const QString path = executablePath.left(kPathBufferUnits);
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

std::string InnermostMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        // Memory that ran out where no error of the program's own reports it: the system's text, never the
        // exception's name.
        return OSErrorMessage(ENOMEM);
    } catch (const std::exception& outer) {
        try {
            std::rethrow_if_nested(outer);
        } catch (...) {
            std::string inner = InnermostMessage(std::current_exception());
            if (!inner.empty())
                return inner;
        }
        return outer.what();
    } catch (...) {
        return {};
    }
}

namespace {
QPointer<QWidget>& CaptureControl() {
    static QPointer<QWidget> control;
    return control;
}
} // namespace

QWidget* GetCapture() {
    return CaptureControl();
}

void SetCapture(QWidget* control) {
    CaptureControl() = control;
}

void ReleaseCapture() {
    CaptureControl() = nullptr;
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
