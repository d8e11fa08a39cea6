/*
 * Fills a three-column tree with notes found by a query: each note's place, its tags joined with
 * commas, and its text on a single line. A HighlightDelegate on the text column paints the query's
 * matches from spans stored on each row. The notes list is kept in row order, so activating a row
 * can emit that row's note place.
 */
#include "gui/NotesResultsTree.h"

#include "gui/HighlightDelegate.h"
#include "notes/NoteMatches.h"

#include <QHeaderView>

namespace corvane {

NotesResultsTree::NotesResultsTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("NotesResults"));
    setColumnCount(ColumnCount);
    setHeaderLabels({tr("Place"), tr("Tags"), tr("Note")});
    setItemDelegateForColumn(Text, new HighlightDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    header()->setStretchLastSection(true);
    // Both columns get a fixed width that fits a sample text plus a margin; Note stretches into
    // the rest.
    header()->resizeSection(Place, fontMetrics().horizontalAdvance(QStringLiteral("V4 1000-1000")) + 24);
    header()->resizeSection(Tags, fontMetrics().horizontalAdvance(QStringLiteral("horn, variant")) + 24);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Rows are added in the same order as notes_, so a top-level row index is also an index
        // into notes_.
        const qsizetype row = indexOfTopLevelItem(item);
        if (row >= 0 && row < notes_.size())
            Q_EMIT placeActivated(notes_.at(row).place);
    });
}

void NotesResultsTree::showNotes(const QList<Note>& notes, const QString& query) {
    // Updates stay off while the tree is cleared and refilled, so it repaints once rather than
    // once per row.
    setUpdatesEnabled(false);
    clear();
    notes_ = notes;
    QList<QTreeWidgetItem*> rows;
    for (const Note& note : notes_) {
        auto* row = new QTreeWidgetItem;
        row->setText(Place, note.place.text());
        row->setText(Tags, note.tags.join(QStringLiteral(", ")));
        // One line: each line break stands as a space, so the marks keep
        // their places.
        QString text = note.body;
        // Each character is replaced by exactly one other, so the text keeps its length. Spans
        // computed on note.body therefore still point at the same characters.
        for (QChar& c : text)
            if (c == u'\n' || c == u'\r' || c == u'\t')
                c = u' ';
        row->setText(Text, text);
        row->setToolTip(Text, note.body);
        // A QPoint carries each match as (start, length), the form the delegate reads from
        // SpansRole.
        QList<QPoint> spans;
        for (const TextSpan& span : NoteMatches(query, note.body))
            spans.append(QPoint(int(span.start), int(span.length)));
        row->setData(Text, HighlightDelegate::SpansRole, QVariant::fromValue(spans));
        rows.append(row);
    }
    addTopLevelItems(rows);
    setUpdatesEnabled(true);
}

} // namespace corvane
