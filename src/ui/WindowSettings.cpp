#include "ui/WindowSettings.h"

#include "app/NumberText.h"

#include <QDir>
#include <QFile>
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
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;

    const QString text = QString::fromUtf8(bytes);
    QList<qint64> values;
    // An editor may have put a byte-order mark before the first value.
    qsizetype start = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        values.append(ReadNumber(QStringView(text).mid(start, end - start)));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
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
