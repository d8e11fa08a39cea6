/*
 * Builds one fixed NotesContent for the export and import tests and compares two such contents.
 * sampleContent() sets every id and time explicitly, so an exported and re-imported copy can be
 * matched against it with compareContent(). Notes and reading lists are compared with
 * sameContent() and bookmarks with ==, so round trips are held to two different standards.
 */
#pragma once

// The content the export and import tests share: one note, bookmark and list
// of each kind, with the texts that quoting and escaping have to survive.
#include "NotesTestSupport.h"
#include "notes/NoteTypes.h"

#include <QTest>

namespace corvane::test {

// Times are parsed with ReadNoteTime, the same reader the notes code uses, so the samples match
// what an import produces.
inline QDateTime at(const char* text) {
    return ReadNoteTime(QString::fromLatin1(text));
}

inline NotesContent sampleContent() {
    NotesContent content;
    Note note = MakeNote(QStringLiteral("P"), 236, 240,
                         QStringLiteral("Line one, \"quoted\"\n\n*Second* paragraph: é ß 中 \U0001F3BA"),
                         {QStringLiteral("horn"), QStringLiteral("tag, with comma")});
    note.id = QStringLiteral("0b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11");
    // 64 characters, the same length that tst_notescommand expects of a stored text hash.
    note.textHash = QString(64, u'a');
    note.created = at("2024-03-01T10:00:00.123Z");
    note.changed = at("2024-03-02T11:00:00.456Z");
    Note laisse;
    laisse.id = QStringLiteral("1b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11");
    laisse.place = NotePlace::reference(133);
    laisse.body = QStringLiteral("=SUM(A1) looks like a formula");
    laisse.created = laisse.changed = at("2024-03-01T10:00:00.000Z");
    content.notes = {note, laisse};
    content.bookmarks = {{QStringLiteral("2b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11"),
                          NotePlace::laisse(QStringLiteral("T"), 12), QStringLiteral("Halt <here> & there"),
                          at("2024-03-01T09:00:00.000Z")}};
    ReadingList list;
    list.id = QStringLiteral("3b6f5d2e-6a43-4c0e-9c1e-1c8d7b0f3a11");
    list.name = QStringLiteral("Article");
    list.created = at("2024-03-01T08:00:00.000Z");
    list.changed = at("2024-03-01T08:30:00.000Z");
    // The second entry has an empty note, so an empty string must survive a round trip as well as
    // a filled one.
    list.entries = {{NotePlace::verses(QStringLiteral("O"), 1093, 1093), QStringLiteral("first")},
                    {NotePlace::reference(2), QString()}};
    content.lists = {list};
    return content;
}

inline void compareContent(const NotesContent& actual, const NotesContent& expected) {
    QCOMPARE(actual.notes.size(), expected.notes.size());
    for (qsizetype i = 0; i < expected.notes.size(); ++i)
        QVERIFY2(actual.notes.at(i).sameContent(expected.notes.at(i)),
                 qPrintable(actual.notes.at(i).body));
    // Bookmarks must match exactly under ==, including id, label and creation time.
    QCOMPARE(actual.bookmarks, expected.bookmarks);
    QCOMPARE(actual.lists.size(), expected.lists.size());
    for (qsizetype i = 0; i < expected.lists.size(); ++i)
        QVERIFY(actual.lists.at(i).sameContent(expected.lists.at(i)));
}

} // namespace corvane::test
