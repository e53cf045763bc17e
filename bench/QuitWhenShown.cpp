#include "QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace {
class FirstExposure : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The process ends once this exposure, and the painting it starts, has been handled; tearing the
        // program down is not part of its start-up.
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};
} // namespace

void QuitWhenShown() {
    QCoreApplication::instance()->installEventFilter(new FirstExposure(QCoreApplication::instance()));
}
