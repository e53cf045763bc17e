#include "ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {
QScreen& Primary() {
    return *QGuiApplication::primaryScreen();
}
} // namespace

int TScreen::Width() {
    return static_cast<int>(std::lround(Primary().geometry().width() * Primary().devicePixelRatio()));
}

int TScreen::Height() {
    return static_cast<int>(std::lround(Primary().geometry().height() * Primary().devicePixelRatio()));
}

int TScreen::PixelsPerInch() {
    // Qt's logical pixels are device pixels times the ratio; its logical density counts logical pixels.
    return static_cast<int>(std::lround(Primary().logicalDotsPerInchY() * Primary().devicePixelRatio()));
}
