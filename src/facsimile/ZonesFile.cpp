/*
 * Reads a zones file line by line into a map from folio name to its zones. Each line is checked in
 * turn for control or non-UTF-8 characters, for exactly three fields, and for a valid rectangle. A
 * bad line is logged, added to problems with its one-based line number, and skipped. ParseXywh is
 * shared with the IIIF fragment reading, and read bounds the file's size before parsing.
 */
#include "facsimile/ZonesFile.h"

#include "facsimile/FacsimileLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

} // namespace

bool ParseXywh(QStringView text, QRect* rect) {
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qlonglong value = parts.at(i).trimmed().toLongLong(&ok);
        // Each value is read as a 64-bit integer and bounded before narrowing to int, so
        // "99999999999" is refused rather than wrapping.
        if (!ok || value < 0 || value > ZonesFile::MaximumCoordinate)
            return false;
        values[i] = int(value);
    }
    // The position may be zero but the extent may not: "0,0,10,5" is accepted and "10,10,0,5" is
    // refused.
    if (values[2] == 0 || values[3] == 0)
        return false;
    *rect = QRect(values[0], values[1], values[2], values[3]);
    return true;
}

ZonesFile ZonesFile::parse(QByteArrayView text, const QString& fileName) {
    ZonesFile result;
    // Bytes that are not UTF-8 become U+FFFD, which the per-line check below reports.
    const QString whole = QString::fromUtf8(text);
    // Splitting on '\n' alone leaves the '\r' of CRLF lines at their end, where trimmed() removes
    // it.
    const QList<QStringView> lines = QStringView(whole).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QString problem;
        QRect rect;
        // Tabs and spaces both separate fields.
        const QString spaced = line.toString().replace(u'\t', u' ');
        const QList<QStringView> parts = QStringView(spaced).split(u' ', Qt::SkipEmptyParts);
        // Tab is the one control character allowed because it separates fields.
        const bool text = std::none_of(line.begin(), line.end(), [](QChar c) {
            return c == QChar::ReplacementCharacter || (c.unicode() < 0x20 && c != u'\t');
        });
        if (!text)
            problem = Tr::tr("%1 line %2: not text (a control character or bytes that are not UTF-8)")
                          .arg(fileName)
                          .arg(i + 1);
        else if (parts.size() != 3)
            problem = Tr::tr("%1 line %2: three fields expected (folio, verse, x,y,width,height), "
                         "found %3")
                          .arg(fileName)
                          .arg(i + 1)
                          .arg(parts.size());
        else if (!ParseXywh(parts.at(2), &rect))
            problem = Tr::tr("%1 line %2: \"%3\" is not x,y,width,height in whole pixels")
                          .arg(fileName)
                          .arg(i + 1)
                          .arg(parts.at(2));
        if (!problem.isEmpty()) {
            qCWarning(lcFacsimile).noquote() << problem;
            result.problems.append(problem);
            continue;
        }
        // Every line adds one entry, so a verse written over two lines gets two zones for its
        // folio, kept in file order.
        result.folios[parts.at(0).toString()].append({parts.at(1).toString(), rect});
    }
    return result;
}

bool ZonesFile::read(const QString& path, ZonesFile* zones, QString* error) {
    QFile file(path);
    // The size is checked before opening, and the read is still bounded to one byte past the
    // limit.
    if (QFileInfo(path).size() > MaximumBytes) {
        *error = Tr::tr("%1 is larger than %2 MB").arg(path).arg(MaximumBytes / (1024 * 1024));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *zones = parse(file.read(MaximumBytes + 1), QFileInfo(path).fileName());
    return true;
}

} // namespace corvane
