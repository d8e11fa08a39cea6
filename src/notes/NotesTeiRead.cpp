/*
 * Reads the TEI that NotesToTei writes back into notes, bookmarks and reading lists. NotesFromTei
 * runs one TeiReader over the bytes. Its read loop walks every start element, checks the root and
 * hands each notes div, bookmark list and reading list to a method that consumes that element's
 * children through child(). Every check goes through fail or check, which keep only the first
 * problem with its line and column; once error_ is set, child() returns false, so every loop
 * unwinds and read reports that problem. The ids of all three kinds share one set, seen_.
 */
#include "notes/NotesExchange.h"

#include "notes/NotesImportChecks.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

// Every element the reader matches must be in this namespace; an element of the same name outside
// it is passed over.
const QString TeiNamespace = u"http://www.tei-c.org/ns/1.0"_s;

// A place from the pointers the export writes: #P.236 a verse, #P.L12 a
// laisse of P, #L12 a laisse of the reference numbering; targetEnd the last
// verse of a range. Empty problem when the place is good.
QString readPlace(QStringView target, QStringView targetEnd, NotePlace* place) {
    // Splits at the last dot, so a witness name may itself hold dots: #A.b.236 gives witness A.b,
    // verse 236. With no dot the pointer is of the reference numbering and needs the L, as a
    // laisse does: #236 fails, #L12 gives laisse 12 of the reference.
    const auto pointer = [](QStringView text, NotePlace* out) {
        if (!text.startsWith(u'#'))
            return false;
        text = text.mid(1);
        const qsizetype dot = text.lastIndexOf(u'.');
        QStringView number = text.mid(dot + 1);
        out->witness = dot < 0 ? QString() : text.left(dot).toString();
        out->kind = dot < 0                   ? NotePlace::Kind::Reference
                    : number.startsWith(u'L') ? NotePlace::Kind::Laisse
                                              : NotePlace::Kind::Verses;
        if (out->kind != NotePlace::Kind::Verses) {
            if (!number.startsWith(u'L'))
                return false;
            number = number.mid(1);
        }
        // readNumber returns a problem as text; an empty one means the number was read into first.
        return notesimport::readNumber(number, &out->first).isEmpty();
    };
    const QString expected = Tr::tr("a pointer such as #P.236, #P.L12 or #L12 is expected");
    if (!pointer(target, place))
        return u"target: "_s + expected;
    // The lambda fills only first, so a single verse or laisse needs last set here.
    place->last = place->first;
    if (!targetEnd.isNull()) {
        NotePlace end;
        if (!pointer(targetEnd, &end))
            return u"targetEnd: "_s + expected;
        // A range is only of verses of one witness: #P.230 with targetEnd #P.236 gives first 230
        // and last 236, while a laisse or reference pointer on either side fails.
        if (end.kind != NotePlace::Kind::Verses || place->kind != NotePlace::Kind::Verses ||
            end.witness != place->witness)
            return Tr::tr("targetEnd: a verse of the same witness as target is expected");
        place->last = end.first;
    }
    // Well-formed pointers can still make a place that NotePlace::problem rejects; its text
    // becomes the fault.
    return place->problem();
}

// Reads the TEI the export writes back into content. Elements it does not
// know are passed over; the first fault stops it with its line and column.
class TeiReader {
public:
    explicit TeiReader(const QByteArray& bytes) : xml_(bytes) {}

    // The content is filled as each part is read, so after a failure it may hold part of the
    // document; NotesFromTei reads into a fresh result and drops it then.
    bool read(NotesContent* content, QString* error) {
        bool root = false;
        while (error_.isEmpty() && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            // A DTD is refused rather than skipped: the error set by fail ends the loop before the
            // next token.
            if (token == QXmlStreamReader::DTD)
                fail(Tr::tr("a document type declaration is not read"));
            if (token != QXmlStreamReader::StartElement)
                continue;
            // Only the first start element is checked as the root; later ones are matched by is()
            // at any depth, so the three parts are found wherever they sit.
            if (!root && (xml_.name() != u"TEI" || xml_.namespaceUri() != TeiNamespace))
                fail(Tr::tr("a TEI document is expected (<TEI xmlns=\"%1\">)").arg(TeiNamespace));
            root = true;
            // Each handler reads its element to its end, so the loop resumes after it and never
            // sees that element's children again.
            if (is(u"div", u"notes"))
                notes(content);
            else if (is(u"list", u"bookmarks"))
                bookmarks(content);
            else if (is(u"list", u"readingList"))
                list(content);
        }
        // A malformed document ends the loop through atEnd with hasError set; the parser's message
        // becomes the fault.
        if (error_.isEmpty() && xml_.hasError())
            fail(xml_.errorString());
        if (!error_.isEmpty()) {
            *error = error_;
            return false;
        }
        return true;
    }

private:
    // A fault of the XML itself goes first: what follows it was not read.
    bool fail(const QString& problem) {
        // Only the first problem is kept. Line and column are raised to at least 1, so a position
        // is never shown as 0. Returning false lets check and id end with a call to it.
        if (error_.isEmpty())
            error_ = u"%1: %2"_s.arg(notesimport::lineColumn(std::max<qint64>(xml_.lineNumber(), 1),
                                               std::max<qint64>(xml_.columnNumber(), 1)),
                                      xml_.hasError() ? xml_.errorString() : problem);
        return false;
    }
    // True when the problem is empty; otherwise the problem is recorded and the result is false.
    bool check(const QString& problem) { return problem.isEmpty() || fail(problem); }

    // A null type matches any type attribute, or none; a given type must equal the attribute.
    bool is(QStringView name, QStringView type = {}) const {
        return xml_.name() == name && xml_.namespaceUri() == TeiNamespace &&
               (type.isNull() || xml_.attributes().value(u"type"_s) == type);
    }
    // The children of the element just started, one by one, until its end.
    bool child() { return error_.isEmpty() && xml_.readNextStartElement(); }

    // Example: xml:id "note-<uuid>" with the prefix "note-" passes "<uuid>" to readId together
    // with seen_, which is shared by all three kinds.
    bool id(const QString& prefix, QString* out) {
        const QStringView value = xml_.attributes().value(u"xml:id"_s);
        if (!value.startsWith(prefix))
            return fail(Tr::tr("xml:id: %1 and a UUID are expected").arg(prefix));
        return check(notesimport::readId(value.mid(prefix.size()).toString(), seen_, out));
    }
    // Reads only the current element's attributes; its content is left for the caller to read or
    // skip.
    bool place(NotePlace* out) {
        const QXmlStreamAttributes attributes = xml_.attributes();
        return check(readPlace(attributes.value(u"target"_s), attributes.value(u"targetEnd"_s), out));
    }
    // A <date type="created" when="..."/> into created or changed.
    bool date(QDateTime* created, QDateTime* changed) {
        // Each call consumes the date element, so the caller's loop goes on with the next sibling.
        const QStringView type = xml_.attributes().value(u"type"_s);
        // Example: type="changed" fills changed; any other type gives no target, and the date is
        // skipped without a check.
        QDateTime* into = type == u"created" ? created : type == u"changed" ? changed : nullptr;
        const QString when = xml_.attributes().value(u"when"_s).toString();
        // when is copied to a string first, because the attributes belong to the current token,
        // which the skip moves past.
        xml_.skipCurrentElement();
        return !into || check(notesimport::readTime(when, into));
    }
    bool dated(const QDateTime& time, const QString& type) {
        // An invalid time means no date of that type was read; the fault names the type that is
        // missing.
        return time.isValid() || fail(Tr::tr("<date type=\"%1\"> is missing").arg(type));
    }
    // Keeps the text of nested elements, drops their tags and reads to the element's end.
    QString text() { return xml_.readElementText(QXmlStreamReader::IncludeChildElements); }
    void hash(QString* out) {
        *out = text();
        // The text is kept even when checkHash finds a problem; the recorded fault then stops the
        // read.
        check(notesimport::checkHash(*out));
    }
    void tags(QStringList* out) {
        while (child()) {
            // Every child is read through text(), but only item children that pass checkTag are
            // added.
            const bool item = is(u"item");
            const QString tag = text();
            if (item && check(notesimport::checkTag(tag)))
                out->append(tag);
        }
    }

    void notes(NotesContent* content) {
        while (child()) {
            if (!is(u"note")) {
                xml_.skipCurrentElement();
                continue;
            }
            Note note;
            QStringList paragraphs;
            // When the id or the place fails, the fault is already set, so returning here lets
            // read stop.
            if (!id(u"note-"_s, &note.id) || !place(&note.place))
                return;
            while (child()) {
                if (is(u"date"))
                    date(&note.created, &note.changed);
                else if (is(u"idno", u"textHash"))
                    hash(&note.textHash);
                else if (is(u"p"))
                    paragraphs.append(text());
                else if (is(u"list", u"tags"))
                    tags(&note.tags);
                else
                    xml_.skipCurrentElement();
            }
            // Joining by a blank line undoes the export's split: the paragraphs "a", "" and "b"
            // give "a\n\n\n\nb".
            note.body = paragraphs.join(u"\n\n"_s);
            // A note is kept only with both dates; a missing one is recorded as the fault.
            if (dated(note.created, u"created"_s) && dated(note.changed, u"changed"_s))
                content->notes.append(note);
        }
    }

    void bookmarks(NotesContent* content) {
        while (child()) {
            if (!is(u"item")) {
                xml_.skipCurrentElement();
                continue;
            }
            Bookmark bookmark;
            // placed stays false when no ref came or when its target failed; in the second case
            // the fault is already set, hence the error_ test before a missing ref is reported.
            bool placed = false;
            if (!id(u"bookmark-"_s, &bookmark.id))
                return;
            while (child()) {
                if (is(u"ref")) {
                    placed = place(&bookmark.place);
                    // The label is read after the place, because text() moves past the ref and its
                    // attributes.
                    bookmark.label = text();
                } else if (is(u"date")) {
                    // Both pointers go to created, so a date of either type fills the bookmark's
                    // one date.
                    date(&bookmark.created, &bookmark.created);
                } else {
                    xml_.skipCurrentElement();
                }
            }
            if (error_.isEmpty() && !placed)
                fail(Tr::tr("the bookmark has no <ref target=\"...\">"));
            if (dated(bookmark.created, u"created"_s))
                content->bookmarks.append(bookmark);
        }
    }

    // Called on the list element itself, so each reading list is read wherever it sits in the
    // document.
    void list(NotesContent* content) {
        ReadingList list;
        if (!id(u"list-"_s, &list.id))
            return;
        while (child()) {
            if (is(u"head")) {
                list.name = text();
            } else if (is(u"note", u"dates")) {
                while (child()) {
                    if (is(u"date"))
                        date(&list.created, &list.changed);
                    else
                        xml_.skipCurrentElement();
                }
            } else if (is(u"item")) {
                ReadingListEntry entry;
                bool placed = false;
                while (child()) {
                    if (is(u"ref")) {
                        placed = place(&entry.place);
                        // Only the ref's target is kept; its text is passed over.
                        xml_.skipCurrentElement();
                    } else if (is(u"note"))
                        entry.comment = text();
                    else
                        xml_.skipCurrentElement();
                }
                // An entry is appended even after this fault, but read then fails and NotesFromTei
                // keeps nothing of the result.
                if (error_.isEmpty() && !placed)
                    fail(Tr::tr("the place has no <ref target=\"...\">"));
                list.entries.append(entry);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // A list needs a name accepted by checkListName and both dates; the checks run in that
        // order, and only the first fault is kept.
        if (check(notesimport::checkListName(list.name)) && dated(list.created, u"created"_s) &&
            dated(list.changed, u"changed"_s))
            content->lists.append(list);
    }

    QXmlStreamReader xml_;
    QString error_;
    // Ids already read, of notes, bookmarks and lists alike; readId is handed it with each id.
    QSet<QString> seen_;
};

} // namespace

bool NotesFromTei(const QByteArray& tei, NotesContent* content, QString* error) {
    *content = {};
    // The caller's content, emptied above, is replaced only when the whole document has read
    // without a fault.
    NotesContent result;
    TeiReader reader(tei);
    if (!reader.read(&result, error))
        return false;
    *content = std::move(result);
    return true;
}

} // namespace corvane
