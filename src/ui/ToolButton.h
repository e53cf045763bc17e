#pragma once

#include "ui/ShortCut.h"

#include <QToolButton>
#include <QWidget>

class TAction;

// A flat toolbar button showing an icon only; clicked, it executes its command, when it has one.
class TToolButton : public QToolButton {
public:
    TToolButton(TAction* action, QWidget* parent);

    TAction* const Action;
};

// A gap between groups of buttons with the platform's separator mark in its middle.
class TToolSeparator : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button's tooltip: its hint up to the first "|", and where its command has a shortcut, "%s (%s)" with the
// shortcut's text.
QString ToolTipText(const QString& hint, TShortCut shortCut);
