/*
 * Implements the value checks shared by the import formats. Each returns an empty string when the
 * value is good, or a translated message that the reader puts after a location it names. readId
 * also records each id in a caller-held set, so the caller must keep one set for the whole file
 * for repeats to be caught.
 */
#include "notes/NotesImportChecks.h"

#include "notes/NoteTypes.h"

#include <QCoreApplication>
#include <QUuid>

namespace corvane::notesimport {

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

} // namespace

QString lineColumn(qint64 line, qint64 column) {
    return Tr::tr("line %1, column %2").arg(line).arg(column);
}

// The id is stored in its braceless form before the repeat test, so the same UUID written with and
// without braces counts as a repeat. Text that QUuid cannot parse is refused.
QString readId(const QString& text, QSet<QString>& seen, QString* id) {
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.isNull())
        return Tr::tr("a UUID is expected");
    *id = uuid.toString(QUuid::WithoutBraces);
    if (seen.contains(*id))
        return Tr::tr("%1 comes twice").arg(*id);
    seen.insert(*id);
    return {};
}

QString readTime(const QString& text, QDateTime* time) {
    *time = ReadNoteTime(text);
    return time->isValid() ? QString() : Tr::tr("a time such as 2024-05-01T10:00:00.000Z is expected");
}

QString checkHash(const QString& text) {
    if (text.isEmpty())
        return {};
    // Only exactly 64 characters of 0-9 and lowercase a-f pass; uppercase hex is refused.
    bool hex = text.size() == 64;
    for (const QChar c : text)
        hex = hex && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
    return hex ? QString() : Tr::tr("a SHA-256 in hex is expected");
}

QString readNumber(QStringView text, qint64* number) {
    // Digits only: no sign, no spaces, no exponent, nothing a locale adds.
    bool digits = !text.isEmpty() && text.size() <= 15;
    for (const QChar c : text)
        digits = digits && c >= u'0' && c <= u'9';
    *number = digits ? text.toLongLong() : 0;
    return *number >= 1 ? QString() : Tr::tr("a whole number from 1 is expected");
}

QString checkTag(const QString& tag) {
    return tag.contains(u'\n') ? Tr::tr("a tag is one line of text") : QString();
}

QString checkListName(const QString& name) {
    // A name of only whitespace counts as empty.
    return name.trimmed().isEmpty() ? Tr::tr("a reading list needs a name") : QString();
}

} // namespace corvane::notesimport
