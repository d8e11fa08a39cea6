#pragma once

#include "synopsis/Synopsis.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

struct VerseWords;

// One piece of a verse in parallel segmentation: text that every witness
// reads alike, or a place where they differ, with each distinct reading and
// the witnesses that read it.
struct ParallelSegment {
    struct Reading {
        QString text;          // empty: the witnesses lack the words
        QStringList witnesses; // in the order given
    };
    QString text;            // common text (when readings is empty)
    QList<Reading> readings; // an apparatus entry: one reading per distinct text
    VariantKind kind = VariantKind::Substantive;
};

// Cuts the verses that several witnesses have on one row into parallel
// segments. The first verse is the anchor: every other is compared with it
// word by word (CompareWords), and the stretches where any witness differs
// are joined where they overlap, so every witness has exactly one reading in
// each apparatus entry. Readings alike once folded make an orthographic entry.
// The common text is the anchor's, punctuation included.
[[nodiscard]] QList<ParallelSegment> ParallelSegments(const QStringList& witnesses,
                                                      const std::vector<const VerseWords*>& verses);

} // namespace corvane
