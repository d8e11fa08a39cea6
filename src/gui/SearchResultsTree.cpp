/*
 * Fills the results tree from a list of hits. Consecutive hits with the same reference laisse
 * become one group row, and its verses are sorted by reference verse number. Each verse row
 * carries seven columns of text. It also stores the matched spans for HighlightDelegate to paint
 * and a spoken sentence naming the found words. Only group rows are top level, and activating a
 * verse row emits the witness, laisse and verse it shows.
 */
#include "gui/SearchResultsTree.h"

#include "base/NumberText.h"
#include "gui/HighlightDelegate.h"

#include <QHeaderView>
#include <algorithm>
#include <limits>

namespace corvane {

namespace {

QString hitSentence(const SearchHit& hit, const QList<QPoint>& spans) {
    QStringList found;
    for (const QPoint span : spans)
        found.append(hit.verse->text.mid(span.x(), span.y()));
    return SearchResultsTree::tr("Witness %1, laisse %2, verse %3: %4. Found: %5")
        .arg(hit.verse->witness, hit.verse->laisse, hit.verse->verse, hit.verse->text,
             found.join(QStringLiteral(", ")));
}

qint64 numberOrLast(const QString& text) {
    // A verse with no reference number sorts after every numbered one.
    return text.isEmpty() ? std::numeric_limits<qint64>::max() : ReadNumber(text);
}

} // namespace

SearchResultsTree::SearchResultsTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("SearchResults"));
    setColumnCount(ColumnCount);
    setHeaderLabels({tr("Witness"), tr("Folio"), tr("Laisse"), tr("Ref."), tr("Verse"),
                     tr("Ref. verse"), tr("Text")});
    setItemDelegateForColumn(Text, new HighlightDelegate(this));
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setStretchLastSection(true);
    // Fixed widths from the headings: fitting columns to thousands of rows
    // would measure every row again at each change.
    for (int column = Witness; column < Text; ++column)
        header()->resizeSection(column,
                                fontMetrics().horizontalAdvance(headerItem()->text(column)) + 24);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Group rows have no parent, so activating a heading emits nothing.
        if (item->parent())
            Q_EMIT verseActivated(item->text(Witness), item->text(Laisse), item->text(Verse));
    });
}

void SearchResultsTree::showHits(const QList<SearchHit>& hits) {
    // Painting is held off while up to MaxShown rows are rebuilt, and turned on again at the end.
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> groups;
    qsizetype first = 0;
    // Only the first MaxShown hits are listed. A group that reaches past the cut is listed short,
    // and its heading counts only the verses shown.
    const qsizetype shown = std::min(hits.size(), MaxShown);
    while (first < shown) {
        // Hits come by reference laisse: one group per run of the same one.
        qsizetype end = first;
        // Grouping relies on the hits arriving ordered by reference laisse. The same laisse
        // appearing twice, apart from each other, would give two groups.
        while (end < shown && hits.at(end).verse->reference == hits.at(first).verse->reference)
            ++end;
        QList<const SearchHit*> group;
        for (qsizetype i = first; i < end; ++i)
            group.append(&hits.at(i));
        // The sort is stable, so verses with the same reference verse keep the order they arrived
        // in.
        std::stable_sort(group.begin(), group.end(), [](const SearchHit* a, const SearchHit* b) {
            return numberOrLast(a->verse->referenceVerse) < numberOrLast(b->verse->referenceVerse);
        });
        const QString reference = group.first()->verse->reference;
        auto* top = new QTreeWidgetItem;
        top->setText(Witness,
                     reference.isEmpty()
                         ? tr("Outside the reference edition (%n verses)", "", int(end - first))
                         : tr("Laisse %1 (%n verses)", "", int(end - first)).arg(reference));
        for (const SearchHit* hit : std::as_const(group)) {
            auto* row = new QTreeWidgetItem(top);
            row->setText(Witness, hit->verse->witness);
            row->setText(Folio, hit->verse->folio);
            row->setText(Laisse, hit->verse->laisse);
            row->setText(Reference, hit->verse->reference);
            row->setText(Verse, hit->verse->verse);
            row->setText(ReferenceVerse, hit->verse->referenceVerse);
            row->setText(Text, hit->verse->text);
            row->setToolTip(Text, hit->verse->text); // the whole verse, when the cell cuts it
            QList<QPoint> spans;
            for (const TextSpan& span : SearchIndex::spans(*hit))
                spans.append(QPoint(int(span.start), int(span.length)));
            row->setData(Text, HighlightDelegate::SpansRole, QVariant::fromValue(spans));
            // The highlight is painted; a screen reader hears the found words named.
            row->setData(Text, Qt::AccessibleTextRole, hitSentence(*hit, spans));
        }
        groups.append(top);
        first = end;
    }
    // Spanning and expanding only take effect on items already in a tree, so they come after the
    // groups are added.
    addTopLevelItems(groups);
    for (QTreeWidgetItem* top : std::as_const(groups)) {
        top->setFirstColumnSpanned(true);
        top->setExpanded(true);
    }
    setUpdatesEnabled(true);
}

} // namespace corvane
