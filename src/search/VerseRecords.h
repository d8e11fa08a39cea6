#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <atomic>
#include <functional>

namespace corvane {

struct LoadedData;

// One verse of one witness as the search index keeps it: where it stands in
// the witness and in the reference edition, and its text as Texte.txt has it.
struct VerseRecord {
    QString witness;      // siglum
    int witnessOrder = 0; // place of the siglum in the registry order
    QString folio;
    QString laisse;         // the witness's own laisse number, as written
    QString reference;      // reference edition laisse (three digits), empty when unknown
    QString referenceVerse; // reference edition verse, empty when unknown
    QString verse;          // the witness's own verse number, as written
    QString text;           // with its editorial markings
};

// Tells how far a long task is (done out of total); returns false to stop it.
using ProgressFn = std::function<bool(qint64 done, qint64 total)>;

// Reads every verse of every witness with a text file, in registry order,
// then sorts them by reference laisse (unknown last), witness and verse
// number, the order in which searches list their hits. Lines with fewer than
// four fields are skipped and logged; a witness without Texte.txt has no
// verses. Returns an empty list when progress asked to stop.
[[nodiscard]] QList<VerseRecord> ReadVerseRecords(const LoadedData& data,
                                                  const ProgressFn& progress = {});

} // namespace corvane
