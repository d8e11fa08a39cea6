/*
 * Turns concordance lines into CSV or TSV text. Each field is escaped for its format by csvField
 * or tsvField, and KwicTableRow joins one row with its line end. KwicTableText puts the
 * column-name row before one row per position, in the order of positions. WriteKwicTable encodes
 * the whole table as UTF-8 and writes it in one call.
 */
#include "concordance/ConcordanceTable.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

QString csvField(const QString& field) {
    // Example: " a" comes back as "" a"" and a"b as "a""b", while abc is left as it is.
    const bool quoted = field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
                        field.contains(u'\r') || field.startsWith(u' ') || field.endsWith(u' ');
    if (!quoted)
        return field;
    QString text = field;
    text.replace(u"\""_s, u"\"\""_s);
    return u'"' + text + u'"';
}

QString tsvField(QString field) {
    // TSV cannot quote, so a field holding a tab or line break would add a column or row; "a\tb"
    // becomes "a b" instead.
    for (QChar& ch : field)
        if (ch == u'\t' || ch == u'\n' || ch == u'\r')
            ch = u' ';
    return field;
}

} // namespace

QString KwicTableRow(const QStringList& fields, KwicTableFormat format) {
    QStringList cells;
    cells.reserve(fields.size());
    for (const QString& field : fields)
        cells.append(format == KwicTableFormat::Csv ? csvField(field) : tsvField(field));
    if (format == KwicTableFormat::Csv)
        return cells.join(u',') + u"\r\n"_s;
    return cells.join(u'\t') + u'\n';
}

QStringList KwicTableColumns() {
    return {u"witness"_s, u"folio"_s, u"laisse"_s, u"reference"_s, u"reference_verse"_s,
            u"verse"_s,   u"left"_s,  u"match"_s,  u"right"_s};
}

QStringList KwicTableFields(const KwicLine& line) {
    // line.verse must point to a record, since it is read without a check.
    const VerseRecord& verse = *line.verse;
    return {verse.witness,        verse.folio,   verse.laisse,
            verse.reference,      verse.referenceVerse, verse.verse,
            line.left.join(u' '), line.match,    line.right.join(u' ')};
}

QString KwicTableText(const QList<KwicLine>& lines, const QList<qsizetype>& positions,
                      KwicTableFormat format) {
    QString text = KwicTableRow(KwicTableColumns(), format);
    for (const qsizetype position : positions)
        text += KwicTableRow(KwicTableFields(lines.at(position)), format);
    return text;
}

bool WriteKwicTable(QIODevice& out, const QList<KwicLine>& lines,
                    const QList<qsizetype>& positions, KwicTableFormat format, QString* error) {
    const QByteArray bytes = KwicTableText(lines, positions, format).toUtf8();
    // A short write counts as failure and nothing already written is undone; error must not be
    // null, since it is set without a check.
    if (out.write(bytes) != bytes.size()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace corvane
