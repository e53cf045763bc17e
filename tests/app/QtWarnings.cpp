/*
 * Turns Qt's messages above info level into failures of the running test, unless one starts with
 * the platform's note or with a text that a living ExpectedQtWarning has put on the shared list.
 */
#include "QtWarnings.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

namespace {
QStringList& Expected() {
    static QStringList starts;
    return starts;
}

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    for (const QString& start : Expected())
        if (message.startsWith(start))
            return;
    ADD_FAILURE() << "Qt warned: " << message.toStdString();
}
} // namespace

void FailTestsOnQtWarnings() {
    qInstallMessageHandler(FailOnWarning);
}

ExpectedQtWarning::ExpectedQtWarning(QString start) {
    Expected().append(std::move(start));
}

ExpectedQtWarning::~ExpectedQtWarning() {
    // Removes the newest entry, so these objects must end in the reverse order of their making, as
    // nested scopes do.
    Expected().removeLast();
}
