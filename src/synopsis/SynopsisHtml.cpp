/*
 * Renders a Synopsis as HTML: heading lines per column, each verse with spans marking where it
 * differs from the base, and a whole printable page that wraps these in a table. ColumnHeading,
 * VariantsOfLine, MarkedVerseHtml and VariantCss are also exported for the window; SynopsisToHtml
 * assembles the page from them. Text from the synopsis passes through escaped before it is placed
 * in markup.
 */
#include "synopsis/SynopsisHtml.h"

#include "synopsis/Synopsis.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Synopsis", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Synopsis)
};

QString escaped(QStringView text) {
    return text.toString().toHtmlEscaped();
}

// The reference part is added only when the synopsis has a reference number.
QString title(const Synopsis& synopsis) {
    QString text = Tr::tr("Synopsis of laisse %1 of %2").arg(synopsis.laisse, synopsis.witness);
    if (!synopsis.reference.isEmpty())
        text += u' ' + Tr::tr("(reference laisse %1)").arg(synopsis.reference);
    return text;
}

} // namespace

// Indexes references with the laisses' indexes, so references must be at least as long; makeColumn
// fills both together. An empty entry shows as a dash, e.g. own "" with reference "012" gives "-
// (ref. 012)".
QStringList ColumnHeading(const SynopsisColumn& column) {
    QStringList heading{column.witness};
    QStringList laisses;
    for (qsizetype i = 0; i < column.laisses.size(); ++i)
        laisses.append(
            Tr::tr("%1 (ref. %2)")
                .arg(column.laisses.at(i).isEmpty() ? u"-"_s : column.laisses.at(i),
                     column.references.at(i).isEmpty() ? u"-"_s : column.references.at(i)));
    // A lacuna lists no laisses; a missing or unreadable text keeps the laisse list but has no
    // folios to show.
    switch (column.state) {
    case SynopsisColumn::State::Text:
        heading.append(Tr::tr("laisse %1").arg(laisses.join(u", "_s)));
        heading.append(Tr::tr("fol. %1").arg(column.folios().join(u", "_s)));
        break;
    case SynopsisColumn::State::Lacuna:
        heading.append(Tr::tr("no laisse here"));
        break;
    case SynopsisColumn::State::NoTextFile:
        heading.append(Tr::tr("laisse %1").arg(laisses.join(u", "_s)));
        heading.append(Tr::tr("text not available"));
        break;
    case SynopsisColumn::State::Unreadable:
        heading.append(Tr::tr("laisse %1").arg(laisses.join(u", "_s)));
        heading.append(Tr::tr("text could not be read"));
        break;
    }
    return heading;
}

// Matches on witness siglum and line index, then sorts by span start so MarkedVerseHtml can walk
// the text left to right; the pointers last only while synopsis.variants is unchanged.
QList<const Variant*> VariantsOfLine(const Synopsis& synopsis, qsizetype column,
                                     qsizetype line) {
    const QString& witness = synopsis.columns.at(column).witness;
    QList<const Variant*> marks;
    for (const Variant& variant : synopsis.variants)
        if (variant.line == line && variant.witness == witness)
            marks.append(&variant);
    std::sort(marks.begin(), marks.end(),
              [](const Variant* a, const Variant* b) { return a->span.start < b->span.start; });
    return marks;
}

QString MarkedVerseHtml(const Synopsis& synopsis, qsizetype column, qsizetype line) {
    const QString& text = synopsis.columns.at(column).lines.at(line).text;
    const QList<const Variant*> marks = VariantsOfLine(synopsis, column, line);

    QString html;
    // The end of the last mark; the walk relies on the sorted marks lying inside the text and not
    // overlapping.
    qsizetype cursor = 0;
    for (const Variant* mark : marks) {
        html += escaped(QStringView(text).sliced(cursor, mark->span.start - cursor));
        const QString kind = mark->kind == VariantKind::Orthographic ? u"orth"_s : u"subst"_s;
        // A zero-length span means the witness lacks base words there; a caret is inserted
        // whatever the variant's kind.
        if (mark->span.length == 0)
            html += u"<span class=\"subst lack\">\u2038</span>"_s;
        else
            html += u"<span class=\""_s + kind + u"\">"_s +
                    escaped(QStringView(text).sliced(mark->span.start, mark->span.length)) +
                    u"</span>"_s;
        // For example, text "li reis" with a mark at 3 of length 4 emits "li ", the marked "reis",
        // and moves the cursor to 7, leaving an empty tail.
        cursor = mark->span.start + mark->span.length;
    }
    return html + escaped(QStringView(text).sliced(cursor));
}

QString VariantCss() {
    return u".orth { background: #dbe9f7; border-bottom: 1px dotted #3a6ea5; }\n"
           u".subst { background: #fbd9b5; border-bottom: 2px solid #c0561b; }\n"
           u".lack { color: #c0561b; background: none; border: none; font-weight: bold; }\n"_s;
}

QString SynopsisToHtml(const Synopsis& synopsis) {
    QString html =
        u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        u"<title>"_s +
        escaped(title(synopsis)) +
        u"</title>\n<style>\n"
        u"body { font-family: serif; margin: 1.5em; }\n"
        u"table { border-collapse: collapse; width: 100%; }\n"
        u"th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; vertical-align: top; }\n"
        u"th { background: #eee; font-weight: normal; text-align: left; }\n"
        u"th .siglum { font-weight: bold; font-size: 1.2em; }\n"
        u"td.gap { background: #f4f4f4; }\n"
        u"td.base { background: #fffbe6; }\n"
        u".verse { color: #777; font-size: 0.8em; margin-right: 0.4em; }\n"
        u"@media print { thead { display: table-header-group; } tr { break-inside: avoid; } }\n"_s +
        VariantCss() + u"</style>\n</head>\n<body>\n<h1>"_s + escaped(title(synopsis)) +
        u"</h1>\n<p>"_s +
        Tr::tr("Compared with %1: <span class=\"orth\">orthographic</span> and "
               "<span class=\"subst\">substantive</span> differences; "
               "<span class=\"subst lack\">\u2038</span> words lacking.")
            .arg(escaped(synopsis.base)) +
        u"</p>\n<table>\n<thead><tr>"_s;
    for (const SynopsisColumn& column : synopsis.columns) {
        QStringList heading = ColumnHeading(column);
        for (QString& line : heading)
            line = escaped(line);
        // The siglum line is wrapped after escaping, so its span tag stays markup.
        heading.first() = u"<span class=\"siglum\">"_s + heading.first() + u"</span>"_s;
        html += u"<th>"_s + heading.join(u"<br>"_s) + u"</th>"_s;
    }
    html += u"</tr></thead>\n<tbody>\n"_s;
    // The base column's cells get their own background.
    const qsizetype baseAt = synopsis.columnOf(synopsis.base);
    for (const QList<qsizetype>& row : synopsis.rows) {
        html += u"<tr>"_s;
        for (qsizetype c = 0; c < row.size(); ++c) {
            // A negative index means the witness has no verse on this row; the cell is kept empty
            // so columns stay aligned.
            if (row.at(c) < 0) {
                html += u"<td class=\"gap\"></td>"_s;
                continue;
            }
            const SynopsisLine& line = synopsis.columns.at(c).lines.at(row.at(c));
            html += (c == baseAt ? u"<td class=\"base\">"_s : u"<td>"_s) +
                    u"<span class=\"verse\">"_s + escaped(line.verse) + u"</span>"_s +
                    MarkedVerseHtml(synopsis, c, row.at(c)) + u"</td>"_s;
        }
        html += u"</tr>\n"_s;
    }
    return html + u"</tbody>\n</table>\n</body>\n</html>\n"_s;
}

} // namespace corvane
