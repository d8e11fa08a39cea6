#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QFontMetrics;

namespace corvane {

// A verse too long for its cell, cut so that its first matched word shows:
// when the word would stand past the cell's width, the words before it are
// left out and an ellipsis stands for them, the word then a third of the way
// in. spans are (start, length) in text; the shown text's spans are theirs
// moved by shift (negative: so many characters were left out before them).
struct ElidedText {
    QString text;
    int shift = 0;
};
[[nodiscard]] ElidedText elideAround(const QString& text, const QList<QPoint>& spans,
                                     const QFontMetrics& metrics, int width);

} // namespace corvane
