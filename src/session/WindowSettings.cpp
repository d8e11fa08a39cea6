#include "session/WindowSettings.h"

#include "base/LineReader.h"
#include "base/NumberText.h"

#include <QDir>
#include <QSaveFile>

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

    // The new file replaces the old one only once it is completely written.
    // Unbuffered, the write itself tells when the disk took only part of the
    // text; through a buffer, a short final write can still pass the commit
    // and a truncated file would replace the good one.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray bytes = text.toUtf8();
        if (out.write(bytes) == bytes.size() && out.commit())
            return true;
    }
    if (errorString)
        *errorString = out.errorString();
    out.cancelWriting();
    return false;
}

} // namespace corvane
