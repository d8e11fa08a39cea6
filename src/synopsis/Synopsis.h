#pragma once

#include "text/TextSpan.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// One line of a witness's text as Texte.txt gives it.
struct SynopsisLine {
    QString folio;
    QString laisse;
    QString verse;
    QString text;
    friend bool operator==(const SynopsisLine&, const SynopsisLine&) = default;
};

// One witness's column of the synopsis: its laisses at the place and their lines.
struct SynopsisColumn {
    enum class State {
        Text,       // the laisses' lines are shown
        Lacuna,     // no laisse of this witness stands at the place
        NoTextFile, // laisses found, but the witness has no Texte.txt
        Unreadable, // Texte.txt exists but could not be read
    };

    QString witness;
    // Parallel lists, ascending by reference: each laisse at the place in the
    // witness's own numbering (empty when its ML.txt does not number it) and
    // in the reference numbering (format 000).
    QStringList laisses;
    QStringList references;
    State state = State::Lacuna;
    int hops = -1; // links from the looked-up witness; -1 none reaches it
    QList<SynopsisLine> lines;

    [[nodiscard]] bool lacuna() const { return state == State::Lacuna; }
    // The folios its lines stand on, each once, in text order.
    [[nodiscard]] QStringList folios() const;
};

enum class VariantKind {
    Orthographic, // the words differ only in case, diacritics, markings or spelling
    Substantive,  // another word, a word more or a word less
};

// Where a witness's verse reads otherwise than the base witness's verse on
// the same row. A word added or lacking has an empty span on the other side,
// placed where the word would stand.
struct Variant {
    qsizetype row = 0;
    QString witness;
    qsizetype line = 0;     // index into that witness's column lines
    qsizetype baseLine = 0; // index into the base column lines
    VariantKind kind = VariantKind::Substantive;
    TextSpan baseSpan;
    TextSpan span;
};

// One place of the poem in every witness: the columns in registry order, the
// rows of aligned verses (per row, per column, the index of the line or -1
// for a gap), and the words that differ from the base witness.
struct Synopsis {
    QString witness;   // the witness looked up
    QString laisse;    // its laisse, own numbering
    QString reference; // the same laisse, reference numbering; empty if not numbered
    QString base;      // the witness the others are compared with
    QList<SynopsisColumn> columns;
    QList<QList<qsizetype>> rows;
    QList<Variant> variants;

    // Position of the witness's column, or -1.
    [[nodiscard]] qsizetype columnOf(QStringView siglum) const;
    [[nodiscard]] const SynopsisColumn* baseColumn() const;
};

[[nodiscard]] QString VariantKindName(VariantKind kind); // "orthographic", "substantive"

} // namespace corvane
