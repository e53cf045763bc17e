#include "ui/ToolTips.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace {
// QToolTip::hideText() leaves the tip on the screen for another 300 ms; closing its window ends it now.
void CloseTip() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            window->close();
}
} // namespace

ToolTips::ToolTips() {
    wakeUp_.setSingleShot(true);
    wakeUp_.setInterval(HintPause);
    connect(&wakeUp_, &QTimer::timeout, this, [this] {
        // As with Qt's own tips, an inactive window shows none.
        if (under_ && under_->isActiveWindow())
            Show(under_, pointer_);
    });
    leave_.setSingleShot(true);
    leave_.setInterval(0);
    connect(&leave_, &QTimer::timeout, this, &CloseTip);
    // Keys go to whichever widget has the focus, so every event is watched, not only the buttons'.
    qApp->installEventFilter(this);
}

void ToolTips::Add(QWidget* button) {
    buttons_.insert(button);
}

bool ToolTips::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        // Only coming onto a button counts: a platform may enter the button under the pointer again without
        // leaving it (the offscreen one does whenever a window closes, the tip's own among them).
        if (buttons_.contains(watched) && watched != under_) {
            under_ = static_cast<QWidget*>(watched);
            pointer_ = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
            if (QToolTip::isVisible())
                Show(under_, pointer_);
            else
                wakeUp_.start();
        }
        break;
    case QEvent::MouseMove:
        // Moves only follow the pointer; they never restart the wait.
        if (watched == under_)
            pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        break;
    case QEvent::Leave:
        if (watched == under_) {
            under_ = nullptr;
            wakeUp_.stop();
            if (QToolTip::isVisible())
                leave_.start();
        }
        break;
    case QEvent::ToolTip:
        // Qt's own timing would show the same tips again; it shows none of these.
        return buttons_.contains(watched);
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        Cancel();
        break;
    default:
        break;
    }
    return false;
}

void ToolTips::Show(QWidget* button, QPoint pointer) {
    leave_.stop();
    QToolTip::showText(pointer, button->toolTip(), button, QRect(), HintHidePause);
}

void ToolTips::Cancel() {
    wakeUp_.stop();
    leave_.stop();
    if (QToolTip::isVisible())
        CloseTip();
}
