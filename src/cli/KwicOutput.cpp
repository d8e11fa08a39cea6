/*
 * Registers, checks and prints the keyword-in-context output of the search command. Each option is
 * a function-local static, so addArguments, checkArguments and write all refer to the same
 * QCommandLineOption object when they ask the parser. write relies on checkArguments having
 * passed: it calls value() on KwicSortNamed's result and takes the format as csv or tsv whenever
 * it is not json. write builds the concordance, sorts it into a list of line indexes, and then
 * prints either the counts, one JSON object per occurrence, or a CSV/TSV table, always walking
 * that order.
 */
#include "cli/KwicOutput.h"

#include "base/JsonWriter.h"
#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "concordance/ConcordanceCounts.h"
#include "concordance/ConcordanceSort.h"
#include "concordance/ConcordanceTable.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Built once on first call, so the object added to the parser is the one isSet and value are later
// asked about.
const QCommandLineOption& kwicOption() {
    static const QCommandLineOption option(
        u"kwic"_s, Tr::tr("one line per occurrence with its context (keyword in context)"));
    return option;
}
const QCommandLineOption& contextOption() {
    // The default is the text of Concordance::DefaultContext, so value() yields a number even when
    // --context is not given.
    static const QCommandLineOption option(
        u"context"_s, Tr::tr("with --kwic: N words of context on either side (default 5)"), u"N"_s,
        QString::number(Concordance::DefaultContext));
    return option;
}
// The default key "place" means value() always names a sort, even without --sort.
const QCommandLineOption& sortOption() {
    static const QCommandLineOption option(
        u"sort"_s,
        Tr::tr("with --kwic: left1|left2|left3|right1|right2|right3|witness|place (default place)"),
        u"KEY"_s, u"place"_s);
    return option;
}
const QCommandLineOption& countsOption() {
    static const QCommandLineOption option(
        u"counts"_s, Tr::tr("with --kwic: print the occurrences per witness and per spelling"));
    return option;
}
const QCommandLineOption& formatOption() {
    static const QCommandLineOption option(
        u"format"_s, Tr::tr("with --kwic: json (default), csv or tsv"), u"FORMAT"_s, u"json"_s);
    return option;
}

// A single JSON object holding the total, an object keyed by witness name, and an array of {form,
// count} objects in the order of counts.perSpelling; total is the number of sorted lines that
// write passes in.
QString countsJson(const KwicCounts& counts, qsizetype total) {
    JsonWriter json;
    json.beginObject().key(u"occurrences").value(qint64(total)).key(u"per_witness").beginObject();
    for (const KwicCount& count : counts.perWitness)
        json.key(count.name).value(count.count);
    json.endObject().key(u"per_spelling").beginArray();
    for (const KwicCount& count : counts.perSpelling)
        json.beginObject().key(u"form").value(count.name).key(u"count").value(count.count).endObject();
    json.endArray().endObject();
    return json.text();
}

// The counts as a table of three columns: what is counted, its name, the count.
QString countsTable(const KwicCounts& counts, KwicTableFormat format) {
    // The header row is written first, so with no occurrences the table is just that row; a
    // witness with 3 occurrences adds the row witness, its name, 3.
    QString text = KwicTableRow({u"counted"_s, u"name"_s, u"count"_s}, format);
    // Appends to text by reference; witnesses are added before spellings, so that is the order of
    // the rows.
    const auto add = [&](const QString& kind, const QList<KwicCount>& list) {
        for (const KwicCount& count : list)
            text += KwicTableRow({kind, count.name, QString::number(count.count)}, format);
    };
    add(u"witness"_s, counts.perWitness);
    add(u"spelling"_s, counts.perSpelling);
    return text;
}

} // namespace

// All five options are always registered; checkArguments then refuses the four dependent ones
// unless --kwic is set.
void KwicOutput::addArguments(QCommandLineParser& parser) {
    parser.addOption(kwicOption());
    parser.addOption(contextOption());
    parser.addOption(sortOption());
    parser.addOption(countsOption());
    parser.addOption(formatOption());
}

bool KwicOutput::requested(const QCommandLineParser& parser) {
    return parser.isSet(kwicOption());
}

QString KwicOutput::checkArguments(const QCommandLineParser& parser) {
    if (!requested(parser)) {
        // The first dependent option found set is the one reported, by its first name, e.g.
        // "search: --sort goes with --kwic".
        for (const QCommandLineOption* option :
             {&contextOption(), &sortOption(), &countsOption(), &formatOption()})
            if (parser.isSet(*option))
                return Tr::tr("search: --%1 goes with --kwic").arg(option->names().constFirst());
        return {};
    }
    if (QString error = CommandOptions::contextWords(parser, u"search"_s); !error.isEmpty())
        return error;
    // Rejecting unknown keys here is what lets write call value() on the same lookup without
    // checking it.
    if (!KwicSortNamed(parser.value(sortOption())))
        return Tr::tr("search: unknown sort %1 (left1, left2, left3, right1, right2, right3, "
                      "witness or place)")
            .arg(parser.value(sortOption()));
    const QString format = parser.value(formatOption());
    // The comparison is exact and case-sensitive, so "JSON" is refused.
    if (format != u"json" && format != u"csv" && format != u"tsv")
        return Tr::tr("search: unknown format %1 (json, csv or tsv)").arg(format);
    return {};
}

QString KwicOutput::help() {
    return Tr::tr(
        "With --kwic, each occurrence prints the verse's fields followed by \"left\" (the "
        "words before, at most N), \"match\" (the matched text, markings removed) and "
        "\"right\" (the words after). A word is a run of letters: \"l'escu\" is \"l\" then "
        "\"escu\". --sort orders by the first, second or third word before or after, by "
        "witness or by place, comparing words folded for case, diacritics and markings "
        "in code-point order. --format csv or tsv prints the same as a table (UTF-8; "
        "columns witness, folio, laisse, reference, reference_verse, verse, left, match, "
        "right). --counts prints instead the occurrences per witness and per spelling.");
}

int KwicOutput::write(const QCommandLineParser& parser, const SearchResult& result,
                      QTextStream& out) {
    const Concordance concordance =
        BuildConcordance(result, parser.value(contextOption()).toInt());
    const QString format = parser.value(formatOption());
    // The order holds indexes into concordance.lines; the counts, the JSON lines and the table all
    // follow it.
    const QList<qsizetype> order =
        SortedLines(concordance.lines, KwicSortNamed(parser.value(sortOption())).value());
    // --counts takes precedence over the per-occurrence output, and the format then only chooses
    // between one JSON object and a three-column table.
    if (parser.isSet(countsOption())) {
        const KwicCounts counts = CountConcordance(concordance.lines, order);
        if (format == u"json")
            out << countsJson(counts, order.size()) << u'\n';
        else
            out << countsTable(counts, format == u"csv" ? KwicTableFormat::Csv
                                                        : KwicTableFormat::Tsv);
    } else if (format == u"json") {
        // One JSON object per line, in sorted order.
        for (const qsizetype i : order)
            out << lineJson(concordance.lines.at(i)) << u'\n';
    } else {
        out << KwicTableText(concordance.lines, order,
                             format == u"csv" ? KwicTableFormat::Csv : KwicTableFormat::Tsv);
    }
    // The stream is flushed before returning, and the status is always 0.
    out.flush();
    return 0;
}

QString KwicOutput::lineJson(const KwicLine& line) {
    // line.verse must point to a verse, because it is dereferenced without a check.
    const VerseRecord& verse = *line.verse;
    JsonWriter json;
    json.beginObject()
        .key(u"witness")
        .value(verse.witness)
        .key(u"folio")
        .value(verse.folio)
        .key(u"laisse")
        .value(verse.laisse)
        .key(u"reference")
        .value(verse.reference)
        .key(u"verse")
        .value(verse.verse)
        .key(u"text")
        .value(verse.text)
        .key(u"left")
        .beginArray();
    // An occurrence with no words on one side gets an empty array for that side.
    for (const QString& word : line.left)
        json.value(word);
    json.endArray().key(u"match").value(line.match).key(u"right").beginArray();
    for (const QString& word : line.right)
        json.value(word);
    json.endArray().endObject();
    return json.text();
}

} // namespace corvane
