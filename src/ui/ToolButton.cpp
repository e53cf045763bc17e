/*
 * Builds icon-only buttons that trigger their action on a click, paints separators through the
 * widget's style, and composes tooltip text from a hint and a shortcut.
 */
#include "ui/ToolButton.h"

#include "ui/Action.h"

#include <QPainter>
#include <QStyleOption>

TToolButton::TToolButton(TAction* action, QWidget* parent) : QToolButton(parent), Action(action) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Toolbar buttons never take the keyboard from the window.
    setFocusPolicy(Qt::NoFocus);
    // The action may be null, and connect needs a real receiver.
    if (action)
        connect(this, &QToolButton::clicked, action, &QAction::trigger);
}

void TToolSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Between buttons in a row the mark stands upright.
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
}

QString ToolTipText(const QString& hint, TShortCut shortCut) {
    // A hint without a bar is kept whole.
    const QString shortHint = hint.section(QLatin1Char('|'), 0, 0);
    const QString shortCutText = ShortCutToText(shortCut);
    if (shortCutText.isEmpty())
        return shortHint;
    // Both texts go in at one pass, so a "%2" within the hint stays as it is. "Open|Open a file"
    // with the shortcut text "Ctrl+O" gives "Open (Ctrl+O)".
    return QStringLiteral("%1 (%2)").arg(shortHint, shortCutText);
}
