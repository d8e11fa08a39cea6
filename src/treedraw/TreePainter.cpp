/*
 * Lays out and paints a phylogram. Leaves take one row each, in the order tree.leaves() gives, and
 * inner nodes sit midway between their first and last child. x grows from the root by branch
 * length, scaled so the deepest path reaches the label column. height() gives the room that
 * paint() fills, so a surface is sized from it first. A round scale bar and the caption fill the
 * foot below the rows.
 */
#include "treedraw/TreePainter.h"

#include "mapdraw/WitnessColours.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace corvane {

namespace {

// A round length for the scale bar: 1, 2 or 5 times a power of ten, at most
// a fifth of the deepest path.
double scaleLength(double depth) {
    // A tree without depth gets no bar, which also keeps log10 away from zero. For depth 0.37 the
    // target is 0.074 and the power 0.01, so 5 × 0.01 = 0.05 ≤ 0.074 gives 0.05.
    if (depth <= 0)
        return 0;
    const double target = depth / 5;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= target)
            return step * power;
    // Since power is at most target, 1 × power already passes the loop; only floating-point
    // rounding leads here.
    return power;
}

} // namespace

// At least two rows are reserved even for a single leaf; five leaves need 2·16 + 5·26 + 44 = 206
// pixels.
double TreePainter::height() const {
    const double leaves = double(tree_.leaves().size());
    return 2 * Margin + std::max(leaves, 2.0) * RowHeight + FootHeight;
}

void TreePainter::paint(QPainter& painter, const QRectF& area) const {
    // save and restore keep the pen, font and hints set here from reaching the caller; the early
    // return restores too.
    painter.save();
    painter.fillRect(area, ink_.ground);
    const QList<qsizetype> leaves = tree_.leaves();
    // A tree without a root or without leaves gets only the ground.
    if (tree_.root < 0 || leaves.isEmpty()) {
        painter.restore();
        return;
    }
    const double depth = tree_.depth();
    const double left = area.left() + Margin;
    const double right = area.right() - Margin - LabelWidth;
    // perUnit turns one unit of branch length into pixels. At width 800 the branches get 800 - 16
    // - 70 - 16 = 698 pixels, so a depth of 0.5 gives 1396 pixels per unit. A zero depth leaves
    // every node at the left edge.
    const double perUnit = depth > 0 ? (right - left) / depth : 0;

    // Leaves one row each; an inner node halfway between its first and last
    // child; x from the root along the branches.
    QList<double> x(tree_.nodes.size(), left);
    QList<double> y(tree_.nodes.size(), 0);
    // Leaf i's row centre is top + 16 + (i + 0.5)·26, so the first leaf sits at 29.
    for (qsizetype i = 0; i < leaves.size(); ++i)
        y[leaves.at(i)] = area.top() + Margin + (double(i) + 0.5) * RowHeight;
    // Children are placed before the node's own y is set, because an inner node reads its y from
    // its first and last child. Leaves keep the row y set above.
    std::function<void(qsizetype)> place = [&](qsizetype node) {
        const TreeNode& n = tree_.nodes.at(node);
        for (const qsizetype child : n.children) {
            // A negative length counts as zero, so a child is never drawn to the left of its
            // parent.
            x[child] = x[node] + std::max(0.0, tree_.nodes.at(child).length) * perUnit;
            place(child);
        }
        if (!n.leaf())
            y[node] = (y[n.children.constFirst()] + y[n.children.constLast()]) / 2;
    };
    place(tree_.root);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ink_.branch, 1.6));
    // Each inner node draws one vertical line from its first child's height to its last child's,
    // then one horizontal line to each child at that child's height.
    for (qsizetype i = 0; i < tree_.nodes.size(); ++i) {
        const TreeNode& n = tree_.nodes.at(i);
        if (n.leaf())
            continue;
        painter.drawLine(QPointF(x[i], y[n.children.constFirst()]),
                         QPointF(x[i], y[n.children.constLast()]));
        for (const qsizetype child : n.children)
            painter.drawLine(QPointF(x[i], y[child]), QPointF(x[child], y[child]));
    }
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    // Each leaf gets a 16-pixel box in its witness colour just right of its tip, then its name 4
    // pixels further on, centred on the row.
    for (const qsizetype leaf : leaves) {
        const QColor colour = WitnessColour(tree_.nodes.at(leaf).name);
        const QRectF box(x[leaf] + 4, y[leaf] - 8, 16, 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(ink_.name);
        painter.drawText(QRectF(box.right() + 4, y[leaf] - 10, LabelWidth, 20),
                         Qt::AlignLeft | Qt::AlignVCenter, tree_.nodes.at(leaf).name);
    }

    // Scale bar and caption.
    font.setBold(false);
    font.setPixelSize(11);
    painter.setFont(font);
    // The foot starts 8 pixels below the last row; the bar and the caption end within the
    // FootHeight of 44 pixels that height() reserves.
    const double footTop = area.top() + Margin + double(leaves.size()) * RowHeight + 8;
    const double bar = scaleLength(depth);
    painter.setPen(QPen(ink_.branch, 1.2));
    if (bar > 0) {
        // The bar is bar·perUnit pixels long, and its length in branch units is written to its
        // right.
        painter.drawLine(QPointF(left, footTop + 6), QPointF(left + bar * perUnit, footTop + 6));
        painter.drawText(QRectF(left + bar * perUnit + 6, footTop - 2, 120, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar));
    }
    painter.setPen(ink_.caption);
    // The caption spans the area's width less both margins.
    painter.drawText(QRectF(left, footTop + 14, area.width() - 2 * Margin, 18),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
    painter.restore();
}

} // namespace corvane
