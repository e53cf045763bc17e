#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTimer>

class QWidget;

// Tooltip timing, in milliseconds: a button's tip shows this long after the pointer came onto it, and shows
// at most this long.
constexpr int HintPause = 500;
constexpr int HintHidePause = 2500;

// Shows the tips of the buttons added to it, each button's toolTip(), on the program's own timing, which Qt's
// does not give (it restarts its wait on every pointer move and lets a tip linger after the pointer has
// left). A tip shows HintPause after the pointer came onto its button, however the pointer moves meanwhile,
// just below the pointer and only in the active window. It goes after HintHidePause, at once when the pointer
// leaves the button, and on a key press, a mouse button press or a wheel turn, which also call off a tip
// still due until the pointer comes onto a button again. While a tip shows, moving straight onto another
// button shows that button's tip at once.
class ToolTips : public QObject {
public:
    ToolTips();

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
    QTimer wakeUp_;
    // Ends the tip once the move that left a button has been handled, unless that move came onto another.
    QTimer leave_;
};
