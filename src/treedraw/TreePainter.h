#pragma once

#include "tradition/PhyloTree.h"

#include <QRectF>
#include <QString>

#include <QColor>

class QPainter;

namespace corvane {

// Draws a tree of witnesses with QPainter onto any surface, as a phylogram
// read from left to right: the root at the left, each branch as long as its
// length (a negative length, which neighbour-joining may give, drawn as
// none), the witnesses at the right in their colours (WitnessColour), a
// scale bar and a caption below.
class TreePainter {
public:
    // Its ground and the colours of its branches and texts: the designed ones
    // (dark on white) by default; a view under a dark or high-contrast
    // palette gives its palette's.
    struct Ink {
        QColor ground{Qt::white};
        QColor branch{0x33, 0x33, 0x33};
        QColor name{0x22, 0x22, 0x22};
        QColor caption{0x55, 0x55, 0x55};
    };

    static constexpr double RowHeight = 26;
    static constexpr double Margin = 16;
    static constexpr double LabelWidth = 70;
    static constexpr double FootHeight = 44;

    TreePainter(const PhyloTree& tree, QString caption)
        : tree_(tree), caption_(std::move(caption)) {}

    // The height the tree needs at any width.
    [[nodiscard]] double height() const;
    void paint(QPainter& painter, const QRectF& area) const;
    void setInk(const Ink& ink) { ink_ = ink; }

private:
    const PhyloTree& tree_;
    QString caption_;
    Ink ink_;
};

} // namespace corvane
