#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class TForm;

// How the error report shows a message: the program's box is modal, with the stop icon and one OK button.
using ErrorBox = void (*)(const QString& title, const QString& text);
void ShowModalErrorBox(const QString& title, const QString& text);

// The application: the event loop, the main window, and the error report that every exception escaping a
// handler ends in.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv, ErrorBox errorBox = ShowModalErrorBox);
    ~TApplication() override;

    // Titles the error report; derived from the executable's file name.
    const QString& Title() const { return title_; }

    // Runs the platform's start-up hooks; the program adds none.
    void Initialize() {}

    // Creates the main window: `reference` points at it before its OnCreate runs.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        AdoptMainForm(std::move(form));
    }

    // Shows the main window and runs the event loop until it is closed.
    int Run();

    // The error report: releases the mouse capture and shows the error's message in the error box.
    void HandleException(const std::exception_ptr& error);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void AdoptMainForm(std::unique_ptr<TForm> form);

    QString title_;
    ErrorBox errorBox_;
    std::unique_ptr<TForm> mainForm_;
};

extern TApplication* Application;

// Runs a handler where Qt delivers an event: an exception ends the handler and goes to the error report, so
// that none crosses Qt's event loop. False when the handler ended in an exception.
bool RunHandler(const std::function<void()>& handler);

// The application title derived from the executable's path: the path as a buffer of 256 UTF-16 units holds
// it (its first 255), the part after the last "/", cut before its first ".", every character after the first
// in lower case.
QString ApplicationTitle(const QString& executablePath);

// The message that the error report shows for an error: its own, or for an error that wraps others
// (std::nested_exception) the message of the innermost one that has a non-empty message. Empty for an
// error that carries no text.
std::string InnermostMessage(const std::exception_ptr& error);

// The control that holds the mouse capture: it receives every move and release wherever the pointer is,
// until the capture is released. At most one control holds it.
QWidget* GetCapture();
void SetCapture(QWidget* control);
// Ends the capture, and any grab of the mouse that Qt holds for a widget.
void ReleaseCapture();
