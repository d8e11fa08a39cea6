/*
 * Lays out the main window's controls from their designed geometry. addAnchored records each
 * control's design rectangle and anchors, and every later setGeometry recomputes all rectangles
 * through place, which treats the two axes independently with placeAxis. The layout owns the
 * QWidgetItem wrappers in its list and deletes them when it is destroyed; an item removed with
 * takeAt leaves the list and is no longer deleted here. Items added through the generic addItem
 * count as anchored left and top.
 */
#include "gui/AnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

namespace corvane {

namespace {

// One axis: start and length of the control for the area length.
std::pair<int, int> placeAxis(int start, int length, bool nearEdge, bool farEdge, int designArea,
                              int area) {
    // How much the area outgrew the design, negative when it shrank: design width 1000 in an area
    // of 1200 gives 200, so a control at 50 of length 100 becomes length 300 when anchored to both
    // edges, or moves to 250 when anchored to the far edge only.
    const int growth = area - designArea;
    // Anchored to both edges it stretches by the growth but never below zero: length 100 with
    // growth -150 gives 0.
    if (nearEdge && farEdge)
        return {start, std::max(0, length + growth)};
    // Far edge only: the whole control shifts by the growth, so its distance to the far edge stays
    // as designed.
    if (farEdge)
        return {start + growth, length};
    // Near edge only and no edge at all both land here: the design position and length are kept.
    return {start, length};
}

} // namespace

AnchorLayout::AnchorLayout(QSize designSize, QWidget* parent)
    : QLayout(parent), designSize_(designSize) {
    // Design geometries are measured from the content area's corner, so margins or spacing would
    // offset every control.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AnchorLayout::~AnchorLayout() {
    // Frees the wrappers still held; those already taken out are the caller's.
    for (const Entry& entry : std::as_const(items_))
        delete entry.item;
}

void AnchorLayout::addAnchored(QWidget* widget, QRect designGeometry, Anchors anchors) {
    // Makes the widget a child of the layout's widget before it is placed.
    addChildWidget(widget);
    items_.append({new QWidgetItem(widget), designGeometry, anchors});
    // Stands at its design place at once, before the invalidated layout runs its first pass.
    widget->setGeometry(designGeometry);
    invalidate();
}

// Each axis is placed on its own, so a control anchored top-right stretches neither way and only
// moves right as the width grows.
QRect AnchorLayout::place(QRect designGeometry, Anchors anchors, QSize designSize, QSize size) {
    const auto [x, width] =
        placeAxis(designGeometry.x(), designGeometry.width(), (anchors & AnchorLeft) != 0,
                  (anchors & AnchorRight) != 0, designSize.width(), size.width());
    const auto [y, height] =
        placeAxis(designGeometry.y(), designGeometry.height(), (anchors & AnchorTop) != 0,
                  (anchors & AnchorBottom) != 0, designSize.height(), size.height());
    return {x, y, width, height};
}

void AnchorLayout::addItem(QLayoutItem* item) {
    // The item's geometry at the time it is added becomes its design geometry.
    items_.append({item, item->geometry(), AnchorLeft | AnchorTop});
}

QLayoutItem* AnchorLayout::itemAt(int index) const {
    // Out-of-range indexes give null, which is how QLayout's iteration knows it has reached the
    // end.
    return index >= 0 && index < items_.size() ? items_.at(index).item : nullptr;
}

QLayoutItem* AnchorLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    // The entry leaves the list, so the destructor no longer deletes its item.
    return items_.takeAt(index).item;
}

void AnchorLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Entry& entry : std::as_const(items_)) {
        // Placed against the design size, then moved to the rectangle's corner, since rect need
        // not start at the origin.
        const QRect placed =
            place(entry.design, entry.anchors, designSize_, rect.size()).translated(rect.topLeft());
        // The designed size wins over the control's own size hints, which a
        // layout item would otherwise impose.
        if (QWidget* widget = entry.item->widget())
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}

} // namespace corvane
