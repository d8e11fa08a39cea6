/*
 * Computes the header height needed for the headings wrapped at their column widths in the bold
 * header font, and caches both the inputs and the result. Each call rebuilds the texts, widths and
 * margin, and returns the cached height when all of them and the font match the last measurement.
 * margin_ starting at -1 forces the first measurement.
 */
#include "gui/HeadingsHeight.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace corvane {

int HeadingsHeight::of(const QTableWidget& table) {
    const QHeaderView* header = table.horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true); // the base witness's heading is drawn bold
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList texts;
    QList<int> rooms;
    for (int c = 0; c < table.columnCount(); ++c) {
        const QTableWidgetItem* heading = table.horizontalHeaderItem(c);
        texts.append(heading ? heading->text() : QString());
        // The width inside the header margins, never below 1 so a very narrow column still wraps;
        // -1 marks a column without a heading item, which the measuring skips. For example, a 100
        // px column with a 4 px margin wraps at 92.
        rooms.append(heading ? std::max(1, table.columnWidth(c) - 2 * margin) : -1);
    }
    if (margin == margin_ && rooms == rooms_ && texts == texts_ && bold == font_)
        return height_;

    const QFontMetrics metrics(bold);
    int height = 0;
    for (qsizetype c = 0; c < texts.size(); ++c) {
        if (rooms.at(c) < 0)
            continue;
        const QRect room(0, 0, rooms.at(c), QWIDGETSIZE_MAX);
        height = std::max(
            height,
            metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, texts.at(c)).height());
    }
    font_ = bold;
    margin_ = margin;
    texts_ = texts;
    rooms_ = rooms;
    // The tallest wrapped heading plus a margin above and below; with no headings at all this is
    // just twice the margin.
    height_ = height + 2 * margin;
    return height_;
}

} // namespace corvane
