/*
 * Implements search. After checking QUERY and the witnesses, run obtains an index (opening one
 * kept by a running instance, or building it), runs the query, and writes either the KWIC form or
 * one JSON object per hit. Errors are written as JSON on the output stream, not on err: no data or
 * no index gives 1, and an unreadable query gives 2. QuitOnSignal is polled during the build and
 * every 4096 hits, so a termination signal ends the run with that signal's exit code.
 * appendHitJson writes the JSON for one hit; hitJson wraps it to return a single line.
 */
#include "cli/SearchCommand.h"

#include "base/JsonWriter.h"
#include "base/QuitOnSignal.h"
#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "cli/KwicOutput.h"
#include "search/IndexBuilder.h"
#include "search/SearchIndex.h"
#include "startup/ThisApp.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString SearchCommand::name() const {
    return u"search"_s;
}

QString SearchCommand::description() const {
    return Tr::tr("Finds a word or phrase in every witness, ignoring accents, case and markings; "
                  "prints one line of JSON per verse found.");
}

// The KWIC options' own help is appended after this text.
QString SearchCommand::details() const {
    return Tr::tr("QUERY is a full-text query: words, \"phrases\", prefix*, AND, OR, NOT, "
                  "NEAR(a b, 5). Accents, letter case and the editorial markings of the "
                  "transcription never count.\n"
                  "Each verse found prints {\"witness\", \"folio\", \"laisse\", \"reference\", "
                  "\"verse\", \"text\", \"spans\"}: text is the verse as Texte.txt has it, "
                  "markings included, and spans lists [start, length] of each matched word in it, "
                  "counted in UTF-16 code units.\n"
                  "Verses come by reference laisse, then witness (P, T, L, C, V7, V4, O), then "
                  "verse. Exit status 0 with or without verses found; a query that cannot be "
                  "read prints {\"error\": ...} and exits with 2.\n") +
           KwicOutput::help();
}

void SearchCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOption({u"witness"_s, Tr::tr("search only witness S (may be repeated)"), u"S"_s});
    parser.addOption(
        {u"spelling"_s, Tr::tr("fold Old French spelling variants (u/v, i/j/y, c/k/qu, "
                               "doubled consonants, final -z/-s...)")});
    KwicOutput::addArguments(parser);
    parser.addPositionalArgument(u"QUERY"_s, Tr::tr("what to find"));
}

QString SearchCommand::checkArguments(const QCommandLineParser& parser) const {
    // At least one positional argument is needed; all of them together form the query.
    if (parser.positionalArguments().isEmpty())
        return Tr::tr("search: a QUERY is needed");
    return CommandOptions::firstError(
        {CommandOptions::knownWitnesses(parser.values(u"witness"_s), name()),
         KwicOutput::checkArguments(parser)});
}

DataScope SearchCommand::dataScopeFor(const QCommandLineParser& parser) const {
    // The scope does not depend on the arguments.
    Q_UNUSED(parser);
    return DataScope::Search;
}

int SearchCommand::run(const CliContext& context) const {
    if (!context.data) {
        context.out << ErrorJson(Tr::tr("No data set was loaded.")) << u'\n';
        context.out.flush();
        return 1;
    }
    // The index a running instance kept beside the same data is opened;
    // else it is built, and kept for the next runs when an instance that
    // outlives this run reads the data too. A termination signal stops the
    // build at once; the run then ends with the signal's status.
    const QString identity = context.app ? context.app->sharedIdentity() : QString();
    const QString kept =
        identity.isEmpty() ? QString()
                           : context.app->sharedFile(QString::fromUtf16(SearchIndex::KeptFileName));
    // The last argument is the cancel test the build polls; it answers true once a termination
    // signal has arrived.
    const std::unique_ptr<SearchIndex> index = IndexBuilder::openOrBuild(
        *context.data, kept, identity, context.app && context.app->sharesData(), {},
        [] { return QuitOnSignal::received() != 0; });
    // Tested before the null check: a build stopped by a signal should end with the signal's
    // status, not with the "could not be built" error and 1.
    if (QuitOnSignal::received() != 0)
        return QuitOnSignal::exitCode();
    if (!index) {
        context.out << ErrorJson(Tr::tr("The search index could not be built.")) << u'\n';
        context.out.flush();
        return 1;
    }
    SearchQuery query;
    // Words given without quotes are joined with single spaces into one query text.
    query.text = context.arguments.positionalArguments().join(u' ');
    query.witnesses = context.arguments.values(u"witness"_s);
    query.spelling = context.arguments.isSet(u"spelling"_s);
    const SearchResult result = index->search(query);
    if (!result.error.isEmpty()) {
        context.out << ErrorJson(result.error) << u'\n';
        context.out.flush();
        return 2;
    }
    // The KWIC form replaces the JSON lines and returns its own exit status.
    if (KwicOutput::requested(context.arguments))
        return KwicOutput::write(context.arguments, result, context.out);
    // The lines are gathered and written a few tens of kilobytes at a time.
    constexpr qsizetype Chunk = 1 << 15;
    QString lines;
    // The extra room lets the line that takes the buffer past Chunk usually fit without growing
    // the string.
    lines.reserve(Chunk + 1024);
    for (qsizetype i = 0; i < result.hits.size(); ++i) {
        // Checked at i = 0 and then every 4096 hits, so a signal stops a long output without a
        // test on every hit.
        if (i % 4096 == 0 && QuitOnSignal::received() != 0)
            return QuitOnSignal::exitCode();
        appendHitJson(lines, result.hits.at(i));
        lines += u'\n';
        if (lines.size() >= Chunk) {
            // Copied as a view: the stream sharing the string would take
            // its room away at the next write.
            context.out << QStringView(lines);
            // The buffer is emptied for the next chunk.
            lines.resize(0);
        }
    }
    // Whatever is left, less than one chunk and possibly nothing, goes out after the loop.
    context.out << lines;
    context.out.flush();
    return 0;
}

QString SearchCommand::hitJson(const SearchHit& hit) {
    QString line;
    appendHitJson(line, hit);
    return line;
}

void SearchCommand::appendHitJson(QString& line, const SearchHit& hit) {
    // Written straight into the line: tens of thousands of hits make no
    // text of their own.
    JsonWriter json(line);
    // hit.verse is dereferenced for every field, so each hit must carry a verse.
    json.beginObject()
        .key(u"witness")
        .value(hit.verse->witness)
        .key(u"folio")
        .value(hit.verse->folio)
        .key(u"laisse")
        .value(hit.verse->laisse)
        .key(u"reference")
        .value(hit.verse->reference)
        .key(u"verse")
        .value(hit.verse->verse)
        .key(u"text")
        .value(hit.verse->text)
        .key(u"spans")
        .beginArray();
    for (const TextSpan& span : SearchIndex::spans(hit))
        json.beginArray().value(span.start).value(span.length).endArray();
    json.endArray().endObject();
}

} // namespace corvane
