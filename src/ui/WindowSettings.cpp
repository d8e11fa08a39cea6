// Stub: replaced by the real settings file.
#include "ui/WindowSettings.h"

namespace corvane {
QString WindowSettings::filePath(const QString& folder) { return folder + QStringLiteral("/Mainwindow.txt"); }
std::optional<QList<qint64>> WindowSettings::readValues(const QString&) { return std::nullopt; }
bool WindowSettings::write(const QString&, QString*) const { return false; }
} // namespace corvane
