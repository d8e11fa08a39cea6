/*
 * Writes notes, bookmarks, reading lists and list entries to one CSV table, and reads such a table
 * back. Export writes a header of column names, then one row per item with its type in the first
 * column; each list is followed directly by its entries, with 1-based positions. Import decodes
 * the bytes and splits them into records. CsvReader maps the header's names to indexes and then
 * takes each record in order. Entries are gathered by list and position and are attached to their
 * lists only in finish, and the first fault stops the import.
 */
#include "notes/NotesExchange.h"

#include "notes/CsvRecords.h"
#include "notes/NotesImportChecks.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QUuid>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

// The columns in the order written; textHash came last so that the columns
// of earlier exports keep their places. An import finds them by name.
const QStringList& columnNames() {
    // A function-local static, built on the first call. The header row and the import's
    // required-column check both walk this list, so a column added here becomes required on import
    // unless it is made optional the way textHash is.
    static const QStringList names{u"type"_s,  u"id"_s,    u"list"_s,    u"position"_s,
                                   u"kind"_s,  u"witness"_s, u"first"_s, u"last"_s,
                                   u"text"_s,  u"tags"_s,  u"created"_s, u"changed"_s,
                                   u"textHash"_s};
    return names;
}
// The only column an import may lack. header() skips it when checking for missing names, and
// value() then gives an empty string for it.
const QString OptionalColumn = u"textHash"_s;

// A text that a spreadsheet would run as a formula is kept as text by a
// leading apostrophe; a text that starts with an apostrophe gets a second one,
// so that an import can take exactly one off again.
bool guarded(QStringView value) {
    // Only the first character decides: "-5" and "'x" are guarded, "a=b" is not, and an empty text
    // never is.
    return !value.isEmpty() && QStringView(u"=+-@'").contains(value.front());
}

// RFC 4180: a field with a comma, quote or line break is quoted, its quotes
// doubled.
QString field(const QString& text) {
    // Guarding comes before quoting, so the added apostrophe sits inside the quotes: =a,b becomes
    // '=a,b and then, having a comma, "'=a,b". The text say "hi" becomes "say ""hi""".
    QString value = text;
    if (guarded(value))
        value.prepend(u'\'');
    if (value.contains(u',') || value.contains(u'"') || value.contains(u'\n') ||
        value.contains(u'\r')) {
        value.replace(u"\""_s, u"\"\""_s);
        value = u'"' + value + u'"';
    }
    return value;
}

void row(QString& out, const QStringList& fields) {
    QStringList quoted;
    for (const QString& one : fields)
        quoted.append(field(one));
    // Rows end with CRLF. The callers below pass 13 fields each in columnNames order, because the
    // field count is whatever the caller gives.
    out += quoted.join(u',') + u"\r\n"_s;
}

QStringList placeFields(const NotePlace& place) {
    // Fills the kind, witness, first and last columns in that order, the same for notes, bookmarks
    // and entries.
    return {place.kindName(), place.witness, QString::number(place.first),
            QString::number(place.last)};
}

// Tags joined by "; ", a semicolon inside a tag doubled.
QString tagsField(const QStringList& tags) {
    QStringList escaped;
    // tag is taken by value, so replace leaves the caller's list alone. Example: {"a;b", "c"}
    // becomes "a;;b; c".
    for (QString tag : tags)
        escaped.append(tag.replace(u";"_s, u";;"_s));
    return escaped.join(u"; "_s);
}

// The inverse of tagsField; a line break parts tags too (a cell typed by hand).
QStringList tagsOf(const QString& text) {
    QStringList tags;
    QString tag;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled semicolon is a literal one, and its second half is skipped. A single semicolon
        // or a line break ends the tag. Tracing "a;;b; c": "a;b" closes at the single semicolon,
        // and " c" trims to "c".
        if (c == u';' && i + 1 < text.size() && text.at(i + 1) == u';') {
            tag.append(c);
            ++i;
        } else if (c == u';' || c == u'\n' || c == u'\r') {
            tags.append(tag.trimmed());
            tag.clear();
        } else {
            tag.append(c);
        }
    }
    tags.append(tag.trimmed());
    // Drops the empty tags that leading, trailing or repeated separators leave, such as the one
    // "a;" gives; an empty field yields no tags at all.
    tags.removeAll(QString());
    return tags;
}

// Reads the records of a CSV export into content; the first fault stops it
// with its place and the column's name.
class CsvReader {
public:
    QString error;

    // Names are trimmed, so " id " counts as id. Columns with other names stay in the map unused.
    // Any column order is accepted, since fields are later found by name.
    bool header(const CsvRecord& names) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString name = names.at(i).text.trimmed();
            if (columns_.contains(name))
                return fail(names.at(i), name, Tr::tr("the column comes twice"));
            columns_.insert(name, i);
        }
        // A missing column has no field of its own, so its error is placed at the first header
        // field.
        for (const QString& name : columnNames())
            if (name != OptionalColumn && !columns_.contains(name))
                return fail(names.first(), QString(),
                            Tr::tr("the first line names the columns; \"%1\" is missing").arg(name));
        // Kept so that a record with more fields than the header can be refused. A shorter record
        // is let through, and its missing fields read as empty.
        width_ = names.size();
        return true;
    }

    bool record(const CsvRecord& fields, NotesContent* content) {
        // value() and fail() read fields of this record; the pointer is set anew for each record.
        record_ = &fields;
        // The error points at the first surplus field, e.g. a 14th field under a 13-column header.
        if (fields.size() > width_)
            return fail(fields.at(width_), QString(),
                        Tr::tr("%1 fields where the first line names %2")
                            .arg(fields.size())
                            .arg(width_));
        const QString type = value(u"type"_s);
        if (type == u"note") {
            Note note;
            QString hash = value(OptionalColumn);
            // The checks run left to right and stop at the first that fails, so the fault reported
            // is the earliest among id, place, hash, created and changed. The note is appended
            // only when all of them pass.
            if (!id(&note.id) || !place(&note.place) ||
                !check(OptionalColumn, notesimport::checkHash(hash)) ||
                !time(u"created"_s, &note.created) || !time(u"changed"_s, &note.changed))
                return false;
            note.textHash = hash;
            note.body = value(u"text"_s);
            note.tags = tagsOf(value(u"tags"_s));
            content->notes.append(note);
        } else if (type == u"bookmark") {
            Bookmark bookmark;
            if (!id(&bookmark.id) || !place(&bookmark.place) ||
                !time(u"created"_s, &bookmark.created))
                return false;
            bookmark.label = value(u"text"_s);
            content->bookmarks.append(bookmark);
        } else if (type == u"list") {
            ReadingList list;
            list.name = value(u"text"_s);
            if (!id(&list.id) || !check(u"text"_s, notesimport::checkListName(list.name)) ||
                !time(u"created"_s, &list.created) || !time(u"changed"_s, &list.changed))
                return false;
            // Stores the list's index under its id so that later entry rows can find it. A list
            // row must therefore come before its entries, which is how the export writes them.
            lists_.insert(list.id, content->lists.size());
            content->lists.append(list);
        } else if (type == u"entry") {
            // Entries are not appended here. They are held in entries_ until finish, since their
            // rows may come in any order of position.
            return entry();
        } else {
            return fail(u"type"_s, Tr::tr("note, bookmark, list or entry is expected"));
        }
        return true;
    }

    // Puts each list's entries in the order of their positions.
    void finish(NotesContent* content) {
        // entries_ is keyed by (list index, position), so iteration goes list by list in ascending
        // position. Positions 5 then 2 in the file land as 2, 5, and gaps close up.
        for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
            content->lists[it.key().first].entries.append(it.value());
    }

private:
    QString value(const QString& name) const {
        const qsizetype index = columns_.value(name, -1);
        // Gives an empty string for a column the header lacks or for a field beyond the end of a
        // short record.
        if (index < 0 || index >= record_->size())
            return {};
        QString text = record_->at(index).text;
        // Only one apostrophe comes off, and only when what follows is itself guarded: "'=1" gives
        // "=1" and "''x" gives "'x", while "'abc" stays as typed. This undoes exactly what field()
        // added.
        if (text.size() > 1 && text.front() == u'\'' && guarded(QStringView(text).mid(1)))
            text.remove(0, 1);
        return text;
    }

    bool fail(const CsvField& at, const QString& name, const QString& problem) {
        // Reads as "place (column): problem", or "place: problem" when no column name is given.
        error = name.isEmpty() ? Tr::tr("%1: %2").arg(notesimport::lineColumn(at.line, at.column), problem)
                               : Tr::tr("%1 (%2): %3").arg(notesimport::lineColumn(at.line, at.column), name,
                                                       problem);
        return false;
    }
    bool fail(const QString& name, const QString& problem) {
        // A field a short row leaves out is placed after its last one.
        const qsizetype index = std::min(columns_.value(name, 0), record_->size() - 1);
        return fail(record_->at(index), name, problem);
    }
    // An empty problem text means the check passed; otherwise the text becomes the error and the
    // result is false.
    bool check(const QString& name, const QString& problem) {
        return problem.isEmpty() || fail(name, problem);
    }

    // seen_ goes to every readId call of this import, across note, bookmark and list rows alike.
    bool id(QString* out) { return check(u"id"_s, notesimport::readId(value(u"id"_s), seen_, out)); }
    bool time(const QString& name, QDateTime* out) {
        return check(name, notesimport::readTime(value(name), out));
    }
    bool number(const QString& name, qint64* out) {
        return check(name, notesimport::readNumber(value(name), out));
    }

    bool place(NotePlace* out) {
        // An unknown kind fails at once, before the numbers are read. Once both numbers are read,
        // problem() judges the place as a whole, and its message is filed under the kind column.
        const std::optional<NotePlace::Kind> kind = NotePlace::kindOf(value(u"kind"_s));
        if (!kind)
            return fail(u"kind"_s, Tr::tr("verses, laisse or reference is expected"));
        out->kind = *kind;
        out->witness = value(u"witness"_s);
        return number(u"first"_s, &out->first) && number(u"last"_s, &out->last) &&
               check(u"kind"_s, out->problem());
    }

    bool entry() {
        const QString listId = value(u"list"_s);
        // The entry's list id is parsed and rewritten without braces before the lookup, so it
        // meets the key in that form. A list id with no earlier list row gives -1.
        const qsizetype list =
            lists_.value(QUuid::fromString(listId).toString(QUuid::WithoutBraces), -1);
        if (list < 0)
            return fail(u"list"_s, Tr::tr("no reading list %1 comes before this entry").arg(listId));
        qint64 position = 0;
        ReadingListEntry entry;
        if (!number(u"position"_s, &position) || !place(&entry.place))
            return false;
        // Two entries of one list at the same position are refused, rather than one overwriting
        // the other.
        if (entries_.contains({list, position}))
            return fail(u"position"_s, Tr::tr("the list has a place at %1 already").arg(position));
        entry.comment = value(u"text"_s);
        entries_.insert({list, position}, entry);
        return true;
    }

    // Maps each trimmed header name to its field index.
    QHash<QString, qsizetype> columns_;
    qsizetype width_ = 0;
    const CsvRecord* record_ = nullptr;
    QSet<QString> seen_;
    // Maps a list id to its index in content->lists, filled as list rows arrive.
    QHash<QString, qsizetype> lists_;
    QMap<std::pair<qsizetype, qint64>, ReadingListEntry> entries_;
};

} // namespace

// One row per note, bookmark, reading list and entry of a list, the type in
// the first column; see docs/notes.md.
QByteArray NotesToCsv(const NotesContent& content) {
    QString out;
    // The header comes from the same list the reader checks against, so an export names every
    // column.
    row(out, columnNames());
    // The first four fields are type, id, list and position; a note has no list or position, so
    // those stay empty.
    for (const Note& note : content.notes)
        row(out, QStringList{u"note"_s, note.id, QString(), QString()} + placeFields(note.place) +
                     QStringList{note.body, tagsField(note.tags), NoteTimeText(note.created),
                                 NoteTimeText(note.changed), note.textHash});
    for (const Bookmark& bookmark : content.bookmarks)
        row(out, QStringList{u"bookmark"_s, bookmark.id, QString(), QString()} +
                     placeFields(bookmark.place) +
                     QStringList{bookmark.label, QString(), NoteTimeText(bookmark.created),
                                 QString(), QString()});
    for (const ReadingList& list : content.lists) {
        row(out, {u"list"_s, list.id, QString(), QString(), QString(), QString(), QString(),
                  QString(), list.name, QString(), NoteTimeText(list.created),
                  NoteTimeText(list.changed), QString()});
        // Entries follow their list row directly, so a reader meets the list before any entry that
        // names it. Positions are written 1-based, and entries carry no id of their own.
        for (qsizetype i = 0; i < list.entries.size(); ++i)
            row(out, QStringList{u"entry"_s, QString(), list.id, QString::number(i + 1)} +
                         placeFields(list.entries.at(i).place) +
                         QStringList{list.entries.at(i).comment, QString(), QString(), QString(),
                                     QString()});
    }
    // The whole table is built as one QString and turned into UTF-8 only at the end.
    return out.toUtf8();
}

// Clears content first and builds the result apart. The result is moved in only after every record
// has passed, so a failure leaves the caller with empty content, never part of a file.
bool NotesFromCsv(const QByteArray& csv, NotesContent* content, QString* error) {
    *content = {};
    QString text;
    QList<CsvRecord> records;
    if (!DecodeCsv(csv, &text, error) || !SplitCsvRecords(text, &records, error))
        return false;
    if (records.isEmpty()) {
        *error = Tr::tr("%1: the file is empty").arg(notesimport::lineColumn(1, 1));
        return false;
    }
    CsvReader reader;
    NotesContent result;
    // The first record is always the header. Each later record is read only while all before it
    // succeeded, so reader.error holds the first fault.
    bool ok = reader.header(records.first());
    for (qsizetype i = 1; ok && i < records.size(); ++i)
        ok = reader.record(records.at(i), &result);
    if (!ok) {
        *error = reader.error;
        return false;
    }
    // Entries are attached only now, when every list is known.
    reader.finish(&result);
    *content = std::move(result);
    return true;
}

} // namespace corvane
