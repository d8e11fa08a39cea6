#include "cli/ApparatusCommand.h"

#include "apparatus/ApparatusBuilder.h"
#include "apparatuspdf/ApparatusExport.h"
#include "base/NumberText.h"

#include <QCoreApplication>
#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "CorvaneCli", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CorvaneCli)
};

const QCommandLineOption& baseOption() {
    static const QCommandLineOption option(u"base"_s, Tr::tr("the base witness"), Tr::tr("siglum"));
    return option;
}
const QCommandLineOption& fromOption() {
    static const QCommandLineOption option(u"from"_s, Tr::tr("the first laisse"), Tr::tr("N"));
    return option;
}
const QCommandLineOption& toOption() {
    static const QCommandLineOption option(u"to"_s, Tr::tr("the last laisse"), Tr::tr("M"));
    return option;
}
const QCommandLineOption& referenceOption() {
    static const QCommandLineOption option(
        u"reference"_s, Tr::tr("N and M are in the reference edition's numbering"));
    return option;
}
const QCommandLineOption& negativeOption() {
    static const QCommandLineOption option(
        u"negative"_s, Tr::tr("a negative apparatus: only the dissenting witnesses are listed"));
    return option;
}
const QCommandLineOption& orthographicOption() {
    static const QCommandLineOption option(
        u"orthographic"_s, Tr::tr("second-tier (the default) or omit: the orthographic variants"),
        Tr::tr("tier"), u"second-tier"_s);
    return option;
}
const QCommandLineOption& formatOption() {
    static const QCommandLineOption option(u"format"_s, Tr::tr("tex, tex-body, tei, pdf or html"),
                                           Tr::tr("format"));
    return option;
}
const QCommandLineOption& outOption() {
    static const QCommandLineOption option(u"out"_s, Tr::tr("the file to write"), Tr::tr("FILE"));
    return option;
}

// A laisse number as typed: digits only.
std::optional<qint64> laisseNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        return std::nullopt;
    return n;
}

} // namespace

QString ApparatusCommand::name() const {
    return u"apparatus"_s;
}

QString ApparatusCommand::description() const {
    return Tr::tr("write the critical text of a range of laisses with its apparatus of variants");
}

QString ApparatusCommand::details() const {
    return Tr::tr("The base's verses are the critical text; every place where another witness "
                  "reads otherwise is a note: other words (main apparatus), other spellings "
                  "(second apparatus, or left out), verses omitted (om.), added (add.), moved "
                  "(transp.), lacunae (deest), fragments beginning and ending (inc., des.). "
                  "Formats: tex (a whole document for lualatex or xelatex with reledmac), tex-body "
                  "(the numbered text alone), tei (TEI P5 critical apparatus), pdf, html. A range "
                  "that names no laisse of the base, or an unknown base, exits with status 2 and "
                  "writes nothing.\n");
}

void ApparatusCommand::addArguments(QCommandLineParser& parser) const {
    for (const QCommandLineOption* option :
         {&baseOption(), &fromOption(), &toOption(), &referenceOption(), &negativeOption(),
          &orthographicOption(), &formatOption(), &outOption()})
        parser.addOption(*option);
}

std::optional<ApparatusCommand::Options> ApparatusCommand::options(const QCommandLineParser& parser,
                                                                   QString* error) {
    Options options;
    for (const QCommandLineOption* required :
         {&baseOption(), &fromOption(), &toOption(), &formatOption(), &outOption()})
        if (!parser.isSet(*required)) {
            *error = Tr::tr("apparatus: --%1 is required").arg(required->names().first());
            return std::nullopt;
        }
    options.request.base = parser.value(baseOption());
    const std::optional<qint64> from = laisseNumber(parser.value(fromOption()));
    const std::optional<qint64> to = laisseNumber(parser.value(toOption()));
    if (!from || !to) {
        *error = Tr::tr("apparatus: --from and --to must be laisse numbers (1 or more)");
        return std::nullopt;
    }
    options.request.from = *from;
    options.request.to = *to;
    if (*to < *from) {
        *error = Tr::tr("apparatus: the range is empty (--from %1 is after --to %2)")
                     .arg(*from)
                     .arg(*to);
        return std::nullopt;
    }
    options.request.reference = parser.isSet(referenceOption());
    options.request.style = parser.isSet(negativeOption()) ? ApparatusRequest::Style::Negative
                                                           : ApparatusRequest::Style::Positive;
    const QString tier = parser.value(orthographicOption());
    if (tier == u"omit") {
        options.request.orthographic = ApparatusRequest::OrthographicTier::Omit;
    } else if (tier != u"second-tier") {
        *error = Tr::tr("apparatus: unknown --orthographic %1 (second-tier or omit)").arg(tier);
        return std::nullopt;
    }
    options.format = parser.value(formatOption());
    if (!ApparatusExport::formatNamed(options.format)) {
        *error = Tr::tr("apparatus: unknown format %1 (%2)")
                     .arg(options.format, ApparatusExport::formatNames().join(u", "_s));
        return std::nullopt;
    }
    options.out = parser.value(outOption());
    if (options.out.isEmpty()) {
        *error = Tr::tr("apparatus: --out names no file");
        return std::nullopt;
    }
    return options;
}

QString ApparatusCommand::checkArguments(const QCommandLineParser& parser) const {
    QString error = CliCommand::checkArguments(parser);
    if (error.isEmpty())
        (void)options(parser, &error);
    return error;
}

int ApparatusCommand::run(const CliContext& context) const {
    QString error;
    const std::optional<Options> chosen = options(context.arguments, &error);
    if (!chosen) {
        context.err << u"corvane-cli: "_s << error << u'\n';
        context.err.flush();
        return 2;
    }
    if (!context.data) {
        context.err << Tr::tr("corvane-cli: no data set was loaded") << u'\n';
        context.err.flush();
        return 1;
    }
    const std::optional<Apparatus> apparatus =
        BuildApparatus(*context.data, chosen->request, &error);
    if (!apparatus) {
        context.err << u"corvane-cli: apparatus: "_s << error << u'\n';
        context.err.flush();
        return 2;
    }
    for (const QString& note : apparatus->notes)
        context.err << u"corvane-cli: "_s << note << u'\n';
    if (!ApparatusExport::write(*apparatus, *ApparatusExport::formatNamed(chosen->format),
                                chosen->out, &error)) {
        context.err << u"corvane-cli: apparatus: "_s << error << u'\n';
        context.err.flush();
        return 1;
    }
    context.err.flush();
    context.out << Tr::tr("Wrote %1: %2 laisses, %3 notes")
                       .arg(QDir::toNativeSeparators(chosen->out))
                       .arg(apparatus->laisses.size())
                       .arg(apparatus->entryCount())
                << u'\n';
    context.out.flush();
    return 0;
}

} // namespace corvane
