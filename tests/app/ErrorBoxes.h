#pragma once

#include <QString>

#include <vector>

// The window tests' error box: the application records each box instead of showing it, so that no modal
// loop waits for a click.
struct ShownErrorBox {
    QString title;
    QString text;
};

// Every box shown since the list was last cleared, oldest first.
std::vector<ShownErrorBox>& ErrorBoxes();
