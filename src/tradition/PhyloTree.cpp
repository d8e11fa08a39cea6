/*
 * Builds trees of witnesses from a DistanceMatrix by neighbour-joining or UPGMA, writes them as
 * Newick and walks them. Both builders copy the matrix into a dense square, add one named leaf per
 * witness, then repeatedly merge two active entries under a new internal node. dropActive shrinks
 * the square so that its rows and columns stay aligned with the active list. Nodes sit in one flat
 * list that refers to parents and children by index, and newick, depth and leaves all start from
 * root.
 */
#include "tradition/PhyloTree.h"

#include "tradition/DistanceMatrix.h"

#include <algorithm>
#include <vector>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Square = std::vector<std::vector<double>>;

Square squareOf(const DistanceMatrix& matrix) {
    const auto n = static_cast<size_t>(matrix.size());
    // Missing distances become 0 through value, which is why the builders expect a complete
    // matrix.
    Square d(n, std::vector<double>(n, 0.0));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            d[i][j] = matrix.value(qsizetype(i), qsizetype(j));
    return d;
}

qsizetype addNode(PhyloTree& tree, const QString& name = {}) {
    tree.nodes.append(TreeNode{name, -1, 0, {}});
    return tree.nodes.size() - 1;
}

void attach(PhyloTree& tree, qsizetype parent, qsizetype child, double length) {
    tree.nodes[child].parent = parent;
    tree.nodes[child].length = length;
    tree.nodes[parent].children.append(child);
}

// Removes entry j of the active nodes and of both directions of d.
void dropActive(Square& d, std::vector<qsizetype>& active, size_t j) {
    // The merged node keeps slot bi and bj is erased; since bi < bj, erasing j shifts only later
    // entries and bi stays valid.
    active.erase(active.begin() + qsizetype(j));
    d.erase(d.begin() + qsizetype(j));
    for (std::vector<double>& row : d)
        row.erase(row.begin() + qsizetype(j));
}

// A name is left bare only when it is non-empty and holds none of the special characters;
// otherwise it is quoted, inner quotes doubled. Example: B 2 becomes 'B 2', and an empty name
// becomes ''.
QString newickName(const QString& name) {
    static const QString special = u" ()[]':;,\t"_s;
    if (!name.isEmpty() && std::none_of(name.cbegin(), name.cend(), [](QChar c) {
            return special.contains(c);
        }))
        return name;
    QString quoted = name;
    quoted.replace(u'\'', u"''"_s);
    return u'\'' + quoted + u'\'';
}

void writeNewick(const PhyloTree& tree, qsizetype node, QString& out) {
    const TreeNode& n = tree.nodes.at(node);
    if (n.leaf()) {
        out += newickName(n.name);
    } else {
        out += u'(';
        for (qsizetype c = 0; c < n.children.size(); ++c) {
            if (c)
                out += u',';
            writeNewick(tree, n.children.at(c), out);
        }
        out += u')';
    }
    // The root has no branch of its own, so no length is written for it.
    if (node != tree.root)
        out += u':' + QString::number(n.length, 'f', 6);
}

} // namespace

QString PhyloTree::newick() const {
    QString out;
    if (root >= 0)
        writeNewick(*this, root, out);
    return out + u';';
}

double PhyloTree::depth() const {
    double deepest = 0;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (!nodes.at(i).leaf())
            continue;
        double path = 0;
        // Sums branch lengths from the leaf up to the root, excluding the root's own length;
        // negative lengths, which neighbour-joining can give, count as 0.
        for (qsizetype n = i; n != root && n >= 0; n = nodes.at(n).parent)
            path += std::max(0.0, nodes.at(n).length);
        deepest = std::max(deepest, path);
    }
    return deepest;
}

QList<qsizetype> PhyloTree::leaves() const {
    QList<qsizetype> order;
    std::vector<qsizetype> stack;
    if (root >= 0)
        stack.push_back(root);
    while (!stack.empty()) {
        const qsizetype node = stack.back();
        stack.pop_back();
        const TreeNode& n = nodes.at(node);
        if (n.leaf())
            order.append(node);
        // Children are pushed in reverse so that the first child is popped first, giving a
        // depth-first, left-to-right order of leaves.
        for (auto c = n.children.crbegin(); c != n.children.crend(); ++c)
            stack.push_back(*c);
    }
    return order;
}

std::optional<PhyloTree::Method> TreeMethodNamed(QStringView name) {
    if (name.compare(u"nj", Qt::CaseInsensitive) == 0)
        return PhyloTree::Method::NeighbourJoining;
    if (name.compare(u"upgma", Qt::CaseInsensitive) == 0)
        return PhyloTree::Method::Upgma;
    return std::nullopt;
}

QString TreeMethodName(PhyloTree::Method method) {
    return method == PhyloTree::Method::Upgma ? u"upgma"_s : u"nj"_s;
}

PhyloTree NeighbourJoining(const DistanceMatrix& matrix) {
    PhyloTree tree;
    tree.method = PhyloTree::Method::NeighbourJoining;
    Square d = squareOf(matrix);
    std::vector<qsizetype> active;
    for (const QString& name : matrix.witnesses())
        active.push_back(addNode(tree, name));
    // With fewer than two witnesses only leaves exist, root stays -1 and newick gives just ";".
    if (active.size() < 2)
        return tree;
    if (active.size() == 2) {
        tree.root = addNode(tree);
        // Two witnesses: the distance is split evenly across the two branches.
        attach(tree, tree.root, active[0], d[0][1] / 2);
        attach(tree, tree.root, active[1], d[0][1] / 2);
        return tree;
    }
    while (active.size() > 3) {
        const size_t n = active.size();
        std::vector<double> r(n, 0.0);
        // r[i] is the sum of row i, the total distance from i to every active entry.
        for (size_t i = 0; i < n; ++i)
            for (size_t k = 0; k < n; ++k)
                r[i] += d[i][k];
        // The pair whose joining shortens the tree most (Studier and
        // Keppler's form of Saitou and Nei's criterion).
        size_t bi = 0, bj = 1;
        double best = 0;
        bool first = true;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                // The smallest q wins; strict < keeps the first pair in order on ties.
                const double q = double(n - 2) * d[i][j] - r[i] - r[j];
                if (first || q < best) {
                    best = q;
                    bi = i;
                    bj = j;
                    first = false;
                }
            }
        // Branch length from i to the new node. Example with n = 4, d = 5, r[i] = 20, r[j] = 16:
        // 2.5 + 4 / 4 = 3.5 for i, leaving 1.5 for j.
        const double toI = d[bi][bj] / 2 + (r[bi] - r[bj]) / (2 * double(n - 2));
        const qsizetype joined = addNode(tree);
        attach(tree, joined, active[bi], toI);
        attach(tree, joined, active[bj], d[bi][bj] - toI);
        for (size_t k = 0; k < n; ++k) {
            if (k == bi || k == bj)
                continue;
            // The new node's distance to each other entry is the mean of the two joined distances
            // less half their own distance.
            d[bi][k] = d[k][bi] = (d[bi][k] + d[bj][k] - d[bi][bj]) / 2;
        }
        d[bi][bi] = 0;
        active[bi] = joined;
        dropActive(d, active, bj);
    }
    // The last three meet at one node.
    tree.root = addNode(tree);
    // The three-point formula gives each of the last three entries its branch so that every
    // pairwise distance is the sum of two branches.
    attach(tree, tree.root, active[0], (d[0][1] + d[0][2] - d[1][2]) / 2);
    attach(tree, tree.root, active[1], (d[0][1] + d[1][2] - d[0][2]) / 2);
    attach(tree, tree.root, active[2], (d[0][2] + d[1][2] - d[0][1]) / 2);
    return tree;
}

PhyloTree Upgma(const DistanceMatrix& matrix) {
    PhyloTree tree;
    tree.method = PhyloTree::Method::Upgma;
    Square d = squareOf(matrix);
    std::vector<qsizetype> active;
    std::vector<double> size;
    std::vector<double> height;
    for (const QString& name : matrix.witnesses()) {
        active.push_back(addNode(tree, name));
        size.push_back(1);
        height.push_back(0);
    }
    if (active.size() < 2)
        return tree;
    while (active.size() > 1) {
        const size_t n = active.size();
        size_t bi = 0, bj = 1;
        // Strict < keeps the first closest pair on ties.
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (d[i][j] < d[bi][bj])
                    bi = i, bj = j;
        // The new node stands at half the pair's distance, and each branch subtracts the child's
        // height so all leaves end at the same depth. Example: d = 4 with child heights 0 and 1
        // gives branches of 2 and 1.
        const double h = d[bi][bj] / 2;
        const qsizetype joined = addNode(tree);
        attach(tree, joined, active[bi], h - height[bi]);
        attach(tree, joined, active[bj], h - height[bj]);
        for (size_t k = 0; k < n; ++k) {
            if (k == bi || k == bj)
                continue;
            // Distances to the merged cluster are averaged by cluster size. Example: sizes 2 and 1
            // at distances 6 and 3 give (12 + 3) / 3 = 5.
            d[bi][k] = d[k][bi] =
                (size[bi] * d[bi][k] + size[bj] * d[bj][k]) / (size[bi] + size[bj]);
        }
        active[bi] = joined;
        size[bi] += size[bj];
        height[bi] = h;
        size.erase(size.begin() + qsizetype(bj));
        height.erase(height.begin() + qsizetype(bj));
        dropActive(d, active, bj);
    }
    // The last active entry is the final join and so the root.
    tree.root = active[0];
    return tree;
}

PhyloTree BuildTree(const DistanceMatrix& matrix, PhyloTree::Method method) {
    return method == PhyloTree::Method::Upgma ? Upgma(matrix) : NeighbourJoining(matrix);
}

} // namespace corvane
