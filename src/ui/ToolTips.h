#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

// A single-shot timer: it calls back once, the given time after it was last started, unless stopped first.
// The tips wait on Qt's timers; a test gives them timers of a clock that it moves itself.
class TipTimer {
public:
    virtual ~TipTimer() = default;
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
};
// Makes a timer that calls `due`.
using TipTimers = std::function<std::unique_ptr<TipTimer>(std::function<void()> due)>;

// Shows the tips of the buttons added to it, each button's toolTip(), on the program's own timing, which Qt's
// does not give (it restarts its wait on every pointer move and lets a tip linger after the pointer has
// left). A tip shows 500 ms after the pointer came onto its button, however the pointer moves meanwhile,
// just below the pointer and only in the active window. It goes after 2500 ms, at once when the pointer
// leaves the button, and on a key press, a mouse button press or a wheel turn, which also call off a tip
// still due until the pointer comes onto a button again. While a tip shows, moving straight onto another
// button shows that button's tip at once.
class ToolTips : public QObject {
public:
    // On Qt's timers.
    ToolTips();
    // On timers that `timers` makes.
    explicit ToolTips(const TipTimers& timers);

    void Add(QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(QWidget* button, QPoint pointer);
    void Cancel();

    QSet<QObject*> buttons_;
    // The button the pointer is on, and where the pointer was last seen on it, global.
    QPointer<QWidget> under_;
    QPoint pointer_;
    // Runs while the tip of the button under the pointer is due.
    std::unique_ptr<TipTimer> wakeUp_;
    // Runs while a tip shows.
    std::unique_ptr<TipTimer> hide_;
    // Ends the tip once the move that left a button has been handled, unless that move came onto another.
    QTimer leave_;
};
