// A second program on a notes database, for the tests that need another
// process: one that is killed while it saves, one that writes beside the
// test, one that runs as another user.
//
//   notes_writer write PATH COUNT WORD   adds COUNT notes (every fifth a batch
//                                        of twenty through an import), printing
//                                        each id once its transaction is committed
//   notes_writer open PATH               exit 0 when PATH opens, else 1 and the message
#include "notes/NotesDatabase.h"

#include <QCoreApplication>
#include <cstdio>

using namespace corvane;

namespace {

int write(const QString& path, int count, const QString& word) {
    NotesDatabase db;
    QString error;
    if (!db.open(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        QStringList committed;
        if (i % 5 == 4) {
            NotesContent batch;
            for (int b = 0; b < 20; ++b) {
                Note note;
                note.id = NewNoteId();
                note.place = NotePlace::verses(QStringLiteral("P"), 1 + b, 1 + b);
                note.body = word + QStringLiteral(" batch %1 %2").arg(i).arg(b);
                note.created = note.changed = NoteTimeNow();
                batch.notes.append(note);
                committed.append(note.id);
            }
            MergeReport report;
            if (!db.merge(batch, &report, &error))
                committed.clear();
        } else {
            Note note;
            note.place = NotePlace::verses(QStringLiteral("T"), 1 + i % 500, 1 + i % 500);
            note.body = word + QStringLiteral(" note %1 ").arg(i) + QString(200, u'x');
            note.tags = {word};
            if (db.addNote(note, &error))
                committed.append(note.id);
        }
        if (committed.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        for (const QString& id : std::as_const(committed))
            std::printf("%s\n", qPrintable(id));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments.at(1) == u"write")
        return write(arguments.at(2), arguments.at(3).toInt(), arguments.at(4));
    if (arguments.size() == 3 && arguments.at(1) == u"open") {
        NotesDatabase db;
        QString error;
        if (db.open(arguments.at(2), &error))
            return 0;
        std::fprintf(stdout, "%s\n", qPrintable(error));
        return 1;
    }
    std::fprintf(stderr, "usage: notes_writer write PATH COUNT WORD | open PATH\n");
    return 2;
}
