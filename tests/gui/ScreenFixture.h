#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>

namespace corvane::test {

// The virtual screens of the offscreen platform's configuration file
// (tests/fixtures/screens), found by name.
inline QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Stores a window geometry in the settings file, as the window writes it:
// the window then opens there, on the screen that holds it.
inline void writeGeometry(const QString& file, QRect geometry) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file));
    out.write(QStringLiteral("%1\n%2\n%3\n%4\n")
                  .arg(geometry.x())
                  .arg(geometry.y())
                  .arg(geometry.width())
                  .arg(geometry.height())
                  .toUtf8());
}

} // namespace corvane::test
