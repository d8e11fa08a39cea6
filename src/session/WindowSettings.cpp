#include "session/WindowSettings.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "session/SavedText.h"

#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

#ifdef Q_OS_WIN
constexpr QStringView LineEnd = u"\r\n";
#else
constexpr QStringView LineEnd = u"\n";
#endif

} // namespace

QString WindowSettings::filePath(const QString& preferenceFolder) {
    return QDir(preferenceFolder).filePath(u"Mainwindow.txt"_s);
}

std::optional<QList<qint64>> WindowSettings::readValues(const QString& file) {
    LineReader reader(file);
    if (!reader.isOpen())
        return std::nullopt;
    QList<qint64> values;
    QByteArrayView line;
    while (reader.readLine(line))
        values.append(ReadNumber(QString::fromUtf8(line)));
    if (reader.failed())
        return std::nullopt;
    return values;
}

bool WindowSettings::write(const QString& file, QString* errorString) const {
    QString text;
    for (const qint64 value : {left, top, width, height, witnessRow, editionRow, modeRow, fontRow})
        text += NumberText(value) + LineEnd;
    text += sizeText + LineEnd;

    return SaveTextFile(file, text, errorString);
}

} // namespace corvane
