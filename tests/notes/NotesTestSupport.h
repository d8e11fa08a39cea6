#pragma once

#include "notes/NotesDatabase.h"

#include <QTest>

namespace corvane::test {

// A note on verses of a witness with a body and tags, for the notes tests.
inline Note MakeNote(const QString& witness, qint64 first, qint64 last, const QString& body,
                     const QStringList& tags = {}) {
    Note note;
    note.place = NotePlace::verses(witness, first, last);
    note.body = body;
    note.tags = tags;
    return note;
}

// Opens the database at path or fails the calling test.
#define CORVANE_OPEN_NOTES(db, path)                                                              \
    do {                                                                                          \
        QString openError;                                                                        \
        QVERIFY2((db).open((path), &openError), qPrintable(openError));                           \
    } while (false)

} // namespace corvane::test
