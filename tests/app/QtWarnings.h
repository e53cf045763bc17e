#pragma once

#include <QString>

// Every warning Qt prints while the window tests run fails the test that caused it, but for the offscreen
// platform's notes on what it cannot do (raise a window, grab the keyboard), which a real display does.
void FailTestsOnQtWarnings();

// While one lives, warnings that start with its text are what the running test expects, and pass.
class ExpectedQtWarning {
public:
    explicit ExpectedQtWarning(QString start);
    ~ExpectedQtWarning();
    ExpectedQtWarning(const ExpectedQtWarning&) = delete;
    ExpectedQtWarning& operator=(const ExpectedQtWarning&) = delete;
};
