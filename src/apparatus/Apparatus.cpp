/*
 * Implements the small helpers of the apparatus model. A verse's text is its pieces joined in
 * order, the entry count sums the entries of every verse of every laisse, and each entry kind gets
 * the English name it is shown under.
 */
#include "apparatus/Apparatus.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

// Lemma and plain pieces are joined alike, so the result is the whole verse with no marking of
// where lemmas lie.
QString ApparatusVerse::text() const {
    QString joined;
    for (const VersePiece& piece : pieces)
        joined += piece.text;
    return joined;
}

qsizetype Apparatus::entryCount() const {
    qsizetype count = 0;
    for (const ApparatusLaisse& laisse : laisses)
        for (const ApparatusVerse& verse : laisse.verses)
            count += verse.entries.size();
    return count;
}

// The switch covers every Kind, so the empty string after it is reached only by a value outside
// the enumeration.
QString EntryKindName(ApparatusEntry::Kind kind) {
    switch (kind) {
    case ApparatusEntry::Kind::Variant:
        return u"variant"_s;
    case ApparatusEntry::Kind::Omission:
        return u"omission"_s;
    case ApparatusEntry::Kind::Addition:
        return u"addition"_s;
    case ApparatusEntry::Kind::Transposition:
        return u"transposition"_s;
    case ApparatusEntry::Kind::LacunaStart:
        return u"lacuna start"_s;
    case ApparatusEntry::Kind::LacunaEnd:
        return u"lacuna end"_s;
    case ApparatusEntry::Kind::WitnessStart:
        return u"witness start"_s;
    case ApparatusEntry::Kind::WitnessEnd:
        return u"witness end"_s;
    }
    return {};
}

} // namespace corvane
