#include "gui/ElideAround.h"

#include <QFontMetrics>

namespace corvane {

ElidedText elideAround(const QString& text, const QList<QPoint>& spans,
                       const QFontMetrics& metrics, int width) {
    if (spans.isEmpty() || metrics.horizontalAdvance(text) <= width)
        return {text, 0};
    const QPoint first = spans.constFirst();
    const int wordEnd = metrics.horizontalAdvance(text.left(first.x() + first.y()));
    if (wordEnd <= width)
        return {text, 0};
    const QString ellipsis(QChar(0x2026));
    // Start at a word boundary no more than a third of the width before the word.
    int start = first.x();
    const int room = width / 3 - metrics.horizontalAdvance(ellipsis);
    while (start > 0 &&
           metrics.horizontalAdvance(text.mid(start - 1, first.x() - start + 1)) <= room)
        --start;
    while (start < first.x() && start > 0 && !text.at(start - 1).isSpace())
        ++start;
    return {ellipsis + text.mid(start), 1 - start};
}

} // namespace corvane
