/*
 * Turns a request (a witness and a laisse or verse number, in its own or the reference numbering)
 * into a collated Synopsis. It resolves the witness's own laisse and reference number, asks
 * PlaceFinder which witnesses reach that reference through the correspondence tables, and builds
 * one column per shown siglum in Sigla() order. Each column reads its laisses' lines in one pass
 * and records as its state whether it got text, a lacuna, no text file or an unreadable one.
 * Collate then aligns the columns; any failure returns only a translated message in the outcome.
 */
#include "synopsis/SynopsisBuilder.h"

#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/PlaceFinder.h"
#include "synopsis/SynopsisLog.h"
#include "witness/LaisseText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Synopsis", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Synopsis)
};

// The looked-up laisse in the witness's own numbering, or the message that
// says why the request names none.
std::optional<QString> ownLaisse(const ManuscriptObj& w, const SynopsisRequest& request,
                                 QString* error) {
    const qint64 number = ReadNumber(request.number);
    // The dictionaries are keyed by NumberText's form of the number, so the lookups below use this
    // text rather than the request's raw string.
    const QString typed = NumberText(number);
    // Zero or less, however the text was typed, is refused before any dictionary is consulted.
    if (number <= 0) {
        *error = Tr::tr("\"%1\" is not a laisse or verse number.").arg(request.number);
        return std::nullopt;
    }
    QString laisse;
    if (request.by == SynopsisRequest::By::Laisse) {
        // In reference numbering MELdic maps reference laisse to own laisse; an empty result falls
        // through to the existence check below.
        laisse = request.reference ? w.MELdic.value(typed) : typed;
    } else {
        // A verse goes through two maps: reference verse to own verse (MEVdic), then own verse to
        // its laisse (VLdic).
        const QString verse = request.reference ? w.MEVdic.value(typed) : typed;
        laisse = w.VLdic.value(verse);
        if (laisse.isEmpty()) {
            *error = Tr::tr("Verse %1 does not exist in %2.").arg(typed, request.witness);
            return std::nullopt;
        }
    }
    // A laisse counts as existing only if LV has a line list for it; the message quotes the number
    // asked for, not the looked-up laisse.
    if (laisse.isEmpty() || !w.LVdic.contains(laisse)) {
        *error = Tr::tr("Laisse %1 does not exist in %2.").arg(typed, request.witness);
        return std::nullopt;
    }
    return laisse;
}

// Short rows are padded with empty fields rather than dropped, so every text line keeps its place
// in the column; fields past the fourth are ignored.
SynopsisLine lineOf(const QStringList& fields, const QString& witness) {
    if (fields.size() < 4)
        qCWarning(lcSynopsis) << "a line of" << witness << "has" << fields.size()
                              << "fields instead of 4; the missing ones are left empty";
    auto field = [&](qsizetype i) {
        return i < fields.size() ? fields.at(i) : QString();
    };
    return {field(0), field(1), field(2), field(3)};
}

// Reads the lines of the column's laisses into it, all in one pass over the
// witness's text, in file order.
void readLines(SynopsisColumn& column, const ManuscriptObj& w) {
    // Line positions of all the column's laisses, merged so the text file is read once; empty
    // laisses (references the witness numbers none for) add nothing.
    QSet<qint64> wanted;
    for (const QString& laisse : std::as_const(column.laisses)) {
        if (laisse.isEmpty())
            continue;
        if (const auto positions = w.LVdic.constFind(laisse); positions != w.LVdic.cend())
            wanted.unite(WantedLines(*positions));
        else
            qCWarning(lcSynopsis) << "laisse" << laisse << "of" << column.witness
                                  << "has no line list in LV.txt";
    }
    // Checked before the file, so a witness with nothing at this place is a lacuna even when its
    // text file is missing.
    if (wanted.isEmpty()) {
        column.state = SynopsisColumn::State::Lacuna;
        return;
    }
    if (!QFileInfo::exists(w.TextFi)) {
        column.state = SynopsisColumn::State::NoTextFile;
        return;
    }
    const std::optional<QList<QStringList>> lines = ReadLaisseLines(w, wanted);
    if (!lines) {
        qCWarning(lcSynopsis) << "cannot read" << w.TextFi;
        column.state = SynopsisColumn::State::Unreadable;
        return;
    }
    column.state = SynopsisColumn::State::Text;
    for (const QStringList& fields : *lines)
        column.lines.append(lineOf(fields, column.witness));
}

SynopsisColumn makeColumn(const QString& siglum, const ManuscriptObj* w,
                          const PlaceFinder::Link* link) {
    SynopsisColumn column;
    column.witness = siglum;
    // An unreached witness keeps only its siglum and the column defaults: no laisses and no lines.
    if (!link)
        return column;
    column.hops = link->hops;
    // Laisses and references grow together, one entry per reference, even when the own laisse is
    // empty, so the two lists stay parallel for the heading and JSON writers.
    for (const qint64 reference : link->references) {
        const QString own = w ? w->MELdic.value(NumberText(reference)) : QString();
        if (own.isEmpty())
            qCInfo(lcSynopsis) << siglum << "numbers no laisse of its own as reference"
                               << reference;
        column.laisses.append(own);
        column.references.append(Format000(reference));
    }
    // With no manuscript for the siglum the column has laisses but is never read.
    if (w)
        readLines(column, *w);
    return column;
}

} // namespace

SynopsisOutcome BuildSynopsis(const LoadedData& data, const SynopsisRequest& request) {
    SynopsisOutcome outcome;
    const ManuscriptObj* looked = data.manuscript(request.witness);
    if (!looked) {
        outcome.error = Tr::tr("There is no witness %1.").arg(request.witness);
        return outcome;
    }
    const std::optional<QString> own = ownLaisse(*looked, request, &outcome.error);
    if (!own)
        return outcome;

    Synopsis synopsis;
    // The displayed siglum prefers the manuscript's own sigla over the text as typed.
    synopsis.witness = looked->MySigla.isEmpty() ? request.witness : looked->MySigla;
    synopsis.laisse = *own;
    // Asked for by its reference number, the laisse stands at that place. A
    // laisse that stands for several places names only one of them in its
    // own-to-reference dictionary, which would show the neighbouring place.
    const qint64 reference = request.reference && request.by == SynopsisRequest::By::Laisse
                                 ? ReadNumber(request.number)
                                 : ReadNumber(looked->EMLdic.value(*own));
    // With no positive reference the synopsis keeps an empty reference, which the writers show as
    // absent or null.
    if (reference > 0)
        synopsis.reference = Format000(reference);
    synopsis.base = request.base.isEmpty() ? synopsis.witness : request.base;

    // Without a reference number the tables cannot place the laisse: the
    // looked-up witness alone has a column with text.
    const QList<PlaceFinder::Link> links =
        reference > 0 ? PlaceFinder(data.Correspondances)
                            .find(synopsis.witness, reference, &outcome.cutAnswers)
                      : QList<PlaceFinder::Link>{};
    // The base passes the shown filter even when not listed; the looked-up witness does not, and
    // is left out if it is neither listed nor the base.
    for (const QString& siglum : Sigla()) {
        const bool isBase = siglum.compare(synopsis.base, Qt::CaseInsensitive) == 0;
        if (!request.shown.isEmpty() && !isBase &&
            !request.shown.contains(siglum, Qt::CaseInsensitive))
            continue;
        const ManuscriptObj* w = data.manuscript(siglum);
        // The looked-up witness is built from the resolved laisse with zero hops, not from the
        // table links.
        if (siglum.compare(synopsis.witness, Qt::CaseInsensitive) == 0) {
            SynopsisColumn column;
            column.witness = siglum;
            column.hops = 0;
            column.laisses = {*own};
            column.references = {synopsis.reference};
            readLines(column, *looked);
            synopsis.columns.append(column);
            continue;
        }
        const PlaceFinder::Link* link = nullptr;
        // If several links name the same siglum, the last one wins.
        for (const PlaceFinder::Link& candidate : links)
            if (candidate.witness.compare(siglum, Qt::CaseInsensitive) == 0)
                link = &candidate;
        synopsis.columns.append(makeColumn(siglum, w, link));
    }
    // Collate and the writers need a base column, so without one no synopsis is returned.
    if (synopsis.columnOf(synopsis.base) < 0) {
        outcome.error = Tr::tr("There is no witness %1 to compare with.").arg(synopsis.base);
        return outcome;
    }
    // The verse words are handed back only when the request keeps them.
    Collate(synopsis, request.keepWords ? &outcome.words : nullptr);
    outcome.synopsis = std::move(synopsis);
    return outcome;
}

} // namespace corvane
