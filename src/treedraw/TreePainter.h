#pragma once

#include "tradition/PhyloTree.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace corvane {

// Draws a tree of witnesses with QPainter onto any surface, as a phylogram
// read from left to right: the root at the left, each branch as long as its
// length (a negative length, which neighbour-joining may give, drawn as
// none), the witnesses at the right in their colours (WitnessColour), a
// scale bar and a caption below.
class TreePainter {
public:
    static constexpr double RowHeight = 26;
    static constexpr double Margin = 16;
    static constexpr double LabelWidth = 70;
    static constexpr double FootHeight = 44;

    TreePainter(const PhyloTree& tree, QString caption)
        : tree_(tree), caption_(std::move(caption)) {}

    // The height the tree needs at any width.
    [[nodiscard]] double height() const;
    void paint(QPainter& painter, const QRectF& area) const;

private:
    const PhyloTree& tree_;
    QString caption_;
};

} // namespace corvane
