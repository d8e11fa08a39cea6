#include "gui/SearchResultsTree.h"

#include "base/NumberText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <algorithm>
#include <limits>

namespace corvane {

namespace {

constexpr int SpansRole = Qt::UserRole + 1; // QList<QPoint>: (start, length) of matched words

// Draws a verse text with its matched words in bold on a highlight colour.
// A verse wider than its column is cut before its first matched word, an
// ellipsis standing for what is left out, so the word found is always in
// view; the whole verse is the row's tooltip.
class HighlightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant spans = index.data(SpansRole);
        if (!spans.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QString text = item.text;
        item.text.clear();
        item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        const QRect area = item.rect.adjusted(3, 0, -3, 0);
        QList<QPoint> matched = spans.value<QList<QPoint>>();
        SearchResultsTree::showFirstMatch(text, matched, QFontMetricsF(item.font), area.width());

        QString html;
        qsizetype done = 0;
        for (const QPoint& span : std::as_const(matched)) {
            html += text.mid(done, span.x() - done).toHtmlEscaped();
            html += QStringLiteral("<b style=\"background-color:#ffe08a\">") +
                    text.mid(span.x(), span.y()).toHtmlEscaped() + QStringLiteral("</b>");
            done = span.x() + span.y();
        }
        html += text.mid(done).toHtmlEscaped();

        QTextDocument document;
        document.setDefaultFont(item.font);
        document.setDocumentMargin(0);
        document.setHtml(html);
        painter->save();
        painter->translate(area.left(),
                           area.top() + (area.height() - document.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = item.palette;
        context.palette.setColor(QPalette::Text, item.state & QStyle::State_Selected
                                                     ? item.palette.highlightedText().color()
                                                     : item.palette.text().color());
        context.clip = QRectF(0, 0, area.width(), area.height());
        painter->setClipRect(context.clip);
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
};

qint64 numberOrLast(const QString& text) {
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
        if (item->parent())
            Q_EMIT verseActivated(item->text(Witness), item->text(Laisse), item->text(Verse));
    });
}

void SearchResultsTree::showFirstMatch(QString& text, QList<QPoint>& spans,
                                       const QFontMetricsF& metrics, double width) {
    if (spans.isEmpty() || metrics.horizontalAdvance(text) <= width)
        return;
    const qsizetype end = spans.constFirst().x() + spans.constFirst().y();
    const double room = width * 2 / 3;
    if (metrics.horizontalAdvance(text.left(end)) <= room)
        return;
    const QString ellipsis(QChar(0x2026));
    qsizetype start = spans.constFirst().x();
    // Back from the word as far as the room allows, to the start of a word.
    while (start > 0 &&
           metrics.horizontalAdvance(ellipsis + text.mid(start - 1, end - start + 1)) <= room)
        --start;
    while (start > 0 && start < spans.constFirst().x() && !text.at(start - 1).isSpace())
        ++start;
    if (start == 0)
        return;
    text = ellipsis + text.mid(start);
    QList<QPoint> moved;
    for (const QPoint& span : std::as_const(spans))
        if (span.x() >= start)
            moved.append(QPoint(int(span.x() - start + 1), span.y()));
    spans = moved;
}

void SearchResultsTree::showHits(const QList<SearchHit>& hits) {
    setUpdatesEnabled(false);
    clear();
    QList<QTreeWidgetItem*> groups;
    qsizetype first = 0;
    const qsizetype shown = std::min(hits.size(), MaxShown);
    while (first < shown) {
        // Hits come by reference laisse: one group per run of the same one.
        qsizetype end = first;
        while (end < shown && hits.at(end).verse->reference == hits.at(first).verse->reference)
            ++end;
        QList<const SearchHit*> group;
        for (qsizetype i = first; i < end; ++i)
            group.append(&hits.at(i));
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
            row->setToolTip(Text, hit->verse->text);
            QList<QPoint> spans;
            for (const TextSpan& span : SearchIndex::spans(*hit))
                spans.append(QPoint(int(span.start), int(span.length)));
            row->setData(Text, SpansRole, QVariant::fromValue(spans));
        }
        groups.append(top);
        first = end;
    }
    addTopLevelItems(groups);
    for (QTreeWidgetItem* top : std::as_const(groups)) {
        top->setFirstColumnSpanned(true);
        top->setExpanded(true);
    }
    setUpdatesEnabled(true);
}

} // namespace corvane
