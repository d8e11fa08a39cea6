// The notes database of a busy scholar: 100,000 notes over seven witnesses of
// 9,000 verses (most on one to five verses, some on a laisse or a place of the
// reference numbering), bodies of a few dozen words of an invented
// vocabulary, one to three tags each. Timed: the markers of a laisse (30
// verses) as the text list asks for them, the notes the panel lists for it,
// and searches of a rare word, a common word (the panel's first 500) and a
// phrase.
#include "notes/NotesDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace corvane;

namespace {

constexpr int NoteCount = 100000;
constexpr int VersesPerWitness = 9000;
constexpr int VersesPerLaisse = 30;
// Notes and queries pick a siglum with bounded(7) in three places, so changing this list means
// changing those counts too.
const char* const Sigla[] = {"P", "T", "L", "C", "V7", "V4", "O"};

// Zipf-like: word i is about 1/i as frequent as the first.
QString word(QRandomGenerator& random, int vocabulary) {
    // generateDouble gives u in [0, 1), so rank = floor(vocabulary^u) falls in [1, vocabulary).
    // With vocabulary 20000 and u = 0.5, rank = floor(141.4) = 141. Rank r takes a share
    // log(1+1/r)/log(vocabulary) of u, which is about proportional to 1/r.
    const double u = random.generateDouble();
    const int rank = static_cast<int>(std::pow(vocabulary, u));
    return QStringLiteral("w%1").arg(rank);
}

// dir is declared before db, so the database is destroyed before the temporary folder holding its
// file is removed.
struct Fixture {
    QTemporaryDir dir;
    NotesDatabase db;

    Fixture() {
        QString error;
        if (!db.open(dir.filePath(QStringLiteral("notes.sqlite")), &error))
            qFatal("%s", qPrintable(error));
        // The fixed seed gives every run the same 100,000 notes.
        QRandomGenerator random(1234);
        NotesContent content;
        content.notes.reserve(NoteCount);
        const QDateTime now = NoteTimeNow();
        for (int i = 0; i < NoteCount; ++i) {
            Note note;
            note.id = NewNoteId();
            const QString witness = QString::fromLatin1(Sigla[random.bounded(7)]);
            // kind 0 (1%) gives a reference place, 1 to 5 (5%) give a laisse place, and the rest
            // give a span of one to five verses starting at first. Laisse numbers run from 1 to
            // 300.
            const int kind = random.bounded(100);
            if (kind < 1) {
                note.place = NotePlace::reference(1 + random.bounded(VersesPerWitness / VersesPerLaisse));
            } else if (kind < 6) {
                note.place = NotePlace::laisse(witness, 1 + random.bounded(VersesPerWitness / VersesPerLaisse));
            } else {
                const qint64 first = 1 + random.bounded(VersesPerWitness);
                note.place = NotePlace::verses(witness, first, first + random.bounded(5));
            }
            QStringList words;
            const int length = 10 + random.bounded(50);
            for (int w = 0; w < length; ++w)
                words.append(word(random, 20000));
            // Notes 0, 1000, 2000 and so on get the word, 100 notes in all. No generated word has
            // that form, since they are all w followed by a number.
            if (i % 1000 == 0)
                words.append(QStringLiteral("olifant"));
            note.body = words.join(u' ');
            // Each note gets one to three tags from tag0 to tag199, and a note may draw the same
            // tag twice.
            for (int t = 0, tags = 1 + random.bounded(3); t < tags; ++t)
                note.tags.append(QStringLiteral("tag%1").arg(random.bounded(200)));
            note.created = note.changed = now;
            content.notes.append(std::move(note));
        }
        MergeReport report;
        // All notes reach the database through this one merge, and any failure is fatal.
        if (!db.merge(content, &report, &error))
            qFatal("%s", qPrintable(error));
    }
};

// A function-local static is built once, on first use. main calls this before the run, so no
// benchmark's timing pays for the build.
Fixture& fixture() {
    static Fixture made;
    return made;
}

void BM_MarkersOfLaisse(benchmark::State& state) {
    Fixture& f = fixture();
    // Both laisse benchmarks use seed 7, so they query the same sequence of witnesses and laisses.
    QRandomGenerator random(7);
    std::size_t marked = 0;
    for (auto _ : state) {
        // bounded(299) gives laisse 1 to 299. The verse range is (laisse-1)*30+1 to laisse*30; for
        // example, laisse 3 covers verses 61 to 90.
        const qint64 laisse = 1 + random.bounded(VersesPerWitness / VersesPerLaisse - 1);
        const QString witness = QString::fromLatin1(Sigla[random.bounded(7)]);
        const LaisseMarkers markers =
            f.db.markersOfLaisse(witness, laisse, laisse, (laisse - 1) * VersesPerLaisse + 1,
                                 laisse * VersesPerLaisse);
        marked += static_cast<std::size_t>(markers.verses.size());
        benchmark::DoNotOptimize(markers);
    }
    // kAvgIterations divides the total by the iteration count, so the counter reads as verses
    // marked per query.
    state.counters["verses_marked"] =
        benchmark::Counter(double(marked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MarkersOfLaisse)->Unit(benchmark::kMillisecond);

void BM_NotesOfLaisse(benchmark::State& state) {
    Fixture& f = fixture();
    QRandomGenerator random(7);
    std::size_t listed = 0;
    for (auto _ : state) {
        const qint64 laisse = 1 + random.bounded(VersesPerWitness / VersesPerLaisse - 1);
        const QString witness = QString::fromLatin1(Sigla[random.bounded(7)]);
        const QList<Note> notes =
            f.db.notesOfLaisse(witness, laisse, laisse, (laisse - 1) * VersesPerLaisse + 1,
                               laisse * VersesPerLaisse);
        listed += static_cast<std::size_t>(notes.size());
    }
    state.counters["notes_listed"] =
        benchmark::Counter(double(listed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NotesOfLaisse)->Unit(benchmark::kMillisecond);

// The counter divides by iterations, so it reports notes found per search.
void search(benchmark::State& state, const QString& query, int limit) {
    Fixture& f = fixture();
    std::size_t found = 0;
    for (auto _ : state) {
        QList<Note> notes;
        QString error;
        if (!f.db.search(query, limit, &notes, &error))
            state.SkipWithError(qPrintable(error));
        found += static_cast<std::size_t>(notes.size());
    }
    state.counters["notes_found"] =
        benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}

void BM_SearchRareWord(benchmark::State& state) {
    search(state, QStringLiteral("olifant"), 0);
}
BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond);

void BM_SearchCommonWordPanel(benchmark::State& state) {
    search(state, QStringLiteral("w2"), 500);
}
BENCHMARK(BM_SearchCommonWordPanel)->Unit(benchmark::kMillisecond);

void BM_SearchTagAndWord(benchmark::State& state) {
    search(state, QStringLiteral("tags:tag17 AND w3*"), 500);
}
BENCHMARK(BM_SearchTagAndWord)->Unit(benchmark::kMillisecond);

void BM_SearchPhrase(benchmark::State& state) {
    search(state, QStringLiteral("\"w1 w2\""), 500);
}
BENCHMARK(BM_SearchPhrase)->Unit(benchmark::kMillisecond);

} // namespace

// benchmark::Initialize removes its own flags from argc and argv. The progress message goes to
// stderr so that stdout carries only the benchmark output.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::fprintf(stderr, "making %d notes...\n", NoteCount);
    (void)fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
