/*
 * Loads a notes file from disk into NotesContent. ReadNotesFile reads every byte, asks
 * NotesFormatOf which format they are in, and passes them to NotesFromFormat, which dispatches to
 * the JSON, CSV or TEI parser. Each failure is written to *error prefixed with the path, and a
 * parse failure also names the format the bytes were read as.
 */
#include "notes/NotesExchange.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

} // namespace

// Content decides before the name. After a leading three-byte prefix and surrounding whitespace
// are dropped, '{' means JSON and '<' means TEI, so a notes.csv starting with '{' is read as JSON.
// Only then is the suffix consulted, and anything unrecognised falls back to CSV.
NotesFormat NotesFormatOf(const QString& fileName, const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    text = text.trimmed();
    if (text.startsWith('{'))
        return NotesFormat::Json;
    if (text.startsWith('<'))
        return NotesFormat::Tei;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"json")
        return NotesFormat::Json;
    if (suffix == u"xml" || suffix == u"tei")
        return NotesFormat::Tei;
    return NotesFormat::Csv;
}

// Gives the short name used in the "read as" part of import errors.
QString NotesFormatTitle(NotesFormat format) {
    switch (format) {
    case NotesFormat::Json:
        return u"JSON"_s;
    case NotesFormat::Csv:
        return u"CSV"_s;
    case NotesFormat::Tei:
        return u"TEI"_s;
    }
    return {};
}

bool NotesFromFormat(const QByteArray& bytes, NotesFormat format, NotesContent* content,
                     QString* error) {
    switch (format) {
    case NotesFormat::Json:
        return NotesFromJson(bytes, content, error);
    case NotesFormat::Csv:
        return NotesFromCsv(bytes, content, error);
    case NotesFormat::Tei:
        return NotesFromTei(bytes, content, error);
    }
    return false;
}

bool ReadNotesFile(const QString& path, NotesContent* content, QString* error) {
    *content = {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("%1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll reports trouble only through error(), so a partial read is caught here.
    if (file.error() != QFileDevice::NoError) {
        *error = Tr::tr("%1 cannot be read: %2").arg(path, file.errorString());
        return false;
    }
    const NotesFormat format = NotesFormatOf(path, bytes);
    // The parser's own message is kept apart so it can be wrapped, for example "a.json, read as
    // JSON: notes[2].id: a UUID is expected".
    QString problem;
    if (!NotesFromFormat(bytes, format, content, &problem)) {
        *error = Tr::tr("%1, read as %2: %3").arg(path, NotesFormatTitle(format), problem);
        return false;
    }
    return true;
}

} // namespace corvane
