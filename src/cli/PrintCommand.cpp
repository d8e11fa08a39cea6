/*
 * Implements print. checkArguments validates each view: laisse and synopsis share checkPlace,
 * concordance has its own check, and map takes nothing beyond the view name. run asks pages() for
 * the PrintedPages; pages() dispatches on the first positional argument to one builder per view,
 * and run then writes the result with WritePdf. Each builder returns null and sets *error when the
 * place, the query or the index fails, and run then reports the error through CommandOptions::fail
 * with status 1. The laisse view drives a ReadingSession the way the window does, while synopsis,
 * concordance and map are built straight from the loaded data.
 */
#include "cli/PrintCommand.h"

#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "concordance/ConcordanceSort.h"
#include "map/MapBuilder.h"
#include "print/ConcordancePrint.h"
#include "print/LaissePrint.h"
#include "print/MapPrint.h"
#include "print/SynopsisPrint.h"
#include "search/IndexBuilder.h"
#include "session/ReadingSession.h"
#include "startup/LoadedData.h"
#include "synopsis/SynopsisBuilder.h"

#include <QCoreApplication>
#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList& kinds() {
    // The order of this list is the order shown in the error message. pages() treats any name not
    // matched earlier as the map, so a new view needs an entry both here and there.
    static const QStringList names{u"laisse"_s, u"synopsis"_s, u"concordance"_s, u"map"_s};
    return names;
}

QString checkPlace(const QCommandLineParser& parser, const QString& kind) {
    // Only VIEW is positional for these views; a second positional argument is refused.
    if (parser.positionalArguments().size() > 1)
        return Tr::tr("print: unexpected argument %1").arg(parser.positionalArguments().at(1));
    // values() counts every occurrence, so giving --witness twice is refused as well as giving
    // none.
    if (parser.values(u"witness"_s).size() != 1)
        return Tr::tr("print %1: give one --witness").arg(kind);
    // Of the witness check and the laisse-or-verse check, the first non-empty error is returned.
    return CommandOptions::firstError(
        {CommandOptions::knownWitnesses(parser.values(u"witness"_s), u"print"_s),
         CommandOptions::laisseOrVerse(parser, u"print "_s + kind)});
}

QString checkConcordance(const QCommandLineParser& parser) {
    // The query is every positional argument after VIEW, so at least two are needed.
    if (parser.positionalArguments().size() < 2)
        return Tr::tr("print concordance: a QUERY is needed");
    if (QString error = CommandOptions::firstError(
            {CommandOptions::knownWitnesses(parser.values(u"witness"_s), u"print"_s),
             CommandOptions::contextWords(parser, u"print"_s)});
        !error.isEmpty())
        return error;
    // --sort has the default "place", so an unset option passes; only an unknown name is refused.
    // This check lets concordancePages take value() of the optional without testing it.
    if (!KwicSortNamed(parser.value(u"sort"_s)))
        return Tr::tr("print: unknown sort %1").arg(parser.value(u"sort"_s));
    return {};
}

std::unique_ptr<PrintedPages> laissePages(const CliContext& context, QString* error) {
    const SynopsisRequest place = CommandOptions::place(context.arguments);
    ReadingSession session(context.data);
    const QString& siglum = place.witness;
    qsizetype position = -1;
    const QStringList items = ReadingSession::witnessItems();
    // The siglum is compared without case against the witness menu items; the loop has no break,
    // so if several items matched, the last one would win.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).compare(siglum, Qt::CaseInsensitive) == 0)
            position = i;
    // A witness that is unknown, or that is marked unreadable, is refused before the session is
    // touched.
    if (position < 0 || ReadingSession::isUnreadableWitness(int(position))) {
        *error = Tr::tr("print laisse: witness %1 cannot be read").arg(siglum);
        return nullptr;
    }
    session.chooseWitness(int(position));
    // --reference selects the edition whose numbering is the reference one; without it, N is read
    // in the electronic edition.
    session.chooseEdition(place.reference ? ReadingSession::DravelleEdition
                                          : ReadingSession::ElectronicEdition);
    session.chooseMode(place.by == SynopsisRequest::By::Verse ? ReadingSession::VerseMode
                                                              : ReadingSession::LaisseMode);
    // The number is typed into the search field as text, and OKpressed runs the lookup as the OK
    // button would.
    session.setSearchText(place.number);
    session.OKpressed();
    const PrintedLaisse laisse = LaisseOfSession(session);
    // No rows means the lookup found nothing; the session's status line holds the reason the
    // window would show.
    if (laisse.rows.isEmpty()) {
        *error = Tr::tr("print laisse: %1").arg(session.status());
        return nullptr;
    }
    return LaissePages(laisse);
}

std::unique_ptr<PrintedPages> synopsisPages(const CliContext& context, QString* error) {
    const SynopsisOutcome outcome =
        BuildSynopsis(*context.data, CommandOptions::place(context.arguments));
    if (!outcome.synopsis) {
        *error = Tr::tr("print synopsis: %1").arg(outcome.error);
        return nullptr;
    }
    // Answers cut from the synopsis are reported on the error stream but do not stop the printing.
    for (const QString& cut : outcome.cutAnswers)
        context.err << u"corvane-cli: "_s << cut << u'\n';
    return SynopsisPages(*outcome.synopsis);
}

std::unique_ptr<PrintedPages> concordancePages(const CliContext& context, QString* error) {
    const QCommandLineParser& arguments = context.arguments;
    // A fresh index is built for each run of the command; a failed build ends the view with an
    // error.
    const std::unique_ptr<SearchIndex> index = IndexBuilder::buildNow(*context.data);
    if (!index) {
        *error = Tr::tr("print concordance: the search index could not be built");
        return nullptr;
    }
    SearchQuery query;
    // The positional arguments after VIEW are joined with spaces, so an unquoted phrase still
    // makes one query.
    query.text = arguments.positionalArguments().mid(1).join(u' ');
    query.witnesses = arguments.values(u"witness"_s);
    query.spelling = arguments.isSet(u"spelling"_s);
    const SearchResult result = index->search(query);
    if (!result.error.isEmpty()) {
        *error = Tr::tr("print concordance: %1").arg(result.error);
        return nullptr;
    }
    const Concordance concordance =
        BuildConcordance(result, arguments.value(u"context"_s).toInt());
    const QList<qsizetype> order =
        SortedLines(concordance.lines, KwicSortNamed(arguments.value(u"sort"_s)).value());
    return ConcordancePages(query.text, concordance, order, query.witnesses);
}

} // namespace

QString PrintCommand::name() const {
    return u"print"_s;
}

QString PrintCommand::description() const {
    return Tr::tr("Writes the printed pages of a laisse, a synopsis, a concordance or the map as "
                  "PDF.");
}

QString PrintCommand::details() const {
    return Tr::tr(
        "print laisse --witness S (--laisse N | --verse N) [--reference] --out FILE.pdf\n"
        "print synopsis --witness S (--laisse N | --verse N) [--reference] --out FILE.pdf\n"
        "print concordance [--witness S]... [--spelling] [--context N] [--sort KEY] "
        "--out FILE.pdf QUERY\n"
        "print map --out FILE.pdf\n"
        "The pages are those File > Print... prints: a header naming the view, the "
        "witness, the place and the date, and page numbers \"n / N\". The file is written "
        "whole or not at all; a place that does not exist is reported with exit status 1.");
}

void PrintCommand::addArguments(QCommandLineParser& parser) const {
    // The defaults of --context and --sort are set here, so the concordance code always finds a
    // value for both.
    parser.addOptions({
        {u"out"_s, Tr::tr("the PDF file to write"), u"FILE"_s},
        {u"witness"_s,
         Tr::tr("laisse, synopsis: the witness; concordance: search only it (repeatable)"),
         u"S"_s},
        {u"laisse"_s, Tr::tr("the laisse"), u"N"_s},
        {u"verse"_s, Tr::tr("the laisse of this verse"), u"N"_s},
        {u"reference"_s, Tr::tr("N is in the reference edition's numbering, not the witness's own")},
        {u"spelling"_s, Tr::tr("concordance: fold Old French spelling variants")},
        {u"context"_s, Tr::tr("concordance: N words of context (default 5)"), u"N"_s,
         QString::number(Concordance::DefaultContext)},
        {u"sort"_s, Tr::tr("concordance: left1|left2|left3|right1|right2|right3|witness|place"),
         u"KEY"_s, u"place"_s},
    });
    parser.addPositionalArgument(u"VIEW"_s, Tr::tr("laisse, synopsis, concordance or map"));
    // The third argument only sets how QUERY appears in the usage text, marking it as optional.
    parser.addPositionalArgument(u"QUERY"_s, Tr::tr("concordance: what to find"), u"[QUERY]"_s);
}

QString PrintCommand::checkArguments(const QCommandLineParser& parser) const {
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty() || !kinds().contains(positional.first()))
        return Tr::tr("print: name the view to print: %1").arg(kinds().join(u", "_s));
    // --out is required for every view, map included.
    if (parser.value(u"out"_s).isEmpty())
        return Tr::tr("print: --out FILE.pdf is required");
    const QString& kind = positional.first();
    if (kind == u"laisse" || kind == u"synopsis")
        return checkPlace(parser, kind);
    if (kind == u"concordance")
        return checkConcordance(parser);
    // Only map reaches this point, and it takes no positional argument beyond its name.
    if (positional.size() > 1)
        return Tr::tr("print: unexpected argument %1").arg(positional.at(1));
    return {};
}

int PrintCommand::run(const CliContext& context) const {
    QString error;
    std::unique_ptr<PrintedPages> printed;
    // Without loaded data nothing is built, and printed stays null, so the code falls through to
    // the failure report.
    if (!context.data)
        error = Tr::tr("print: no data set is loaded");
    else
        printed = pages(context, &error);
    const QString out = context.arguments.value(u"out"_s);
    if (printed && WritePdf(*printed, out, &error)) {
        // %n with pageCount picks the singular or plural form of the translated message.
        context.out << QCoreApplication::translate("corvane-cli", "Wrote %1: %n page(s)", "",
                                                  printed->pageCount())
                           .arg(QDir::toNativeSeparators(out))
                    << u'\n';
        context.out.flush();
        return 0;
    }
    return CommandOptions::fail(context.err, error, 1);
}

std::unique_ptr<PrintedPages> PrintCommand::pages(const CliContext& context, QString* error) {
    const QString kind = context.arguments.positionalArguments().first();
    if (kind == u"laisse")
        return laissePages(context, error);
    if (kind == u"synopsis")
        return synopsisPages(context, error);
    if (kind == u"concordance")
        return concordancePages(context, error);
    // map is the fallback branch; checkArguments has already limited the view to the four names.
    // The map is built from the data and passed in as a shared pointer to a const map.
    return MapPages(std::make_shared<const PoemMap>(BuildPoemMap(*context.data)));
}

} // namespace corvane
