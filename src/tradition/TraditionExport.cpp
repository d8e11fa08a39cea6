/*
 * Writes a measure out in exchange formats: the distance matrix as PHYLIP or NEXUS text, the tree
 * as Newick or as a Graphviz DOT graph, and the pair counts and distances as CSV or as a JSON
 * document that also carries the request, the tree's witnesses and the nearest windows. Each
 * function builds its whole output in memory and returns it. The helpers in the anonymous
 * namespace only shape names, numbers and fields for one format.
 */
#include "tradition/TraditionExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane::TraditionExport {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype PhylipNameWidth = 10;

// Six fixed decimals in every matrix and CSV cell, so no exponent appears and the columns keep one
// width for values of the same integer part.
QString number(double value) {
    return QString::number(value, 'f', 6);
}

// Names PHYLIP reads: no blanks or parentheses, at most ten characters, each
// different from the others (a cut name gets a number at its end).
QStringList phylipNames(const QStringList& witnesses) {
    QStringList names;
    for (const QString& witness : witnesses) {
        QString name;
        for (const QChar c : witness)
            name += c.isSpace() || u"():;,[]"_s.contains(c) ? u'_' : c;
        name.truncate(PhylipNameWidth);
        // A clash is settled by cutting the name further and appending 2, 3 and so on until the
        // name is unused. For example, two witnesses cut to "Manuscript" give "Manuscript" and
        // "Manuscrip2"; the tenth attempt needs two digits and cuts one more character.
        for (int k = 2; names.contains(name); ++k) {
            const QString suffix = QString::number(k);
            name = name.left(PhylipNameWidth - suffix.size()) + suffix;
        }
        names.append(name);
    }
    return names;
}

// A name made only of letters, digits, '_' and '.' is written as it stands. Any other name, and
// the empty one, is put in single quotes with its inner quotes doubled.
QString nexusName(const QString& name) {
    bool plain = !name.isEmpty();
    for (const QChar c : name)
        plain = plain && (c.isLetterOrNumber() || c == u'_' || c == u'.');
    if (plain)
        return name;
    QString quoted = name;
    quoted.replace(u'\'', u"''"_s);
    return u'\'' + quoted + u'\'';
}

QString csvField(const QString& text) {
    // A field is quoted only when it holds a comma, a double quote or a line break, since only
    // those would split or end a field.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

QJsonValue distanceJson(const std::optional<double>& d) {
    return d ? QJsonValue(*d) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString phylip(const DistanceMatrix& matrix) {
    const QStringList names = phylipNames(matrix.witnesses());
    // The header is the count of taxa, right-aligned in five columns. Each row then starts with
    // its name padded to ten characters, followed by every distance, the diagonal included.
    QString out = u"%1\n"_s.arg(matrix.size(), 5);
    for (qsizetype i = 0; i < matrix.size(); ++i) {
        out += names.at(i).leftJustified(PhylipNameWidth, u' ');
        for (qsizetype j = 0; j < matrix.size(); ++j)
            out += u' ' + number(matrix.value(i, j));
        out += u'\n';
    }
    return out;
}

QString nexus(const DistanceMatrix& matrix) {
    QStringList labels;
    for (const QString& w : matrix.witnesses())
        labels.append(nexusName(w));
    QString out = u"#NEXUS\n\nBEGIN TAXA;\n    DIMENSIONS NTAX=%1;\n    TAXLABELS %2;\nEND;\n\n"_s
                      .arg(matrix.size())
                      .arg(labels.join(u' '));
    // TRIANGLE=BOTH with DIAGONAL declares the full square matrix, which the loop below writes row
    // by row with its label first.
    out += u"BEGIN DISTANCES;\n    DIMENSIONS NTAX=%1;\n"
           u"    FORMAT TRIANGLE=BOTH DIAGONAL LABELS=LEFT;\n    MATRIX\n"_s.arg(matrix.size());
    for (qsizetype i = 0; i < matrix.size(); ++i) {
        out += u"        "_s + labels.at(i);
        for (qsizetype j = 0; j < matrix.size(); ++j)
            out += u' ' + number(matrix.value(i, j));
        out += u'\n';
    }
    return out + u"    ;\nEND;\n"_s;
}

QString newick(const PhyloTree& tree) {
    return tree.newick() + u'\n';
}

QString dot(const PhyloTree& tree, const QHash<QString, QString>& fill) {
    QString out = u"graph tradition {\n    node [shape=box, style=\"rounded,filled\", "
                  u"fillcolor=\"#ffffff\", fontname=\"Helvetica\"];\n"_s;
    for (qsizetype i = 0; i < tree.nodes.size(); ++i) {
        const TreeNode& node = tree.nodes.at(i);
        // Inner nodes are drawn as unlabelled points. Only leaves carry a witness name, escaped
        // for a DOT string, and the fill colour given for that name, if any.
        if (!node.leaf()) {
            out += u"    n%1 [shape=point, label=\"\"];\n"_s.arg(i);
            continue;
        }
        QString label = node.name;
        label.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
        out += u"    n%1 [label=\"%2\""_s.arg(i).arg(label);
        if (const auto colour = fill.constFind(node.name); colour != fill.cend())
            out += u", fillcolor=\"%1\""_s.arg(*colour);
        out += u"];\n"_s;
    }
    for (qsizetype i = 0; i < tree.nodes.size(); ++i) {
        const TreeNode& node = tree.nodes.at(i);
        if (node.parent < 0)
            continue;
        // One edge per node with a parent, labelled with its branch length. The layout length is
        // ten times the branch length with a floor of 0.05, so that very short branches still
        // show; for example, a length of 0.002 gives len 0.05.
        out += u"    n%1 -- n%2 [label=\"%3\", len=%4];\n"_s.arg(node.parent)
                   .arg(i)
                   .arg(QString::number(node.length, 'f', 4))
                   .arg(QString::number(std::max(0.05, node.length * 10), 'f', 4));
    }
    return out + u"}\n"_s;
}

QString csv(const TraditionResult& result) {
    const QStringList& w = result.table->witnesses;
    // The differing column follows the request's orthographic option, so the same table gives
    // other counts under another option.
    const bool ortho = result.request.distances.orthographic;
    QString out = u"first,second,shared,substantive,orthographic,first_only,second_only,"
                  u"differing,distance\n"_s;
    // Each unordered pair is written once, with a before b, read through PairIndex from the
    // totals. A pair without a distance leaves the last field empty.
    for (qsizetype a = 0; a < w.size(); ++a)
        for (qsizetype b = a + 1; b < w.size(); ++b) {
            const PairCounts& p = result.totals.at(PairIndex(a, b, w.size()));
            const std::optional<double> d = result.matrix.at(a, b);
            out += u"%1,%2,%3,%4,%5,%6,%7,%8,%9\n"_s.arg(csvField(w.at(a)), csvField(w.at(b)))
                       .arg(p.shared)
                       .arg(p.substantive)
                       .arg(p.orthographic)
                       .arg(p.firstOnly)
                       .arg(p.secondOnly)
                       .arg(p.differing(ortho))
                       .arg(d ? number(*d) : QString());
        }
    return out;
}

QByteArray json(const TraditionResult& result) {
    const AgreementTable& table = *result.table;
    const QStringList& w = table.witnesses;
    QJsonObject root;
    root[u"guide"_s] = table.guide;
    root[u"from"_s] = table.referenceNear(0);
    root[u"to"_s] = table.referenceNear(table.places.size() - 1);
    root[u"places"_s] = table.places.size();
    root[u"orthographic"_s] = result.request.distances.orthographic;
    root[u"minimumShared"_s] = result.request.distances.minimumShared;
    root[u"method"_s] = TreeMethodName(result.request.method);
    root[u"window"_s] = result.request.window;
    root[u"witnesses"_s] = QJsonArray::fromStringList(w);
    root[u"skipped"_s] = QJsonArray::fromStringList(table.skipped);
    QJsonArray pairs;
    for (qsizetype a = 0; a < w.size(); ++a)
        for (qsizetype b = a + 1; b < w.size(); ++b) {
            const PairCounts& p = result.totals.at(PairIndex(a, b, w.size()));
            const std::optional<double> d = result.matrix.at(a, b);
            QJsonObject pair{{u"first"_s, w.at(a)},
                             {u"second"_s, w.at(b)},
                             {u"shared"_s, p.shared},
                             {u"substantive"_s, p.substantive},
                             {u"orthographic"_s, p.orthographic},
                             {u"firstOnly"_s, p.firstOnly},
                             {u"secondOnly"_s, p.secondOnly},
                             {u"distance"_s, distanceJson(d)}};
            if (!d)
                pair[u"note"_s] = u"too few shared places"_s;
            pairs.append(pair);
        }
    root[u"pairs"_s] = pairs;
    root[u"treeWitnesses"_s] = QJsonArray::fromStringList(result.treeMatrix.witnesses());
    root[u"leftOut"_s] = QJsonArray::fromStringList(result.leftOut);
    root[u"newick"_s] = result.tree ? QJsonValue(result.tree->newick()) : QJsonValue();
    QJsonArray windows;
    for (const NearestWindow& window : result.windows) {
        QJsonObject nearest;
        for (qsizetype i = 0; i < w.size(); ++i) {
            const NearestWindow::Nearest& n = window.nearest.at(i);
            // For each witness of the window, the entry is null when it has no nearest witness.
            // Otherwise it holds the nearest witness's siglum, the distance within the window, and
            // the distance over the whole range, which is itself null when missing.
            nearest[w.at(i)] = n.witness < 0
                                   ? QJsonValue()
                                   : QJsonValue(QJsonObject{{u"witness"_s, w.at(n.witness)},
                                                            {u"distance"_s, n.distance},
                                                            {u"overall"_s, distanceJson(n.overall)}});
        }
        windows.append(QJsonObject{{u"place"_s, window.place},
                                   {u"laisse"_s, window.reference},
                                   {u"from"_s, window.from},
                                   {u"to"_s, window.to},
                                   {u"nearest"_s, nearest}});
    }
    root[u"windows"_s] = windows;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace corvane::TraditionExport
