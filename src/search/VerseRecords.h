#pragma once

#include <QByteArrayView>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <atomic>
#include <functional>

namespace corvane {

class ManuscriptObj;
struct LoadedData;

// One verse of one witness as a search hit shows it: where it stands in the
// witness and in the reference edition, and its text as Texte.txt has it.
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

// The fields of one line of Texte.txt a verse is made of; a fifth field or
// more is not part of the verse.
struct VerseFields {
    QByteArrayView folio;
    QByteArrayView laisse;
    QByteArrayView verse;
    QByteArrayView text;
};

// false for a line of fewer than four fields, which is no verse.
[[nodiscard]] bool SplitVerseLine(QByteArrayView line, VerseFields& fields);

// Fills the record's place and text from the fields of its line, with the
// reference laisse and verse from the witness's dictionaries.
void FillVerseRecord(const ManuscriptObj& witness, const VerseFields& fields,
                     VerseRecord& record);

// Tells how far a long task is (done out of total); returns false to stop it.
using ProgressFn = std::function<bool(qint64 done, qint64 total)>;

// Every verse of every witness with a text file as a whole record, in the
// order searches list their hits: by reference laisse (unknown last),
// witness and verse number (see VerseTable::read). Returns an empty list when
// progress asked to stop.
[[nodiscard]] QList<VerseRecord> ReadVerseRecords(const LoadedData& data,
                                                  const ProgressFn& progress = {});

} // namespace corvane
