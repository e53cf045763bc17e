#include "QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {
class FirstExposure : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The loop stops once this exposure, and the painting it starts, has been handled.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed())
            QCoreApplication::exit(0);
        return false;
    }
};
} // namespace

void QuitWhenShown() {
    QCoreApplication::instance()->installEventFilter(new FirstExposure(QCoreApplication::instance()));
}
