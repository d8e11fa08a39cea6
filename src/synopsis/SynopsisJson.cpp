/*
 * Writes a Synopsis as one JSON text through JsonWriter's chained calls, with keys in the order
 * the header lists, and SynopsisJsonHelp describes the same members for users. Columns are written
 * in full, rows only for columns with text, and each variant also carries the two readings cut
 * from the lines, so a reader need not slice the texts. The variant section reads lines through
 * the base column and each variant's own column.
 */
#include "synopsis/SynopsisJson.h"

#include "base/JsonWriter.h"
#include "synopsis/Synopsis.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The state names the help text lists; an empty string for a value outside the enum.
QString stateName(SynopsisColumn::State state) {
    switch (state) {
    case SynopsisColumn::State::Text:
        return u"text"_s;
    case SynopsisColumn::State::Lacuna:
        return u"lacuna"_s;
    case SynopsisColumn::State::NoTextFile:
        return u"no text file"_s;
    case SynopsisColumn::State::Unreadable:
        return u"unreadable"_s;
    }
    return {};
}

// A span as a two-element array, [start, length].
void writeSpan(JsonWriter& json, const TextSpan& span) {
    json.beginArray().value(span.start).value(span.length).endArray();
}

void writeColumn(JsonWriter& json, const SynopsisColumn& column) {
    json.beginObject().key(u"witness").value(column.witness);
    json.key(u"laisses").beginArray();
    for (const QString& laisse : column.laisses)
        laisse.isEmpty() ? json.null() : json.value(laisse);
    json.endArray().key(u"references").beginArray();
    for (const QString& reference : column.references)
        json.value(reference);
    json.endArray();
    json.key(u"lacuna").boolean(column.lacuna());
    json.key(u"state").value(stateName(column.state));
    json.key(u"hops").value(column.hops);
    json.key(u"lines").beginArray();
    for (const SynopsisLine& line : column.lines)
        json.beginObject()
            .key(u"folio")
            .value(line.folio)
            .key(u"laisse")
            .value(line.laisse)
            .key(u"verse")
            .value(line.verse)
            .key(u"text")
            .value(line.text)
            .endObject();
    json.endArray().endObject();
}

} // namespace

QString SynopsisToJson(const Synopsis& synopsis) {
    JsonWriter json;
    json.beginObject().key(u"place").beginObject();
    json.key(u"witness").value(synopsis.witness).key(u"laisse").value(synopsis.laisse);
    json.key(u"reference");
    // An empty reference becomes null rather than an empty string.
    synopsis.reference.isEmpty() ? json.null() : json.value(synopsis.reference);
    json.endObject().key(u"base").value(synopsis.base);

    json.key(u"columns").beginArray();
    for (const SynopsisColumn& column : synopsis.columns)
        writeColumn(json, column);
    json.endArray().key(u"rows").beginArray();
    // Rows are keyed by siglum and list only columns with text; for example a row [0, -1, 3] whose
    // middle column is a lacuna gives {"A":0,"C":3}, while a text column with -1 gives null.
    for (const QList<qsizetype>& row : synopsis.rows) {
        json.beginObject();
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (synopsis.columns.at(c).state != SynopsisColumn::State::Text)
                continue;
            json.key(synopsis.columns.at(c).witness);
            row.at(c) < 0 ? json.null() : json.value(static_cast<qint64>(row.at(c)));
        }
        json.endObject();
    }
    json.endArray().key(u"variants").beginArray();
    // Variants arise only from rows with a base line, so each variant's baseLine indexes the base
    // column's lines.
    const SynopsisColumn* base = synopsis.baseColumn();
    for (const Variant& variant : synopsis.variants) {
        // The variant's column is found again by its witness siglum.
        const SynopsisColumn& column = synopsis.columns.at(synopsis.columnOf(variant.witness));
        const QString& baseText = base->lines.at(variant.baseLine).text;
        const QString& text = column.lines.at(variant.line).text;
        json.beginObject().key(u"row").value(static_cast<qint64>(variant.row));
        json.key(u"witness").value(variant.witness);
        json.key(u"line").value(static_cast<qint64>(variant.line));
        json.key(u"baseLine").value(static_cast<qint64>(variant.baseLine));
        json.key(u"type").value(VariantKindName(variant.kind));
        json.key(u"baseSpan");
        writeSpan(json, variant.baseSpan);
        json.key(u"span");
        writeSpan(json, variant.span);
        // The readings are cut with the spans' UTF-16 offsets; a zero-length span gives an empty
        // string.
        json.key(u"baseReading")
            .value(QStringView(baseText).sliced(variant.baseSpan.start, variant.baseSpan.length));
        json.key(u"reading")
            .value(QStringView(text).sliced(variant.span.start, variant.span.length));
        json.endObject();
    }
    json.endArray().endObject();
    return json.text();
}

QString SynopsisJsonHelp() {
    return u"JSON of the synopsis command, one line:\n"
           u"  place     {\"witness\", \"laisse\" (own numbering), \"reference\" (reference\n"
           u"            numbering, 000 form; null when the witness does not number it)}\n"
           u"  base      the witness the others are compared with (the --witness)\n"
           u"  columns   one per witness, registry order: \"witness\"; \"laisses\" (own\n"
           u"            numbers, null where the witness numbers none) and \"references\",\n"
           u"            parallel lists; \"lacuna\" (no laisse at this place); \"state\"\n"
           u"            (text, lacuna, no text file, unreadable); \"hops\" (table links\n"
           u"            from the looked-up witness, -1 unreached); \"lines\" [{\"folio\",\n"
           u"            \"laisse\", \"verse\", \"text\"}]\n"
           u"  rows      aligned verses: per witness with text, the index of its line in\n"
           u"            \"lines\", or null where it adds or lacks nothing on that row\n"
           u"  variants  the words of a verse that differ from the base's verse on the same\n"
           u"            row: {\"row\", \"witness\", \"line\", \"baseLine\" (line indexes),\n"
           u"            \"type\" (\"orthographic\": equal after case, diacritic, marking and\n"
           u"            spelling folding; \"substantive\": otherwise), \"baseSpan\" and\n"
           u"            \"span\" ([start, length] in UTF-16 code units of the base's and the\n"
           u"            witness's text; length 0 for a word lacking on that side),\n"
           u"            \"baseReading\", \"reading\" (the texts of the two spans)}\n"_s;
}

} // namespace corvane
