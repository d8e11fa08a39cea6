#pragma once

#include "apparatus/Apparatus.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

struct VerseWords;

// The variation units inside one verse: the base's verse and the verses the
// other witnesses have on its row, cut into parallel segments, each place
// where a witness writes otherwise becoming a lemma piece of the critical
// text with a main-tier entry (readings that differ once folded), an
// orthographic one (readings alike once folded), or both. Words a witness
// adds take the base word before them (or after, at the verse's head) as
// lemma, so that no lemma is empty.
//
// witnesses and verses are parallel, the base first. Replaces verse.pieces
// and appends to verse.entries.
void AddWordEntries(ApparatusVerse& verse, const QStringList& witnesses,
                    const std::vector<const VerseWords*>& verses, bool orthographicTier);

// The text's words folded for case, diacritics, markings and spelling, run
// together: two readings with the same key differ only in writing (word
// cuts included).
[[nodiscard]] QString FoldedKey(const QString& text);

// The text as the critical text prints it: editorial markings removed,
// runs of spaces made one.
[[nodiscard]] QString CleanText(const QString& text);

// Groups witnesses by a key of their reading, in the order first met; the
// reading's text is its first witness's.
class ReadingGroups {
public:
    void add(const QString& key, const QString& text, const QString& witness);
    [[nodiscard]] const QList<ApparatusReading>& readings() const { return readings_; }
    [[nodiscard]] bool isEmpty() const { return readings_.isEmpty(); }

private:
    QStringList keys_;
    QList<ApparatusReading> readings_;
};

} // namespace corvane
