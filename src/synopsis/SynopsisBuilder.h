#pragma once

#include "synopsis/Synopsis.h"
#include "synopsis/WordVariants.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvane {

struct LoadedData;

// A place asked for as a user asks for a laisse: a witness and a laisse or
// verse number, in the witness's own numbering or the reference edition's.
struct SynopsisRequest {
    enum class By { Laisse, Verse };
    QString witness;
    QString number; // as typed
    By by = By::Laisse;
    bool reference = false; // the number is in the reference numbering
    QString base;           // the witness compared with; empty: the one looked up
    QStringList shown;      // the witnesses shown; empty: all
    bool keepWords = false; // hand back the words of every line (SynopsisOutcome::words)
};

// The words of every line of a synopsis as the collation read them: per
// column, per line (empty for a column without text).
using SynopsisWords = std::vector<std::vector<VerseWords>>;

// A synopsis, or the message that says why there is none; with a synopsis,
// the answers of the tables too large to follow, which may leave a witness
// out of it (each a message for the user).
struct SynopsisOutcome {
    std::optional<Synopsis> synopsis;
    QString error;
    QStringList cutAnswers;
    // With keepWords: what a caller comparing the lines further would
    // otherwise read again.
    SynopsisWords words;
};

// Builds the synopsis of the place: finds the place in every witness through
// the correspondence tables (PlaceFinder), reads the witnesses' lines, aligns
// the verses and marks the variants against the base witness. Columns follow
// the registry's order. Reads the data set only, so it may run on any thread.
[[nodiscard]] SynopsisOutcome BuildSynopsis(const LoadedData& data, const SynopsisRequest& request);

// Aligns the columns' verses into rows and marks the variants against the
// base column (SynopsisCollation.cpp); the words of the lines, when asked.
void Collate(Synopsis& synopsis, SynopsisWords* words = nullptr);

} // namespace corvane
