/*
 * Turns a finished measure of the tradition into the bytes of one file format, and maps format
 * names and file suffixes to formats and back. The text forms come from TraditionExport and are
 * converted to UTF-8. The SVG and PNG pictures are drawn by TreeExport into a QBuffer over the
 * caller's array, with caption() written under the tree. bytes() refuses any format other than
 * JSON and CSV before writing anything when the result has no tree.
 */
#include "treedraw/TraditionFiles.h"

#include "mapdraw/WitnessColours.h"
#include "tradition/TraditionExport.h"
#include "treedraw/TreeExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

namespace corvane::TraditionFiles {

using namespace Qt::Literals::StringLiterals;

namespace {

// The one table behind formatNamed, formatName and formatOfFile. It is built on the first call and
// kept, and it lists each of the eight formats exactly once, so formatName finds a single name for
// each.
const QList<std::pair<QString, Format>>& names() {
    static const QList<std::pair<QString, Format>> list{
        {u"json"_s, Format::Json},     {u"phylip"_s, Format::Phylip}, {u"nexus"_s, Format::Nexus},
        {u"newick"_s, Format::Newick}, {u"dot"_s, Format::Dot},       {u"csv"_s, Format::Csv},
        {u"svg"_s, Format::Svg},       {u"png"_s, Format::Png}};
    return list;
}

// Translated in the context "Tradition", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Tradition)
};

} // namespace

// The comparison ignores letter case, so "NEXUS" and "Nexus" both give Format::Nexus; an unknown
// name gives nullopt.
std::optional<Format> formatNamed(QStringView name) {
    for (const auto& [text, format] : names())
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

// Every enumerator is in names(), so the empty result is reached only for a value outside the
// enumeration.
QString formatName(Format format) {
    for (const auto& [text, f] : names())
        if (f == format)
            return text;
    return {};
}

// Only PHYLIP ("phy"), NEXUS ("nex") and Newick ("nwk") differ from their names; the others use
// the name itself, such as "svg".
QString suffix(Format format) {
    switch (format) {
    case Format::Phylip:
        return u"phy"_s;
    case Format::Nexus:
        return u"nex"_s;
    case Format::Newick:
        return u"nwk"_s;
    default:
        return formatName(format);
    }
}

// Either the usual suffix or the format's name is accepted, without case, so "tree.PHY" and
// "tree.phylip" both give Phylip. QFileInfo::suffix takes what follows the last dot, so
// "a.tar.json" gives Json. A path without a dot has an empty suffix, which matches no entry and
// gives nullopt.
std::optional<Format> formatOfFile(const QString& path) {
    const QString end = QFileInfo(path).suffix();
    for (const auto& [text, format] : names())
        if (end.compare(suffix(format), Qt::CaseInsensitive) == 0 ||
            end.compare(text, Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

// JSON and CSV are written from the whole result; every other format reads result.tree or the tree
// matrix, and bytes() refuses it when there is no tree.
bool needsTree(Format format) {
    return format != Format::Json && format != Format::Csv;
}

// Dereferences result.table and reads the reference laisse of its first and last place
// (places.size() - 1), so the table must be present. The witness count is the size of the tree
// matrix, and the last phrase follows the orthographic option of the request.
QString caption(const TraditionResult& result) {
    const AgreementTable& t = *result.table;
    return Tr::tr("%1 tree of %2 witnesses, laisses %3 to %4 of %5, %6 differences")
        .arg(result.request.method == PhyloTree::Method::Upgma ? u"UPGMA"_s
                                                               : Tr::tr("Neighbour-joining"))
        .arg(result.treeMatrix.size())
        .arg(t.referenceNear(0))
        .arg(t.referenceNear(t.places.size() - 1))
        .arg(t.guide)
        .arg(result.request.distances.orthographic ? Tr::tr("substantive and orthographic")
                                                   : Tr::tr("substantive"));
}

// The tree check comes first so that no later case dereferences a null result.tree; its message
// quotes the request's minimumShared. out must point to an array, and error must point to a string
// whenever a failure can be reported.
bool bytes(const TraditionResult& result, Format format, QByteArray* out, QString* error) {
    if (needsTree(format) && !result.tree) {
        *error = Tr::tr("Fewer than two witnesses share enough places (%1 units) to be measured.")
                     .arg(result.request.distances.minimumShared);
        return false;
    }
    switch (format) {
    case Format::Json:
        *out = TraditionExport::json(result);
        return true;
    case Format::Phylip:
        *out = TraditionExport::phylip(result.treeMatrix).toUtf8();
        return true;
    case Format::Nexus:
        *out = TraditionExport::nexus(result.treeMatrix).toUtf8();
        return true;
    case Format::Newick:
        *out = TraditionExport::newick(*result.tree).toUtf8();
        return true;
    // WitnessColour(w).name() gives the "#rrggbb" form that dot() fills each witness with.
    case Format::Dot: {
        QHash<QString, QString> fill;
        for (const QString& w : result.treeMatrix.witnesses())
            fill.insert(w, WitnessColour(w).name());
        *out = TraditionExport::dot(*result.tree, fill).toUtf8();
        return true;
    }
    case Format::Csv:
        *out = TraditionExport::csv(result).toUtf8();
        return true;
    case Format::Svg:
    case Format::Png: {
        // The buffer writes the picture straight into the caller's array; TreeExport's own width
        // check and error text pass through unchanged.
        QBuffer buffer(out);
        buffer.open(QIODevice::WriteOnly);
        return TreeExport::write(*result.tree, caption(result),
                                 format == Format::Svg ? TreeExport::Format::Svg
                                                       : TreeExport::Format::Png,
                                 TreeExport::DefaultWidth, buffer, error);
    }
    }
    // Every case above returns, so this is reached only for a value outside the enumeration.
    return false;
}

} // namespace corvane::TraditionFiles
