#pragma once

#include "search/SearchIndex.h"

#include <QTreeWidget>

namespace corvane {

// The results panel's list: one top-level row per place of the poem
// (reference laisse), under it the verses found there, the same verse of
// several witnesses side by side (by reference verse, then witness), each
// with its witness, folio, laisse in both numberings, verse and its text with
// the matched words highlighted (a verse too long for its cell is cut to show
// the first of them, the whole verse in its tooltip). Activating a verse row
// (double click, Return) emits verseActivated.
class SearchResultsTree : public QTreeWidget {
    Q_OBJECT

public:
    // At most this many verses are listed; the count says how many there were.
    static constexpr qsizetype MaxShown = 5000;

    enum Column { Witness, Folio, Laisse, Reference, Verse, ReferenceVerse, Text, ColumnCount };

    explicit SearchResultsTree(QWidget* parent = nullptr);

    void showHits(const QList<SearchHit>& hits);

Q_SIGNALS:
    void verseActivated(const QString& witness, const QString& laisse, const QString& verse);
};

} // namespace corvane
