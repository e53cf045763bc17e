#include "ui/ToolTips.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <limits>
#include <utility>

namespace {
// Tooltip timing, in milliseconds: a button's tip shows this long after the pointer came onto it, and shows
// at most this long.
constexpr int HintPause = 500;
constexpr int HintHidePause = 2500;

// QToolTip::hideText() leaves the tip on the screen for another 300 ms; closing its window ends it now.
void CloseTip() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            window->close();
}

class QtTipTimer : public TipTimer {
public:
    explicit QtTipTimer(std::function<void()> due) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(due));
    }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};
} // namespace

ToolTips::ToolTips()
    : ToolTips([](std::function<void()> due) { return std::make_unique<QtTipTimer>(std::move(due)); }) {}

ToolTips::ToolTips(const TipTimers& timers)
    : wakeUp_(timers([this] {
          // As with Qt's own tips, an inactive window shows none.
          if (under_ && under_->isActiveWindow())
              Show(under_, pointer_);
      })),
      hide_(timers(&CloseTip)) {
    leave_.setSingleShot(true);
    leave_.setInterval(0);
    connect(&leave_, &QTimer::timeout, this, [this] {
        hide_->Stop();
        CloseTip();
    });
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
                wakeUp_->Start(HintPause);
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
            wakeUp_->Stop();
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
    // The tip goes when the hide timer says; Qt's own end of it never comes first.
    QToolTip::showText(pointer, button->toolTip(), button, QRect(), std::numeric_limits<int>::max());
    hide_->Start(HintHidePause);
}

void ToolTips::Cancel() {
    wakeUp_->Stop();
    hide_->Stop();
    leave_.stop();
    if (QToolTip::isVisible())
        CloseTip();
}
