/*
 * Implements the facsimile command, in this order. It first resolves a verse to its laisse, takes
 * the laisse's lines and narrows them to the verse. It then gathers the distinct folios those
 * lines sit on. Next it opens the image sources, either those named on the command line or the
 * configured library, and takes each folio from the first source that holds it. Finally it either
 * lists folios and zones as JSON or cuts one strip per folio and stacks them into a PNG; any
 * failure exits with 1.
 */
#include "cli/FacsimileCommand.h"

#include "base/JsonWriter.h"
#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "facsimile/FacsimileLibrary.h"
#include "facsimile/VerseLines.h"
#include "facsimile/VerseStrip.h"
#include "startup/StartupPaths.h"

#include <QDir>
#include <QImageReader>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The sources named on the command line, in their order.
QList<FacsimileOrigin> givenOrigins(const QCommandLineParser& parser) {
    // values() keeps the order within each option only. optionNames() lists every occurrence in
    // command-line order, so walking it with one counter per option interleaves the two. For
    // example, --images a --manifest m --images b gives folder a, manifest m, folder b.
    const QStringList folders = parser.values(u"images"_s);
    const QStringList manifests = parser.values(u"manifest"_s);
    qsizetype folder = 0;
    qsizetype manifest = 0;
    QList<FacsimileOrigin> origins;
    for (const QString& name : parser.optionNames()) {
        if (name == u"images"_s && folder < folders.size())
            origins.append({FacsimileOrigin::Kind::Folder, folders.at(folder++)});
        else if (name == u"manifest"_s && manifest < manifests.size())
            origins.append({FacsimileOrigin::Kind::Manifest, manifests.at(manifest++)});
    }
    return origins;
}

// A local image is named by its file path, any other by its URL.
QString imageText(const ImageLocation& image) {
    return image.kind == ImageLocation::Kind::File ? image.file : image.url.toString();
}

} // namespace

QString FacsimileCommand::name() const {
    return u"facsimile"_s;
}

QString FacsimileCommand::description() const {
    return Tr::tr(
        "Cuts a verse's or laisse's lines from the witness's folio image, or lists them.");
}

QString FacsimileCommand::details() const {
    return Tr::tr(
        "--out FILE.png writes the lines' zones stacked (the folio whole when it has none); "
        "--json prints {\"witness\", \"laisse\", \"verses\", \"folios\": [{\"folio\", "
        "\"image\", \"width\", \"height\", \"zones\": [{\"verse\", \"x\", \"y\", \"width\", "
        "\"height\"}]}]}. --images and --manifest may be repeated: the first source holding "
        "the folio is used. Without them, the facsimiles chosen in the window, else the "
        "demo ones beside Data.zip.\n");
}

void FacsimileCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOptions({
        {u"witness"_s, Tr::tr("the witness"), Tr::tr("siglum")},
        {u"laisse"_s, Tr::tr("a laisse (own numbering)"), Tr::tr("N")},
        {u"verse"_s, Tr::tr("a verse (own numbering)"), Tr::tr("N")},
        {u"images"_s, Tr::tr("a folder of folio images"), Tr::tr("DIR")},
        {u"manifest"_s, Tr::tr("a IIIF Presentation 3 manifest"), Tr::tr("FILE-OR-URL")},
        {u"out"_s, Tr::tr("the PNG file to write"), Tr::tr("FILE")},
        {u"json"_s, Tr::tr("list folio, image and zones as JSON")},
    });
}

// The checks run in this order: no positional argument, --witness given, exactly one of --laisse
// and --verse, then exactly one of --out and --json. Finally --out must end in ".png" in any case,
// so "scan.PNG" passes.
QString FacsimileCommand::checkArguments(const QCommandLineParser& parser) const {
    if (QString error =
            CommandOptions::firstError({CliCommand::checkArguments(parser),
                                        CommandOptions::required(parser, name(), {u"witness"_s}),
                                        CommandOptions::laisseOrVerse(parser, name())});
        !error.isEmpty())
        return error;
    const bool png = parser.isSet(u"out"_s);
    if (png == parser.isSet(u"json"_s))
        return Tr::tr("facsimile: give either --out FILE.png or --json");
    if (png && !parser.value(u"out"_s).endsWith(u".png"_s, Qt::CaseInsensitive))
        return Tr::tr("facsimile: --out writes a PNG file (FILE.png)");
    return {};
}

int FacsimileCommand::run(const CliContext& context) const {
    const QCommandLineParser& arguments = context.arguments;
    auto fail = [&](const QString& message) {
        return CommandOptions::fail(context.err, CommandOptions::message(name(), message), 1);
    };
    // The context carries no data when start-up loaded none.
    if (!context.data)
        return fail(Tr::tr("no data set was loaded"));
    const QString siglum = arguments.value(u"witness"_s);
    QString error;
    QString laisse = arguments.value(u"laisse"_s);
    const QString verse = arguments.value(u"verse"_s);
    // With --verse, --laisse is empty (the two exclude each other), and VerseLaisse fills in the
    // laisse that holds the verse.
    if (!verse.isEmpty() && !VerseLaisse(*context.data, siglum, verse, &laisse, &error))
        return fail(error);
    // LaisseLines gives every line of the whole laisse; the loop below narrows them.
    QList<VerseLine> lines;
    if (!LaisseLines(*context.data, siglum, laisse, &lines, &error))
        return fail(error);
    QStringList verses;
    QStringList folios;
    // With --laisse every line is kept; with --verse only the lines of that verse are. Folios are
    // kept once each, in the order they first appear.
    for (const VerseLine& line : std::as_const(lines))
        if (verse.isEmpty() || line.verse == verse) {
            verses.append(line.verse);
            if (!folios.contains(line.folio))
                folios.append(line.folio);
        }
    // No line was selected, so there is nothing to show or cut.
    if (folios.isEmpty())
        return fail(Tr::tr("verse %1 is not in the text of %2").arg(verse, siglum));

    // The sources: those given, else the configured or demo ones.
    QList<std::shared_ptr<const FacsimileSource>> sources;
    QStringList problems;
    const QList<FacsimileOrigin> given = givenOrigins(arguments);
    // Sources named on the command line are opened in order, and the first that fails to open ends
    // the run.
    if (!given.isEmpty()) {
        for (const FacsimileOrigin& origin : given) {
            auto source = std::make_shared<FacsimileSource>(siglum, origin);
            if (!source->open(&error))
                return fail(error);
            sources.append(source);
        }
    } else {
        // If StartupPaths::system fails, the preferences path is left empty and the library is
        // still built from the program's search folders.
        std::optional<StartupPaths> paths = StartupPaths::system(&error);
        const QString preferences =
            paths ? QDir(paths->preferencesRoot).filePath(u"Belmor_SoftWare"_s) : QString();
        const auto library = FacsimileLibrary::standard(
            preferences, StartupPaths::programSearchFolders(), &problems);
        const auto source = library->source(siglum, &error);
        if (!source)
            return fail(error);
        sources.append(source);
    }
    // Problems of the library and the sources are warnings: each goes to standard error and the
    // run continues.
    for (const auto& source : std::as_const(sources))
        problems += source->problems();
    for (const QString& problem : std::as_const(problems))
        context.err << u"corvane-cli: "_s << CommandOptions::message(name(), problem) << u'\n';

    // Each folio from the first source that holds it.
    QList<std::pair<const FacsimileSource*, const Folio*>> found;
    // Each folio is paired with the source it came from, because cutting a strip needs both.
    for (const QString& name : std::as_const(folios)) {
        const Folio* folio = nullptr;
        const FacsimileSource* from = nullptr;
        for (const auto& source : std::as_const(sources))
            if ((folio = source->folio(name))) {
                from = source.get();
                break;
            }
        // Both branches above either append a source or return, so sources is never empty here.
        // The message comes from the first source.
        if (!folio)
            return fail(sources.first()->noImageMessage(name));
        found.append({from, folio});
    }

    if (arguments.isSet(u"json"_s)) {
        JsonWriter json;
        json.beginObject().key(u"witness").value(siglum).key(u"laisse").value(laisse);
        json.key(u"verses").beginArray();
        for (const QString& v : std::as_const(verses))
            json.value(v);
        json.endArray().key(u"folios").beginArray();
        for (const auto& [source, folio] : std::as_const(found)) {
            json.beginObject().key(u"folio").value(folio->name);
            json.key(u"image").value(imageText(folio->image));
            // If the folio has no recorded size and its image is a local file, QImageReader reads
            // the size from the file without decoding the image. Otherwise the recorded size is
            // written as it is.
            QSize size = folio->size;
            if (size.isEmpty() && folio->image.kind == ImageLocation::Kind::File)
                size = QImageReader(folio->image.file).size();
            json.key(u"width").value(size.width()).key(u"height").value(size.height());
            json.key(u"zones").beginArray();
            // Only the zones of the selected verses are listed.
            for (const FolioZone& zone : folio->zones)
                if (verses.contains(zone.verse))
                    json.beginObject()
                        .key(u"verse")
                        .value(zone.verse)
                        .key(u"x")
                        .value(zone.rect.x())
                        .key(u"y")
                        .value(zone.rect.y())
                        .key(u"width")
                        .value(zone.rect.width())
                        .key(u"height")
                        .value(zone.rect.height())
                        .endObject();
            json.endArray().endObject();
        }
        json.endArray().endObject();
        context.out << json.text() << u'\n';
        context.out.flush();
        return 0;
    }

    // One strip per folio, in folio order, stacked into a single image. The first strip that
    // cannot be cut ends the run.
    QList<QImage> strips;
    for (const auto& [source, folio] : std::as_const(found)) {
        QImage strip;
        if (!CutVerseStrip(*source, *folio, verses, &strip, &error))
            return fail(error);
        strips.append(strip);
    }
    const QImage image = StackImages(strips);
    const QString out = arguments.value(u"out"_s);
    // The PNG format is named explicitly rather than taken from the file name.
    if (!image.save(out, "PNG"))
        return fail(Tr::tr("cannot write %1").arg(QDir::toNativeSeparators(out)));
    // The multi-argument arg() fills %4 with the joined folios and %5 with the siglum, e.g. "folio
    // 12r, 12v of A".
    context.out << Tr::tr("Wrote %1: %2 × %3 pixels, folio %4 of %5")
                       .arg(QDir::toNativeSeparators(out))
                       .arg(image.width())
                       .arg(image.height())
                       .arg(folios.join(u", "_s), siglum)
                << u'\n';
    context.out.flush();
    return 0;
}

} // namespace corvane
