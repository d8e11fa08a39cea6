#include "gui/TreeCanvas.h"

#include "gui/AccessibleViews.h"
#include "treedraw/TreePainter.h"

#include <QAccessible>
#include <QPainter>

namespace corvane {

TreeCanvas::TreeCanvas(QWidget* parent) : QWidget(parent) {
    InstallAccessibleViews();
    setObjectName(QStringLiteral("TreeCanvas"));
}

void TreeCanvas::setTree(std::optional<PhyloTree> tree, const QString& caption) {
    tree_ = std::move(tree);
    caption_ = caption;
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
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
