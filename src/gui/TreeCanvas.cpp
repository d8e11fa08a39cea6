/*
 * Shows an optional tree with its caption. setTree stores both, asks for new geometry and a
 * repaint, and tells assistive technology that the children were reordered. sizeHint and
 * paintEvent each build a fresh TreePainter from the stored tree and caption, so the measured
 * height and the drawing come from the same data. With no tree, only the ground is painted.
 */
#include "gui/TreeCanvas.h"

#include "gui/AccessibleViews.h"
#include "gui/TextContrast.h"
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
        // ObjectReorder tells a screen reader to read the node list again for the new tree; the
        // event is only built while accessibility is active.
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

QSize TreeCanvas::sizeHint() const {
    // With no tree the hint is 200 high, and the width is a fixed 560 whatever the tree.
    const double height = tree_ ? TreePainter(*tree_, caption_).height() : 200;
    return {560, int(height)};
}

// The palette is read at each paint, so a new one set while the program
// runs is followed.
TreePainter::Ink TreeCanvas::ink() const {
    TreePainter::Ink ink;
    // On a light palette the Ink keeps its defaults; only otherwise are the ground and all three
    // inks taken from Base and Text.
    if (!IsLightPalette(palette())) {
        ink.ground = palette().color(QPalette::Base);
        ink.branch = ink.name = ink.caption = palette().color(QPalette::Text);
    }
    return ink;
}

void TreeCanvas::paintEvent(QPaintEvent*) {
    const TreePainter::Ink shown = ink();
    QPainter painter(this);
    // The ground is filled before the empty check, so a canvas without a tree still shows the
    // ground colour.
    painter.fillRect(rect(), shown.ground);
    if (!tree_)
        return;
    TreePainter tree(*tree_, caption_);
    tree.setInk(shown);
    tree.paint(painter, QRectF(rect()));
}

} // namespace corvane
