#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace corvane {

class DistanceMatrix;

// One node of a tree of witnesses: a leaf names a witness; every node but
// the root has a branch to its parent.
struct TreeNode {
    QString name;
    qsizetype parent = -1;
    double length = 0; // of the branch to the parent
    QList<qsizetype> children;
    [[nodiscard]] bool leaf() const { return children.isEmpty(); }
};

// A tree over the witnesses of a distance matrix. Neighbour-joining gives an
// unrooted tree, kept with its last join (three branches) as the root, as
// PHYLIP writes it; UPGMA gives a rooted tree whose leaves all stand at the
// same height.
struct PhyloTree {
    enum class Method { NeighbourJoining, Upgma };
    Method method = Method::NeighbourJoining;
    QList<TreeNode> nodes;
    qsizetype root = -1;

    // Newick text, ending in ";", branch lengths with six decimals.
    [[nodiscard]] QString newick() const;
    // The longest path from the root to a leaf (for drawing at scale).
    [[nodiscard]] double depth() const;
    [[nodiscard]] QList<qsizetype> leaves() const; // in drawing order
};

// "nj" or "upgma" (letter case ignored), and back.
[[nodiscard]] std::optional<PhyloTree::Method> TreeMethodNamed(QStringView name);
[[nodiscard]] QString TreeMethodName(PhyloTree::Method method);

// The tree of a complete matrix of at least two witnesses (see
// DistanceMatrix::completed). Ties are broken by the first pair in the
// witnesses' order.
[[nodiscard]] PhyloTree NeighbourJoining(const DistanceMatrix& matrix);
[[nodiscard]] PhyloTree Upgma(const DistanceMatrix& matrix);
[[nodiscard]] PhyloTree BuildTree(const DistanceMatrix& matrix, PhyloTree::Method method);

} // namespace corvane
