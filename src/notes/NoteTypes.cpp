/*
 * Builds, checks and names the places notes point at, compares notes and reading lists by content,
 * and makes identities and times for them. kindName and kindOf are inverse for the three kinds,
 * and names must match exactly. Times are written in UTC with milliseconds and read back from that
 * form or from plain ISO.
 */
#include "notes/NoteTypes.h"

#include <QCoreApplication>
#include <QUuid>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

bool isSiglum(const QString& witness) {
    // A siglum is 1 to 16 characters, each a letter, a digit, an underscore or a hyphen.
    if (witness.isEmpty() || witness.size() > 16)
        return false;
    for (const QChar c : witness)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'-'))
            return false;
    return true;
}

} // namespace

NotePlace NotePlace::verses(const QString& witness, qint64 first, qint64 last) {
    return {Kind::Verses, witness, first, last};
}

NotePlace NotePlace::laisse(const QString& witness, qint64 laisse) {
    return {Kind::Laisse, witness, laisse, laisse};
}

NotePlace NotePlace::reference(qint64 laisse) {
    return {Kind::Reference, QString(), laisse, laisse};
}

QString NotePlace::problem() const {
    // The checks run in order and the first failure is returned: first the witness rule for the
    // kind, then the numbers.
    if (kind == Kind::Reference) {
        if (!witness.isEmpty())
            return Tr::tr("a place in the reference numbering names no witness");
    } else if (!isSiglum(witness)) {
        return Tr::tr("the witness must be a siglum of letters and digits");
    }
    if (first < 1)
        return Tr::tr("numbers start at 1");
    if (last < first)
        return Tr::tr("the last verse comes before the first");
    if (kind != Kind::Verses && last != first)
        return Tr::tr("a laisse is one number");
    // The test is on the difference: 1..10000 gives 9999 and passes, covering 10000 verses, while
    // 1..10001 gives 10000 and is refused.
    if (last - first >= MaxVerseSpan)
        return Tr::tr("a note covers at most %1 verses").arg(MaxVerseSpan);
    return {};
}

QString NotePlace::text() const {
    switch (kind) {
    case Kind::Verses:
        // Verse places are built without tr, so they read the same in every language.
        return first == last ? u"%1 %2"_s.arg(witness).arg(first)
                             : u"%1 %2-%3"_s.arg(witness).arg(first).arg(last);
    case Kind::Laisse:
        return Tr::tr("%1 laisse %2").arg(witness).arg(first);
    case Kind::Reference:
        return Tr::tr("laisse %1 (reference)").arg(first);
    }
    return {};
}

QString NotePlace::kindName() const {
    switch (kind) {
    case Kind::Verses:
        return u"verses"_s;
    case Kind::Laisse:
        return u"laisse"_s;
    case Kind::Reference:
        return u"reference"_s;
    }
    return {};
}

std::optional<NotePlace::Kind> NotePlace::kindOf(QStringView name) {
    if (name == u"verses")
        return Kind::Verses;
    if (name == u"laisse")
        return Kind::Laisse;
    if (name == u"reference")
        return Kind::Reference;
    return std::nullopt;
}

bool Note::sameContent(const Note& other) const {
    return id == other.id && place == other.place && textHash == other.textHash &&
           body == other.body && tags == other.tags && created == other.created &&
           changed == other.changed;
}

bool ReadingList::sameContent(const ReadingList& other) const {
    return id == other.id && name == other.name && entries == other.entries &&
           created == other.created && changed == other.changed;
}

QString NewNoteId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString ConflictCopyId(const QString& id, const QByteArray& importedContent) {
    const QUuid space = QUuid::fromString(id);
    // This is a name-based (version 5) UUID with the note's own id as namespace and the imported
    // bytes as name, so the same pair always gives the same copy id. An id that is no UUID falls
    // back to the null namespace.
    return QUuid::createUuidV5(space.isNull() ? QUuid() : space, importedContent)
        .toString(QUuid::WithoutBraces);
}

QDateTime NoteTimeNow() {
    return QDateTime::currentDateTimeUtc();
}

QString NoteTimeText(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime ReadNoteTime(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    // Accepts text with or without milliseconds; the result is in UTC, or invalid when neither
    // form reads.
    return time.isValid() ? time.toUTC() : QDateTime();
}

} // namespace corvane
