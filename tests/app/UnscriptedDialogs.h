#pragma once

class QApplication;

// A dialog that opens while the window tests run fails the test that opened it, naming the dialog, and is
// closed at once, so that its modal loop never waits for a click that no one gives. The tests answer the file
// commands' dialogs from a script (support/DialogScript.h), and the error report's boxes are recorded
// (ErrorBoxes.h) rather than shown.
void FailTestsOnUnscriptedDialogs(QApplication& application);

// While one lives, the running test drives the dialogs of the given class (or of classes derived from it)
// itself.
class DrivenDialogs {
public:
    explicit DrivenDialogs(const char* className);
    ~DrivenDialogs();
    DrivenDialogs(const DrivenDialogs&) = delete;
    DrivenDialogs& operator=(const DrivenDialogs&) = delete;
};
