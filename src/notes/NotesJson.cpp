/*
 * Writes and reads the JSON exchange form of the notes. Export turns each note, bookmark and
 * reading list into an object, with places through placeJson and times through NoteTimeText, under
 * a root carrying the format name and version. Import parses the text, checks the root's format
 * and version, then walks notes, bookmarks and reading lists in that order through Reader, which
 * keeps only the first fault as a path such as "notes[3].place.first". One set of seen ids spans
 * all three lists, so an id must be unique across kinds. The file also writes finished bytes to
 * disk and maps format names and values to their writers.
 */
#include "notes/NotesExchange.h"

#include "notes/NotesImportChecks.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <cmath>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

// The exact text the import requires in the root's "format" key; anything else is refused before
// the version is looked at.
constexpr auto FormatName = "corvane-notes";

// A reference place is written without a witness, and the reader accordingly makes witness
// optional only for that kind.
QJsonObject placeJson(const NotePlace& place) {
    QJsonObject object{{u"kind"_s, place.kindName()},
                       {u"first"_s, place.first},
                       {u"last"_s, place.last}};
    if (place.kind != NotePlace::Kind::Reference)
        object.insert(u"witness"_s, place.witness);
    return object;
}

// Shared by the whole-file export and NoteToJsonLine; a note's base is not written, only its
// created and changed times.
QJsonObject noteJson(const Note& note) {
    return {{u"id"_s, note.id},
            {u"place"_s, placeJson(note.place)},
            {u"textHash"_s, note.textHash},
            {u"body"_s, note.body},
            {u"tags"_s, QJsonArray::fromStringList(note.tags)},
            {u"created"_s, NoteTimeText(note.created)},
            {u"changed"_s, NoteTimeText(note.changed)}};
}

// Reads the values of an imported file; the first fault stops it with the
// path of the value in error.
class Reader {
public:
    // Holds the first fault only, already prefixed with its path; empty while all reads succeed.
    QString error;

    // Always returns false, so callers can return it or chain it with &&. A later fault never
    // overwrites the first, so the message points at where reading stopped.
    bool fail(const QString& path, const QString& what) {
        if (error.isEmpty())
            error = u"%1: %2"_s.arg(path, what);
        return false;
    }

    bool object(const QJsonValue& value, const QString& path, QJsonObject* out) {
        if (!value.isObject())
            return fail(path, Tr::tr("an object is expected"));
        *out = value.toObject();
        return true;
    }

    // A missing key reads as an empty list, so a file without "bookmarks" still imports; a key
    // that is present but not an array is a fault.
    bool array(const QJsonObject& object, const QString& path, const QString& key,
               QJsonArray* out) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) {
            *out = {};
            return true;
        }
        if (!value.isArray())
            return fail(member(path, key), Tr::tr("a list is expected"));
        *out = value.toArray();
        return true;
    }

    // Optional means only absent: a value that is present must be a string, so null or a number
    // fails even when required is false.
    bool text(const QJsonObject& object, const QString& path, const QString& key, QString* out,
              bool required = true) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() && !required) {
            out->clear();
            return true;
        }
        if (!value.isString())
            return fail(member(path, key), Tr::tr("a text is expected"));
        *out = value.toString();
        return true;
    }

    // JSON numbers arrive as doubles. The default of -1 makes any non-number fall below 1, the
    // 9e15 ceiling stays under 2^53 where every whole double is exact, and the floor test refuses
    // 1.5 while 2.0 is taken as 2.
    bool number(const QJsonObject& object, const QString& path, const QString& key, qint64* out) {
        const QJsonValue value = object.value(key);
        const double d = value.toDouble(-1);
        if (!value.isDouble() || d < 1 || d > 9.0e15 || std::floor(d) != d)
            return fail(member(path, key), Tr::tr("a whole number from 1 is expected"));
        *out = static_cast<qint64>(d);
        return true;
    }

    bool time(const QJsonObject& object, const QString& path, const QString& key, QDateTime* out) {
        QString textValue;
        if (!text(object, path, key, &textValue))
            return false;
        const QString problem = notesimport::readTime(textValue, out);
        // True when the time is good; otherwise the fault is recorded under the key's path and
        // false comes back.
        return problem.isEmpty() || fail(member(path, key), problem);
    }

    bool id(const QJsonObject& object, const QString& path, QSet<QString>& seen, QString* out) {
        QString textValue;
        if (!text(object, path, u"id"_s, &textValue))
            return false;
        const QString problem = notesimport::readId(textValue, seen, out);
        return problem.isEmpty() || fail(member(path, u"id"_s), problem);
    }

    // The kind is read first because it decides whether witness is required. The numbers follow,
    // and finally NotePlace::problem is asked about the place as a whole, with its message filed
    // under the place's path.
    bool place(const QJsonObject& parent, const QString& parentPath, NotePlace* out) {
        const QString path = member(parentPath, u"place"_s);
        QJsonObject fields;
        QString kind;
        if (!object(parent.value(u"place"_s), path, &fields) ||
            !text(fields, path, u"kind"_s, &kind))
            return false;
        const std::optional<NotePlace::Kind> known = NotePlace::kindOf(kind);
        if (!known)
            return fail(member(path, u"kind"_s), Tr::tr("verses, laisse or reference is expected"));
        out->kind = *known;
        if (!text(fields, path, u"witness"_s, &out->witness,
                  *known != NotePlace::Kind::Reference) ||
            !number(fields, path, u"first"_s, &out->first) ||
            !number(fields, path, u"last"_s, &out->last))
            return false;
        if (const QString problem = out->problem(); !problem.isEmpty())
            return fail(path, problem);
        return true;
    }

    // An empty path yields the bare key, used for root keys: member("", "notes") is "notes", and
    // member("notes[0]", "id") is "notes[0].id".
    static QString member(const QString& path, const QString& key) {
        return path.isEmpty() ? key : path + u'.' + key;
    }
    // item("notes", 2) gives "notes[2]".
    static QString item(const QString& path, qsizetype index) {
        return u"%1[%2]"_s.arg(path).arg(index);
    }
};

// Line and column (from 1) of a byte offset, for JSON syntax errors.
QString lineAndColumn(const QByteArray& bytes, qsizetype offset) {
    // Clamped so that an offset outside the bytes cannot read past either end.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const QByteArrayView before(bytes.constData(), offset);
    const qsizetype line = before.count('\n') + 1;
    const qsizetype lineStart = bytes.lastIndexOf('\n', offset - 1) + 1;
    const qsizetype column = offset - lineStart + 1;
    return notesimport::lineColumn(line, column);
}

} // namespace

// Compact output escapes newlines inside strings, so each note takes exactly one line.
QByteArray NoteToJsonLine(const Note& note) {
    return QJsonDocument(noteJson(note)).toJson(QJsonDocument::Compact);
}

QByteArray NotesToJson(const NotesContent& content) {
    QJsonArray notes;
    for (const Note& note : content.notes)
        notes.append(noteJson(note));
    QJsonArray bookmarks;
    for (const Bookmark& bookmark : content.bookmarks)
        bookmarks.append(QJsonObject{{u"id"_s, bookmark.id},
                                     {u"place"_s, placeJson(bookmark.place)},
                                     {u"label"_s, bookmark.label},
                                     {u"created"_s, NoteTimeText(bookmark.created)}});
    QJsonArray lists;
    for (const ReadingList& list : content.lists) {
        QJsonArray entries;
        for (const ReadingListEntry& entry : list.entries)
            entries.append(
                QJsonObject{{u"place"_s, placeJson(entry.place)}, {u"comment"_s, entry.comment}});
        lists.append(QJsonObject{{u"id"_s, list.id},
                                 {u"name"_s, list.name},
                                 {u"created"_s, NoteTimeText(list.created)},
                                 {u"changed"_s, NoteTimeText(list.changed)},
                                 {u"entries"_s, entries}});
    }
    const QJsonObject root{{u"format"_s, QString::fromLatin1(FormatName)},
                           {u"version"_s, NotesJsonVersion},
                           {u"notes"_s, notes},
                           {u"bookmarks"_s, bookmarks},
                           {u"readingLists"_s, lists}};
    // Indented output is meant for whole files that people may read or compare.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool NotesFromJson(const QByteArray& json, NotesContent* content, QString* error) {
    *content = {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Syntax errors have no value path yet, so they are placed by line and column instead.
    if (parseError.error != QJsonParseError::NoError) {
        *error =
            Tr::tr("%1: %2").arg(lineAndColumn(json, parseError.offset), parseError.errorString());
        return false;
    }
    Reader read;
    NotesContent result;
    QJsonObject root;
    QString format;
    const QJsonValue version = document.object().value(u"version"_s);
    // A root that is not an object becomes an undefined value, so object() reports it under "the
    // file".
    bool ok = read.object(document.isObject() ? QJsonValue(document.object()) : QJsonValue(),
                          Tr::tr("the file"), &root) &&
              read.text(root, QString(), u"format"_s, &format);
    if (ok && format != QLatin1String(FormatName))
        ok = read.fail(u"format"_s, Tr::tr("\"%1\" is expected").arg(QLatin1String(FormatName)));
    // The version must be a whole number of at least 1. Older versions are accepted, and one above
    // NotesJsonVersion is refused with both numbers named.
    if (ok && (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
               version.toDouble() < 1))
        ok = read.fail(u"version"_s, Tr::tr("a whole number from 1 is expected"));
    if (ok && version.toDouble() > NotesJsonVersion)
        ok = read.fail(u"version"_s, Tr::tr("version %1 comes from a newer Corvane (this one reads "
                                            "up to %2)")
                                         .arg(version.toDouble())
                                         .arg(NotesJsonVersion));
    QJsonArray notes, bookmarks, lists;
    // The && chain stops at the first missing or malformed list.
    ok = ok && read.array(root, QString(), u"notes"_s, &notes) &&
         read.array(root, QString(), u"bookmarks"_s, &bookmarks) &&
         read.array(root, QString(), u"readingLists"_s, &lists);
    // Shared by notes, bookmarks and reading lists, so a bookmark reusing a note's id is refused
    // as a repeat.
    QSet<QString> seen;
    for (qsizetype i = 0; ok && i < notes.size(); ++i) {
        const QString path = Reader::item(u"notes"_s, i);
        QJsonObject object;
        Note note;
        QJsonArray tags;
        // The order of these reads decides which fault is reported when several exist. textHash
        // may be absent, and checkHash runs a second time only to supply its message.
        ok = read.object(notes.at(i), path, &object) && read.id(object, path, seen, &note.id) &&
             read.place(object, path, &note.place) &&
             read.text(object, path, u"textHash"_s, &note.textHash, false) &&
             (notesimport::checkHash(note.textHash).isEmpty() ||
              read.fail(Reader::member(path, u"textHash"_s),
                        notesimport::checkHash(note.textHash))) &&
             read.text(object, path, u"body"_s, &note.body) &&
             read.array(object, path, u"tags"_s, &tags) &&
             read.time(object, path, u"created"_s, &note.created) &&
             read.time(object, path, u"changed"_s, &note.changed);
        // Tags are checked only after the rest of the note has read well; a non-string tag is
        // reported under its own index, such as "notes[0].tags[2]".
        for (qsizetype t = 0; ok && t < tags.size(); ++t) {
            const QString tag = tags.at(t).toString();
            const QString problem =
                tags.at(t).isString() ? notesimport::checkTag(tag) : Tr::tr("a text is expected");
            if (!problem.isEmpty())
                ok = read.fail(Reader::item(Reader::member(path, u"tags"_s), t), problem);
            else
                note.tags.append(tag);
        }
        // Appended even after a fault, but result is thrown away whenever ok is false.
        result.notes.append(std::move(note));
    }
    for (qsizetype i = 0; ok && i < bookmarks.size(); ++i) {
        const QString path = Reader::item(u"bookmarks"_s, i);
        QJsonObject object;
        Bookmark bookmark;
        ok = read.object(bookmarks.at(i), path, &object) &&
             read.id(object, path, seen, &bookmark.id) &&
             read.place(object, path, &bookmark.place) &&
             read.text(object, path, u"label"_s, &bookmark.label) &&
             read.time(object, path, u"created"_s, &bookmark.created);
        result.bookmarks.append(std::move(bookmark));
    }
    for (qsizetype i = 0; ok && i < lists.size(); ++i) {
        const QString path = Reader::item(u"readingLists"_s, i);
        QJsonObject object;
        ReadingList list;
        QJsonArray entries;
        ok = read.object(lists.at(i), path, &object) && read.id(object, path, seen, &list.id) &&
             read.text(object, path, u"name"_s, &list.name) &&
             read.time(object, path, u"created"_s, &list.created) &&
             read.time(object, path, u"changed"_s, &list.changed) &&
             read.array(object, path, u"entries"_s, &entries);
        // The name is checked for blankness only once every field of the list has read well.
        if (const QString problem = notesimport::checkListName(list.name); ok && !problem.isEmpty())
            ok = read.fail(Reader::member(path, u"name"_s), problem);
        for (qsizetype e = 0; ok && e < entries.size(); ++e) {
            const QString entryPath = Reader::item(Reader::member(path, u"entries"_s), e);
            QJsonObject entryObject;
            ReadingListEntry entry;
            ok = read.object(entries.at(e), entryPath, &entryObject) &&
                 read.place(entryObject, entryPath, &entry.place) &&
                 read.text(entryObject, entryPath, u"comment"_s, &entry.comment, false);
            list.entries.append(std::move(entry));
        }
        result.lists.append(std::move(list));
    }
    // error then holds the first fault, for example "notes[1].created: a time such as ... is
    // expected".
    if (!ok) {
        *error = read.error;
        return false;
    }
    *content = std::move(result);
    return true;
}

bool WriteNotesFile(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile writes to a temporary file and replaces path only on commit, so on any failure the
    // old file stays as it was. A short write counts as a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = Tr::tr("%1 could not be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<NotesFormat> NotesFormatNamed(QStringView name) {
    // Only the exact lowercase names match; "JSON" gives nullopt.
    if (name == u"json")
        return NotesFormat::Json;
    if (name == u"csv")
        return NotesFormat::Csv;
    if (name == u"tei")
        return NotesFormat::Tei;
    return std::nullopt;
}

// Dispatches to the writer of each format; a value outside the enum yields empty bytes.
QByteArray NotesToFormat(const NotesContent& content, NotesFormat format) {
    switch (format) {
    case NotesFormat::Json:
        return NotesToJson(content);
    case NotesFormat::Csv:
        return NotesToCsv(content);
    case NotesFormat::Tei:
        return NotesToTei(content);
    }
    return {};
}

} // namespace corvane
