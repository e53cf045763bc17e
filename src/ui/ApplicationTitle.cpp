/*
 * Turns an executable's path into a title: "/opt/MyApp.v2.bin" gives "Myapp".
 */
#include "ui/ApplicationTitle.h"

QString ApplicationTitle(const QString& executablePath) {
    constexpr qsizetype kPathBufferUnits = 255;
    const QString path = executablePath.left(kPathBufferUnits);
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // A leading dot, as in "/opt/.tool", leaves the title empty.
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}
