#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// What an apparatus is asked for: a base witness and a range of its laisses,
// in its own numbering or the reference edition's, and how it is laid out.
struct ApparatusRequest {
    enum class Style {
        Positive, // the lemma's witnesses are listed with it
        Negative, // only the dissenting witnesses are listed
    };
    enum class OrthographicTier {
        Second, // orthographic variants in a second apparatus
        Omit,   // left out
    };
    QString base;
    qint64 from = 0;
    qint64 to = 0;
    bool reference = false; // from and to are in the reference numbering
    Style style = Style::Positive;
    OrthographicTier orthographic = OrthographicTier::Second;
};

// One reading of a variation unit and the witnesses that read it, in the
// order of the witness registry. The text is the first witness's writing,
// editorial markings removed; empty when the witnesses lack the words.
struct ApparatusReading {
    QString text;
    QStringList witnesses;
    friend bool operator==(const ApparatusReading&, const ApparatusReading&) = default;
};

// One note of the apparatus, tied to a verse of the critical text.
struct ApparatusEntry {
    enum class Kind {
        Variant,       // other words in the verse (a reading may be empty: the words omitted)
        Omission,      // the whole verse lacks in the readings' witnesses
        Addition,      // verses the base lacks, after (or, at a laisse's start, before) it
        Transposition, // the verse stands elsewhere in the readings' witnesses
        LacunaStart,   // a laisse or more lacks in a witness that has the place otherwise
        LacunaEnd,     // the last verse of that lacuna
        WitnessStart,  // a witness begins (no laisse of it before, in the range)
        WitnessEnd,    // a witness ends
    };
    enum class Tier { Main, Orthographic };
    // Where the note anchors in the verse: on a word span of the critical
    // text, on the whole verse, or at the verse's end.
    enum class Scope { Words, Verse, AfterVerse };

    Kind kind = Kind::Variant;
    Tier tier = Tier::Main;
    Scope scope = Scope::Words;
    qsizetype piece = -1;       // Words: the verse piece the lemma is
    QString lemma;              // the base's words (Verse scope: the whole verse)
    QStringList lemmaWitnesses; // the base and the witnesses that agree with it
    QList<ApparatusReading> readings;
    // Transposition: the base verse after which the witnesses put the verse
    // ("" when at the laisse's head); Addition: "before" when the verses
    // stand before the verse, else empty; LacunaStart: the last verse of the
    // lacuna; others empty.
    QString where;
};

// A stretch of the critical text: plain text, or the lemma of the entries
// whose piece it is.
struct VersePiece {
    QString text;
    bool lemma = false;
};

// One verse of the critical text, the base's, markings removed.
struct ApparatusVerse {
    QString number; // as the base's text numbers it
    QString folio;
    QList<VersePiece> pieces;
    QList<ApparatusEntry> entries; // Words entries in text order, then the others

    [[nodiscard]] QString text() const;
};

// A witness at one laisse of the range.
struct WitnessPresence {
    enum class State {
        Text,    // its laisses are collated
        NoText,  // its laisses stand at the place but its text is not available
        Lacking, // the tables give it no laisse here (a lacuna)
    };
    QString witness;
    QStringList laisses; // its own numbers at the place (fragments: reference numbers)
    State state = State::Text;
    bool begins = false;     // absent at the laisse before (within the range)
    bool ends = false;       // absent at the laisse after (within the range)
    bool outOfOrder = false; // its laisse here stands elsewhere in its own order
};

struct ApparatusLaisse {
    QString number;    // the base's own numbering
    QString reference; // the reference numbering, format 000; empty if not numbered
    QList<WitnessPresence> witnesses; // present or lacking; registry order, fragments last
    QList<ApparatusVerse> verses;
};

// The critical text of a range of laisses of the base witness with the
// apparatus of every other witness's readings (docs/apparatus.md).
struct Apparatus {
    ApparatusRequest request;
    QString base;          // the base's siglum as the registry spells it
    QStringList witnesses; // every witness named anywhere, registry order, fragments last
    QList<ApparatusLaisse> laisses;
    QStringList notes; // what the model could not follow (a table answer too large ...)

    // Every entry, laisse by laisse and verse by verse, in order.
    [[nodiscard]] qsizetype entryCount() const;
};

[[nodiscard]] QString EntryKindName(ApparatusEntry::Kind kind);

} // namespace corvane
