/*
 * Asks Qt for the primary screen at each call, so the application object must exist first; density
 * is rounded to whole numbers.
 */
#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

int TScreen::Width() {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int TScreen::Height() {
    return QGuiApplication::primaryScreen()->geometry().height();
}

int TScreen::PixelsPerInch() {
    return static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
}
