#pragma once

#include "tradition/PhyloTree.h"

#include <QMap>
#include <QStringList>
#include <algorithm>

namespace corvane::test {

// A tree read back from Newick text (names, lengths; quoted names allowed):
// enough to compare a peer program's tree with ours.
inline PhyloTree ParseNewick(const QString& text) {
    PhyloTree tree;
    qsizetype at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
    };
    auto readName = [&] {
        skipBlanks();
        QString name;
        if (at < text.size() && text.at(at) == u'\'') {
            for (++at; at < text.size(); ++at) {
                if (text.at(at) == u'\'' && at + 1 < text.size() && text.at(at + 1) == u'\'')
                    name += text.at(at++);
                else if (text.at(at) == u'\'')
                    break;
                else
                    name += text.at(at);
            }
            ++at;
            return name;
        }
        while (at < text.size() && !QStringLiteral("(),:;").contains(text.at(at)))
            name += text.at(at++);
        return name.trimmed();
    };
    std::function<qsizetype(qsizetype)> node = [&](qsizetype parent) -> qsizetype {
        const qsizetype self = tree.nodes.size();
        tree.nodes.append(TreeNode{{}, parent, 0, {}});
        skipBlanks();
        if (at < text.size() && text.at(at) == u'(') {
            do {
                ++at;
                const qsizetype child = node(self);
                tree.nodes[self].children.append(child);
                skipBlanks();
            } while (at < text.size() && text.at(at) == u',');
            ++at; // ')'
        }
        tree.nodes[self].name = readName();
        skipBlanks();
        if (at < text.size() && text.at(at) == u':') {
            ++at;
            qsizetype end = at;
            while (end < text.size() && !QStringLiteral(",);").contains(text.at(end)))
                ++end;
            tree.nodes[self].length = text.mid(at, end - at).trimmed().toDouble();
            at = end;
        }
        return self;
    };
    tree.root = node(-1);
    for (TreeNode& n : tree.nodes)
        if (!n.children.isEmpty())
            n.name.clear(); // inner labels are not witnesses
    return tree;
}

// Every branch of the tree as the split it makes, whatever the root: the
// leaves on the side without the first leaf name (sorted, comma-joined),
// with its length; the two branches at a root of two children are one.
inline QMap<QString, double> Splits(const PhyloTree& tree) {
    QStringList all;
    for (const TreeNode& n : tree.nodes)
        if (n.leaf())
            all.append(n.name);
    std::sort(all.begin(), all.end());
    QMap<QString, double> splits;
    for (qsizetype i = 0; i < tree.nodes.size(); ++i) {
        if (tree.nodes.at(i).parent < 0)
            continue;
        QStringList below;
        QList<qsizetype> stack{i};
        while (!stack.isEmpty()) {
            const TreeNode& n = tree.nodes.at(stack.takeLast());
            if (n.leaf())
                below.append(n.name);
            stack.append(n.children);
        }
        if (below.contains(all.first())) {
            QStringList other;
            for (const QString& name : all)
                if (!below.contains(name))
                    other.append(name);
            below = other;
        }
        std::sort(below.begin(), below.end());
        splits[below.join(u',')] += tree.nodes.at(i).length;
    }
    return splits;
}

inline QString SplitsText(const QMap<QString, double>& splits) {
    QStringList parts;
    for (auto it = splits.cbegin(); it != splits.cend(); ++it)
        parts.append(it.key() + u'=' + QString::number(it.value(), 'f', 4));
    return parts.join(u' ');
}

} // namespace corvane::test
