#pragma once

#include "tradition/TraditionAnalysis.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace corvane {

// The forms scholars load into other tools. A matrix written as PHYLIP or
// NEXUS must be complete (TraditionResult::treeMatrix): neither form has a
// way to say "too few shared places", and no number is made up for it.
namespace TraditionExport {

// PHYLIP's square distance matrix: the count, then one row per witness, its
// name cut or padded to ten characters (made unique), then its distances.
[[nodiscard]] QString phylip(const DistanceMatrix& matrix);
// A NEXUS file with a TAXA and a DISTANCES block (both triangles, labels).
[[nodiscard]] QString nexus(const DistanceMatrix& matrix);
// The tree in Newick, one line.
[[nodiscard]] QString newick(const PhyloTree& tree);
// The tree as an undirected Graphviz graph (drawn best by neato, whose len
// follows the branch lengths); each witness filled with its colour
// ("#rrggbb") when fill names one.
[[nodiscard]] QString dot(const PhyloTree& tree, const QHash<QString, QString>& fill = {});
// One row per pair: counts, and the distance (empty for too few shared places).
[[nodiscard]] QString csv(const TraditionResult& result);
// Everything: range, options, witnesses, counts, distances, tree, windows.
[[nodiscard]] QByteArray json(const TraditionResult& result);

} // namespace TraditionExport

} // namespace corvane
