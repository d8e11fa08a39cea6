#pragma once

#include "apparatus/Apparatus.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// A piece of a printed apparatus note, kept apart so that each output sets
// it in its own way (escaping, italics for the editor's words).
struct NotePart {
    enum class Kind {
        Text,   // a reading or a lemma, as the witness writes it
        Editor, // the editor's words: om., add., praem., transp., post, deest, inc., des.
        Sigla,  // witnesses, separated by spaces
        Plain,  // separators and verse numbers
    };
    Kind kind = Kind::Text;
    QString text;
    friend bool operator==(const NotePart&, const NotePart&) = default;
};
using NoteParts = QList<NotePart>;

// How an entry prints in every output but TEI: the lemma as the note
// repeats it (with its witnesses in a positive apparatus; a whole verse as
// its first and last words; a lacuna as its verse range) and the note after
// the lemma's bracket.
struct PrintedNote {
    NoteParts lemma;
    NoteParts note;
};

[[nodiscard]] PrintedNote PrintNote(const ApparatusEntry& entry, const ApparatusVerse& verse,
                                    ApparatusRequest::Style style);

// The parts as plain text, the editor's words as they are ("om. T").
[[nodiscard]] QString PlainNoteText(const NoteParts& parts);

// A whole verse as a note repeats it: its first and last words around an
// ellipsis when it has more than three.
[[nodiscard]] QString ShortVerse(const QString& verse);

// The lines of the "witnesses present" paragraph of a laisse:
// "P 12, T 11 (out of order), V4 12 (no text), lv 12 (begins); deest L".
[[nodiscard]] NoteParts WitnessesLine(const ApparatusLaisse& laisse);

// The apparatus's title: "P, laisses 1–20" (own or reference numbering).
[[nodiscard]] QString ApparatusTitle(const Apparatus& apparatus);

} // namespace corvane
