#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QMetaType>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace corvane {

// A verse of the synoptic view as its cell shows it: its number, its text
// and the words marked as differing from the base witness.
struct VerseMark {
    qsizetype start = 0;
    qsizetype length = 0; // 0: words of the base are lacking here
    bool orthographic = false;
};

struct VerseCell {
    QString number;
    QString text;
    QList<VerseMark> marks;
};

// How the synoptic view writes verses and its legend into a text document.
// The two kinds of difference are told apart by more than colour: an
// orthographic one has a dotted underline, a substantive one a solid, thicker
// one, and a caret in bold stands where words are lacking. Marked words keep
// dark text on their light ground whatever the cell's colours (a selected
// cell's text is light).
// The number's grey and the caret's colour are kept where they read on the
// cell's ground; on a dark one, the palette's text colour takes their place.
void writeVerse(QTextCursor& cursor, const VerseCell& verse, const QColor& ground = Qt::white,
                const QColor& text = Qt::black);
// The key to the marks (and to the base column's and gaps' colours) as one line.
void writeVariantLegend(QTextCursor& cursor, const QString& base);

// The verse as a screen reader says it: the witness, the verse and its text,
// then each marked word named with its kind, as the cell's underlines show it.
[[nodiscard]] QString spokenVerse(const QString& witness, const VerseCell& verse);

// A document of one verse in font, its lines wrapped at width (none when
// width < 0), on the cell's ground with the palette's text colour.
void layOutVerse(QTextDocument& document, const VerseCell& verse, const QFont& font, qreal width,
                 const QColor& ground = Qt::white, const QColor& text = Qt::black);

// The grounds of the base witness's column and of a gap in the table.
[[nodiscard]] QColor baseColumnColour();
[[nodiscard]] QColor gapColour();

} // namespace corvane

Q_DECLARE_METATYPE(corvane::VerseCell)
