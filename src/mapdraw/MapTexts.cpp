/*
 * Builds the translated words of the map: the document's title and description, a title per
 * witness band that sums up its counts, the hover text of a cell and a place, the ruler's title
 * and the legend. documentDescription returns the legend's reading, so the SVG's description and
 * the legend explain the map in the same words.
 */
#include "mapdraw/MapTexts.h"

#include "base/NumberText.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Chooses the singular text for exactly one, otherwise fills n into the plural pattern; zero takes
// the plural, as in "0 lacunae".
QString count(qsizetype n, const QString& one, const QString& many) {
    return n == 1 ? one : many.arg(n);
}

} // namespace

QString MapTexts::documentTitle() {
    return tr("Map of the poem: every witness against the places of the poem");
}

QString MapTexts::documentDescription() {
    return legendReading();
}

QString MapTexts::bandTitle(const WitnessBand& band) {
    QString title = band.hasData ? tr("Witness %1").arg(band.siglum)
                                 : tr("Fragment %1 (numbered by the tables only)").arg(band.siglum);
    // Placed laisses, lacunae and out-of-order laisses appear even at zero; own laisses in no
    // table appear only when there are some. E.g. 12 placed, 1 lacuna and none out of order gives
    // "Witness X: 12 laisses placed, 1 lacuna, 0 laisses out of order".
    title += u": "_s + count(band.ownLaisses, tr("1 laisse placed"), tr("%1 laisses placed"));
    title += u", "_s + count(band.lacunae.size(), tr("1 lacuna"), tr("%1 lacunae"));
    title += u", "_s +
             count(band.outOfOrder, tr("1 laisse out of order"), tr("%1 laisses out of order"));
    if (!band.unplacedOwn.isEmpty())
        title += u", "_s + count(band.unplacedOwn.size(), tr("1 own laisse in no table"),
                                 tr("%1 own laisses in no table"));
    return title;
}

QString MapTexts::placeText(const PoemMap& map, qint32 place) {
    // place must index map.places. Place and row are shown counted from 1, and a table index
    // without a name gives an empty table name.
    const MapPlace& where = map.places.at(place);
    return tr("Place %1 (table %2, row %3)")
        .arg(place + 1)
        .arg(map.tableNames.value(where.table))
        .arg(where.row + 1);
}

QString MapTexts::cellText(const PoemMap& map, const WitnessBand& band, const MapCell& cell) {
    QStringList lines;
    lines << (band.hasData ? tr("Witness %1").arg(band.siglum)
                           : tr("Fragment %1").arg(band.siglum));
    // A band without data has only the tables' number to show; otherwise an own number above zero
    // is shown beside the reference one.
    if (!band.hasData)
        lines << tr("Laisse %1 (the tables' number; no text)").arg(Format000(cell.reference));
    else if (cell.own > 0)
        lines << tr("Own laisse %1, reference laisse %2")
                     .arg(cell.own)
                     .arg(Format000(cell.reference));
    else
        lines << tr("Reference laisse %1, without own number in ML.txt")
                     .arg(Format000(cell.reference));
    lines << placeText(map, cell.place);
    if (cell.flags & OutOfOrder)
        lines << tr("Out of the poem's order (transposed)");
    if (cell.flags & OneForSeveral)
        lines << tr("One own laisse for several places");
    if (cell.flags & SeveralForOne)
        lines << tr("Several laisses at one place");
    return lines.join(u'\n');
}

QString MapTexts::rulerTitle() {
    return tr("Places of the poem, in the order of the correspondence tables");
}

QList<MapTexts::LegendEntry> MapTexts::legend() {
    return {
        {0, tr("laisse at its place")},
        {1, tr("lacuna: the tables record no laisse")},
        {2, tr("one own laisse for several places")},
        {3, tr("several laisses at one place")},
        {4, tr("out of order (transposition)")},
        {5, tr("no own number in ML.txt")},
        {CurrentKind, tr("current place")},
    };
}

QString MapTexts::legendReading() {
    return tr("Each band is one witness. Upper row: its laisses at their places in the poem "
              "(gaps are lacunae). Lower row: the same laisses in the witness's own order. "
              "Slanted links join the two; links that cross mark a transposition.");
}

} // namespace corvane
