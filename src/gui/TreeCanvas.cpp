#include "gui/TreeCanvas.h"

#include "treedraw/TreePainter.h"

#include <QPainter>

namespace corvane {

void TreeCanvas::setTree(std::optional<PhyloTree> tree, const QString& caption) {
    tree_ = std::move(tree);
    caption_ = caption;
    updateGeometry();
    update();
}

QSize TreeCanvas::sizeHint() const {
    const double height = tree_ ? TreePainter(*tree_, caption_).height() : 200;
    return {560, int(height)};
}

void TreeCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (tree_)
        TreePainter(*tree_, caption_).paint(painter, QRectF(rect()));
}

} // namespace corvane
