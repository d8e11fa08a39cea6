/*
 * Shows a PoemMap in a scroll area whose horizontal position is a fractional place index, first_,
 * and whose width in places is the place count divided by zoom_. Zooming, panning, dragging and
 * resizing all go through setFirstPlace, which clamps first_, sets the scroll bars from it and
 * repaints. A scroll bar moved by the user comes back through scrollContentsBy, which turns the
 * bar's value back into first_ unless syncing_ says updateScrollBars is setting it. Painting,
 * hovering and clicking each rebuild a MapLayout from the width, first_ and placesShown, adding
 * the vertical bar's value to pointer heights.
 */
#include "gui/MapView.h"

#include "gui/AccessibleViews.h"
#include "gui/TextContrast.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/MapTexts.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace corvane {

MapView::MapView(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallAccessibleViews();
    setObjectName(QStringLiteral("MapView"));
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(20);
    // One vertical step scrolls half a band.
    verticalScrollBar()->setSingleStep(int(MapLayout::BandHeight / 2));
    // Takes the ink before the first paint.
    followPalette();
}

// Under a light palette the default MapInk is returned unchanged; otherwise the palette's Text
// colour serves for both texts and rules.
MapInk MapView::inkFor(const QPalette& palette) {
    MapInk ink;
    if (!IsLightPalette(palette)) {
        ink.ground = palette.color(QPalette::Base);
        ink.text = palette.color(QPalette::Text);
        ink.rule = palette.color(QPalette::Text);
        ink.separator = palette.color(QPalette::Mid);
    }
    return ink;
}

void MapView::followPalette() {
    ink_ = inkFor(palette());
    viewport()->update();
}

void MapView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Both the widget's own and the application's palette change are followed.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        followPalette();
}

MapView::~MapView() = default;

// The marks, the keyboard's cell, the zoom and the position all refer to the old map's bands and
// places, so each is reset before the scroll bars are set from the new one.
void MapView::setMap(std::shared_ptr<const PoemMap> map) {
    map_ = std::move(map);
    marks_ = {};
    keyBand_ = -1;
    keyCell_ = -1;
    zoom_ = 1;
    first_ = 0;
    updateScrollBars();
    viewport()->update();
    // The cells assistive technology reads have changed, so it is told the children were
    // reordered.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

double MapView::plotWidth() const {
    // Kept at least 1 pixel, so that a place width derived from it is never zero.
    return std::max(viewport()->width() - MapLayout::LabelWidth - MapLayout::RightMargin, 1.0);
}

double MapView::placesShown() const {
    // With 400 places at zoom 4, 100 places fit across; with no map, 1.
    return map_ ? std::max(double(map_->places.size()), 1.0) / zoom_ : 1;
}

MapLayout MapView::currentLayout() const {
    // Lets a layout be built before any map is set; being static, it outlives every layout that
    // refers to it.
    static const PoemMap empty;
    return MapLayout(map_ ? *map_ : empty, viewport()->width(), first_, placesShown());
}

void MapView::setFirstPlace(double first) {
    const double count = map_ ? double(map_->places.size()) : 0;
    // With 400 places and 100 shown, first_ stays within 0 to 300; at zoom 1 the upper bound is 0,
    // so the whole poem always starts at place 0.
    first_ = std::clamp(first, 0.0, std::max(count - placesShown(), 0.0));
    updateScrollBars();
    viewport()->update();
}

void MapView::zoomBy(double factor, double anchorX) {
    if (!map_ || map_->places.isEmpty())
        return;
    const MapLayout before = currentLayout();
    // The anchor's place is read from the layout before zoom_ changes.
    const double anchor = before.placeAt(anchorX);
    // Deep enough for a place to be MaximumPlaceWidth wide, and 4 times at least.
    const double maximum = std::max(4.0, MaximumPlaceWidth * map_->places.size() / plotWidth());
    const double zoom = std::clamp(zoom_ * factor, 1.0, maximum);
    // At a bound the zoom does not change, and zoomChanged is not emitted.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    // The place under the anchor stays under it.
    setFirstPlace(anchor - (anchorX - MapLayout::LabelWidth) / (plotWidth() / placesShown()));
    Q_EMIT zoomChanged(zoom_);
}

void MapView::zoomIn() {
    // Zooms around the middle of the plot.
    zoomBy(2, MapLayout::LabelWidth + plotWidth() / 2);
}

void MapView::zoomOut() {
    zoomBy(0.5, MapLayout::LabelWidth + plotWidth() / 2);
}

void MapView::showWholePoem() {
    // Emits zoomChanged even when the zoom was already 1.
    zoom_ = 1;
    setFirstPlace(0);
    Q_EMIT zoomChanged(zoom_);
}

void MapView::setCurrent(const QString& siglum, qint64 ownLaisse) {
    // Cleared first, so an unknown witness or an own number of 0 or less leaves nothing marked.
    marks_.band = -1;
    marks_.places.clear();
    if (map_) {
        const int band = map_->bandIndex(siglum);
        if (band >= 0 && ownLaisse > 0) {
            marks_.band = band;
            marks_.places = map_->bands.at(band).placesOf(ownLaisse);
        }
    }
    if (!marks_.places.isEmpty()) {
        const double first = marks_.places.constFirst();
        const double last = marks_.places.constLast() + 1;
        // Scrolls only when the marked places are not all in view, centring them: places 50 to 52
        // give a centre of 51.5, and with 20 places shown first_ becomes 41.5.
        if (first < first_ || last > first_ + placesShown())
            setFirstPlace((first + last) / 2 - placesShown() / 2);
    }
    viewport()->update();
}

void MapView::updateScrollBars() {
    // While it is set, the setValue calls below do not overwrite first_ with the bar's whole-pixel
    // value, which would lose the fraction.
    syncing_ = true;
    const double placeWidth = plotWidth() / placesShown();
    const double content = map_ ? map_->places.size() * placeWidth : 0;
    QScrollBar* horizontal = horizontalScrollBar();
    // The range in pixels is the content width beyond one plot width, rounded up and never below
    // 0.
    horizontal->setRange(0, int(std::max(0.0, std::ceil(content - plotWidth()))));
    horizontal->setPageStep(int(plotWidth()));
    horizontal->setValue(int(std::lround(first_ * placeWidth)));
    const MapLayout layout = currentLayout();
    QScrollBar* vertical = verticalScrollBar();
    // The bands' full height beyond the viewport, or 0 when they all fit.
    vertical->setRange(0, std::max(0, int(std::ceil(layout.bandsHeight())) - viewport()->height()));
    vertical->setPageStep(viewport()->height());
    syncing_ = false;
}

void MapView::scrollContentsBy(int, int) {
    // dx and dy go unused: the position is read from the bar, and a vertical scroll only needs a
    // repaint, since paintEvent reads the vertical bar itself.
    if (!syncing_) {
        const double placeWidth = plotWidth() / placesShown();
        const double count = map_ ? double(map_->places.size()) : 0;
        first_ = std::clamp(horizontalScrollBar()->value() / placeWidth, 0.0,
                            std::max(count - placesShown(), 0.0));
    }
    viewport()->update();
}

void MapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new width changes plotWidth and so the place width; clamping again also sets the scroll
    // bars afresh.
    setFirstPlace(first_);
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The ground is filled before the null check, as the opaque paint attribute leaves every pixel
    // to this paint.
    painter.fillRect(viewport()->rect(), ink_.ground);
    if (!map_)
        return;
    // The layout is in unscrolled coordinates, so the painter is shifted up by the vertical
    // scroll.
    painter.translate(0, -verticalScrollBar()->value());
    const MapLayout layout = currentLayout();
    MapPainter mapPainter(layout);
    mapPainter.setInk(ink_);
    mapPainter.setStrips(strips_.get());
    mapPainter.paintAll(painter, marks_);
}

void MapView::setStrips(std::shared_ptr<const MapStrips> strips, StripText text) {
    strips_ = std::move(strips);
    stripText_ = std::move(text);
    viewport()->update();
}

void MapView::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    // Shift or a sideways wheel pans; 120 is one notch, so one notch back with 200 places shown
    // moves first_ 20 places left.
    if (event->modifiers() & Qt::ShiftModifier || angle.x() != 0) {
        // Sideways: pan by a tenth of the view per notch.
        const int delta = angle.x() != 0 ? angle.x() : angle.y();
        setFirstPlace(first_ - delta / 120.0 * placesShown() / 10);
    } else {
        // Each notch multiplies the zoom by 1.25, and a notch back by 0.8, around the pointer.
        zoomBy(std::pow(1.25, angle.y() / 120.0), event->position().x());
    }
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    // A press only arms a drag; it becomes one after more than 3 pixels of movement.
    dragging_ = true;
    dragged_ = false;
    dragStart_ = event->position().toPoint();
    dragFirst_ = first_;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (dragging_ && (dragged_ || (position - dragStart_).manhattanLength() > 3)) {
        dragged_ = true;
        setCursor(Qt::ClosedHandCursor);
        const double placeWidth = plotWidth() / placesShown();
        // Measured from the press, so the place under the pointer at the press follows the
        // pointer.
        setFirstPlace(dragFirst_ - (position.x() - dragStart_.x()) / placeWidth);
        return;
    }
    showHover(position, event->globalPosition().toPoint());
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    dragging_ = false;
    unsetCursor();
    // A release after a drag opens nothing.
    if (dragged_ || !map_)
        return;
    const MapLayout::Hit hit =
        currentLayout().hitTest(event->position() + QPointF(0, verticalScrollBar()->value()));
    if (hit.band < 0 || hit.cell < 0)
        return;
    const WitnessBand& band = map_->bands.at(hit.band);
    const MapCell& cell = band.cells.at(hit.cell);
    // Only a band with data and a cell with an own number above 0 opens a laisse, as opens() also
    // requires.
    if (band.hasData && cell.own > 0)
        Q_EMIT laisseClicked(band.siglum, cell.own);
}

void MapView::showHover(QPoint position, QPoint global) {
    if (!map_)
        return;
    const QPointF point(position.x(), position.y() + verticalScrollBar()->value());
    const MapLayout layout = currentLayout();
    const MapLayout::Hit hit = layout.hitTest(point);
    QString text;
    // A strip is hovered only with strips and a text callback set, and at or below StripTop − 1
    // within the band.
    const bool onStrip = strips_ && hit.band >= 0 && stripText_ &&
                         point.y() - layout.bandTop(hit.band) >= MapLayout::StripTop - 1;
    if (onStrip) {
        text = stripText_(hit.band, hit.place);
    } else if (hit.band >= 0 && hit.cell >= 0) {
        const WitnessBand& band = map_->bands.at(hit.band);
        text = MapTexts::cellText(*map_, band, band.cells.at(hit.cell));
    } else if (hit.place >= 0 && point.y() < MapLayout::RulerHeight) {
        text = MapTexts::placeText(*map_, hit.place);
    } else if (point.x() < layout.plotLeft() && point.y() >= MapLayout::RulerHeight) {
        // Left of the plot, the band comes from the height below the ruler; the size check stops
        // past the last band.
        const int band = int((point.y() - MapLayout::RulerHeight) / MapLayout::BandHeight);
        if (band < map_->bands.size())
            text = MapTexts::bandTitle(map_->bands.at(band));
    }
    // Repaints only when the hovered cell changes; a band is kept only together with a cell.
    if (marks_.hoverBand != hit.band || marks_.hoverCell != hit.cell) {
        marks_.hoverBand = hit.cell >= 0 ? hit.band : -1;
        marks_.hoverCell = hit.cell;
        viewport()->update();
    }
    setCursor(hit.cell >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // An empty text hides any shown tooltip.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(global, text, viewport());
}

void MapView::leaveEvent(QEvent* event) {
    // The keyboard's laisse stays marked when the pointer leaves.
    marks_.hoverBand = hasFocus() ? keyBand_ : -1;
    marks_.hoverCell = hasFocus() ? keyCell_ : -1;
    // The marks changed, so the hover highlight is repainted.
    viewport()->update();
    QAbstractScrollArea::leaveEvent(event);
}

} // namespace corvane
