#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class TForm;

// The application: the event loop, the main window, and the error report that every exception escaping a
// handler ends in.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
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

    // The error report: releases the mouse capture and shows the error's message in a modal box.
    void HandleException(const std::exception_ptr& error);

    // Shows the error report's box; tests replace it to see the title and text without a modal loop.
    using ErrorBox = void (*)(const QString& title, const QString& text);
    static ErrorBox ShowErrorBox;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void AdoptMainForm(std::unique_ptr<TForm> form);

    QString title_;
    std::unique_ptr<TForm> mainForm_;
};

extern TApplication* Application;

// Runs a handler where Qt delivers an event: an exception ends the handler and goes to the error report, so
// that none crosses Qt's event loop. False when the handler ended in an exception.
bool RunHandler(const std::function<void()>& handler);
