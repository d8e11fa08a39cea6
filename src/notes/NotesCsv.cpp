#include "notes/NotesExchange.h"

#include <QStringList>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// RFC 4180: a field with a comma, quote or line break is quoted, its quotes
// doubled. A field that a spreadsheet would take for a formula is kept as
// text by a leading apostrophe.
QString field(const QString& text) {
    QString value = text;
    if (!value.isEmpty() && QStringView(u"=+-@").contains(value.front()))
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
    out += quoted.join(u',') + u"\r\n"_s;
}

QStringList placeFields(const NotePlace& place) {
    return {place.kindName(), place.witness, QString::number(place.first),
            QString::number(place.last)};
}

} // namespace

// One row per note, bookmark, reading list and entry of a list, the type in
// the first column; see docs/notes.md.
QByteArray NotesToCsv(const NotesContent& content) {
    QString out;
    row(out, {u"type"_s, u"id"_s, u"list"_s, u"position"_s, u"kind"_s, u"witness"_s,
              u"first"_s, u"last"_s, u"text"_s, u"tags"_s, u"created"_s, u"changed"_s});
    for (const Note& note : content.notes)
        row(out, QStringList{u"note"_s, note.id, QString(), QString()} + placeFields(note.place) +
                     QStringList{note.body, note.tags.join(u"; "_s), NoteTimeText(note.created),
                                 NoteTimeText(note.changed)});
    for (const Bookmark& bookmark : content.bookmarks)
        row(out, QStringList{u"bookmark"_s, bookmark.id, QString(), QString()} +
                     placeFields(bookmark.place) +
                     QStringList{bookmark.label, QString(), NoteTimeText(bookmark.created),
                                 QString()});
    for (const ReadingList& list : content.lists) {
        row(out, {u"list"_s, list.id, QString(), QString(), QString(), QString(), QString(),
                  QString(), list.name, QString(), NoteTimeText(list.created),
                  NoteTimeText(list.changed)});
        for (qsizetype i = 0; i < list.entries.size(); ++i)
            row(out, QStringList{u"entry"_s, QString(), list.id, QString::number(i + 1)} +
                         placeFields(list.entries.at(i).place) +
                         QStringList{list.entries.at(i).comment, QString(), QString(), QString()});
    }
    return out.toUtf8();
}

} // namespace corvane
