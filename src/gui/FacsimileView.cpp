/*
 * Paints a folio image under a transform from folio coordinates to the widget, with zone outlines
 * on top, and handles zoom, pan, rotation and tonal adjustment. folioToWidget combines pan_,
 * rotation_ and scale_ about the folio's centre. Painting, click hits, bringIntoView and anchored
 * zoom all use that transform or its inverse. While fitted_ is set, each resize refits with
 * lastFit_; a zoom by the user clears it. Brightness and contrast only mark shown_ stale, and
 * paintEvent rebuilds it before drawing. setImage, setMessage and setPageName report page changes
 * to FacsimileAccessible.
 */
#include "gui/FacsimileView.h"

#include "gui/AccessibleViews.h"
#include "gui/FacsimileAccessible.h"
#include "gui/TextContrast.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

namespace corvane {

namespace {

// Bounds on scale_, applied by zoomBy and by fit.
constexpr double MinimumZoom = 0.02;
constexpr double MaximumZoom = 16;

} // namespace

FacsimileView::FacsimileView(QWidget* parent) : QWidget(parent) {
    // Registers the accessibility factory, so the view is read through FacsimileAccessible's page
    // interface.
    InstallAccessibleViews();
    setObjectName(QStringLiteral("FacsimileView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAutoFillBackground(false);
    followPalette();
}

void FacsimileView::followPalette() {
    // Under a light palette the designed colours stay. Otherwise the palette's colours are used,
    // with the same alphas of 60 and 28 as the defaults.
    ink_ = Ink{};
    const QPalette& shown = palette();
    if (!IsLightPalette(shown)) {
        const QColor mark = shown.color(QPalette::Highlight);
        ink_.ground = shown.color(QPalette::Window);
        ink_.message = shown.color(QPalette::WindowText);
        ink_.outline = mark;
        ink_.outlineFill = QColor(mark.red(), mark.green(), mark.blue(), 60);
        ink_.context = QColor(mark.red(), mark.green(), mark.blue(), 28);
    }
    update();
}

void FacsimileView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        followPalette();
}

void FacsimileView::setImage(const QImage& image, QSize folioSize,
                             const QList<QPair<QString, QRect>>& zones) {
    image_ = image;
    // An empty folioSize means the zones are in the image's own pixels.
    folioSize_ = folioSize.isEmpty() ? QSizeF(image.size()) : QSizeF(folioSize);
    zones_ = zones;
    // A mark from the previous page would point at an unrelated zone.
    markedZone_ = -1;
    message_.clear();
    shownStale_ = true;
    fitted_ = true;
    // Refits with the last fit mode, which resets zoom and pan and sets fitted_ so that resizes
    // follow.
    fit(lastFit_);
    FacsimileAccessible::pageChanged(this);
}

void FacsimileView::setMessage(const QString& message) {
    // A null image makes hasImage false, so paintEvent draws the message and the page reports no
    // lines.
    image_ = QImage();
    shown_ = QPixmap();
    zones_.clear();
    markedZone_ = -1;
    message_ = message;
    update();
    FacsimileAccessible::pageChanged(this);
}

void FacsimileView::setPageName(const QString& name) {
    pageName_ = name;
    FacsimileAccessible::pageChanged(this);
}

void FacsimileView::setHighlighted(const QStringList& verses, const QStringList& context) {
    highlighted_ = verses;
    context_ = context;
    // The first match follows the zones' order, not the order of the verses given.
    QRectF first;
    for (const auto& [verse, rect] : std::as_const(zones_))
        if (verses.contains(verse)) {
            first = rect;
            break;
        }
    if (!first.isEmpty())
        bringIntoView(first);
    update();
}

QSizeF FacsimileView::rotatedSize() const {
    // At 90 or 270 degrees width and height swap.
    return rotation_ % 180 == 0 ? folioSize_ : folioSize_.transposed();
}

QTransform FacsimileView::folioToWidget() const {
    QTransform transform;
    // Points pass through these steps in reverse: centre the folio, scale, rotate, then move to
    // the widget's centre plus pan. For example, a 1000×1400 folio at scale 0.5 in a 600×800
    // widget maps (0,0) to (-500,-700), then (-250,-350), then (50,50).
    transform.translate(width() / 2.0 + pan_.x(), height() / 2.0 + pan_.y());
    transform.rotate(rotation_);
    transform.scale(scale_, scale_);
    transform.translate(-folioSize_.width() / 2.0, -folioSize_.height() / 2.0);
    return transform;
}

void FacsimileView::zoomBy(double factor, QPointF anchor) {
    if (!hasImage())
        return;
    // The point of the folio under the anchor stays there.
    const QPointF folioPoint = folioToWidget().inverted().map(anchor);
    scale_ = std::clamp(scale_ * factor, MinimumZoom, MaximumZoom);
    pan_ += anchor - folioToWidget().map(folioPoint);
    // A zoom by the user stops resizes from refitting.
    fitted_ = false;
    update();
}

void FacsimileView::fit(Fit how) {
    lastFit_ = how;
    fitted_ = true;
    const QSizeF size = rotatedSize();
    // Nothing is computed until there is a folio size and a widget size; lastFit_ is still stored,
    // so the next resize fits.
    if (size.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // 8 pixels are left as a margin, 4 on each side. For example, a 600×800 widget and a 1000×1400
    // page give 0.592 by width and 0.566 by height; Page takes the smaller.
    const double byWidth = (width() - 8) / size.width();
    const double byHeight = (height() - 8) / size.height();
    scale_ = std::clamp(how == Fit::Width ? byWidth : std::min(byWidth, byHeight), MinimumZoom,
                        MaximumZoom);
    // Fit width starts at the top of the page.
    const double shownHeight = size.height() * scale_;
    // A page taller than the widget is shifted down by half its overflow plus 4. Continuing the
    // example: 1400 × 0.592 ≈ 829, so pan y ≈ 18.4 and the page's top sits 4 pixels from the edge.
    pan_ = QPointF(0, how == Fit::Width && shownHeight > height()
                          ? (shownHeight - height()) / 2.0 + 4
                          : 0);
    update();
}

void FacsimileView::panBy(QPointF offset) {
    if (!hasImage())
        return;
    pan_ += offset;
    update();
}

void FacsimileView::rotateQuarter() {
    // Rotation stays one of 0, 90, 180 and 270; it refits because width and height may swap.
    rotation_ = (rotation_ + 90) % 360;
    fit(lastFit_);
}

void FacsimileView::setBrightness(int value) {
    brightness_ = std::clamp(value, -100, 100);
    shownStale_ = true;
    update();
}

void FacsimileView::setContrast(int value) {
    contrast_ = std::clamp(value, -100, 100);
    shownStale_ = true;
    update();
}

// One lookup table over the three channels: contrast about the middle grey,
// then brightness as an offset.
void FacsimileView::adjustPixels() {
    shownStale_ = false;
    // With both at zero the image is shown unadjusted, without a table.
    if (brightness_ == 0 && contrast_ == 0) {
        shown_ = QPixmap::fromImage(image_);
        return;
    }
    std::array<uchar, 256> table{};
    // The gain is 2^(contrast/50): 4 at 100, 0.25 at -100 and 1 at 0. Brightness times 1.275 spans
    // ±127.5. For example, v=200 at contrast 50 gives 72.5 × 2 + 127.5 = 272.5, clamped to 255.
    const double gain = std::pow(2.0, contrast_ / 50.0);
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = uchar(std::clamp(
            int(std::lround((v - 127.5) * gain + 127.5 + brightness_ * 1.275)), 0, 255));
    // RGB32 makes every scanline a row of QRgb; qRgb writes each pixel opaque.
    QImage adjusted = image_.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < adjusted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(adjusted.scanLine(y));
        for (int x = 0; x < adjusted.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(table[std::size_t(qRed(p))], table[std::size_t(qGreen(p))],
                           table[std::size_t(qBlue(p))]);
        }
    }
    shown_ = QPixmap::fromImage(adjusted);
}

void FacsimileView::bringIntoView(const QRectF& folioRect) {
    const QRectF onWidget = folioToWidget().mapRect(folioRect);
    // A rectangle already wholly inside the widget leaves pan alone; otherwise it is centred.
    if (rect().contains(onWidget.toAlignedRect()))
        return;
    pan_ += QPointF(rect().center()) - onWidget.center();
    update();
}

void FacsimileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ink_.ground);
    if (!hasImage()) {
        painter.setPen(ink_.message);
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
                         message_);
        return;
    }
    if (shownStale_)
        adjustPixels();
    // Smoothing is used only below 2×, so strongly magnified pixels stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale_ < 2);
    painter.setTransform(folioToWidget());
    // The pixmap is stretched over the folio's rectangle whatever its resolution, which keeps the
    // zones in place.
    painter.drawPixmap(QRectF(QPointF(0, 0), folioSize_), shown_, QRectF(shown_.rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink_.context);
    // Context tints come first and without a pen, and highlighted verses are excluded so their
    // outlines are not tinted twice.
    for (const auto& [verse, zone] : std::as_const(zones_))
        if (context_.contains(verse) && !highlighted_.contains(verse))
            painter.drawRect(zone);
    QPen pen(ink_.outline);
    // A cosmetic pen keeps the outline 2 pixels wide at any zoom.
    pen.setCosmetic(true);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(ink_.outlineFill);
    for (const auto& [verse, zone] : std::as_const(zones_))
        if (highlighted_.contains(verse))
            painter.drawRect(zone);
    // The keyboard's line, in the palette's colour for what has the focus.
    if (hasFocus() && markedZone_ >= 0 && markedZone_ < zones_.size()) {
        QPen mark(palette().color(QPalette::Highlight), 3, Qt::DashLine);
        mark.setCosmetic(true);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(zones_.at(markedZone_).second);
    }
}

void FacsimileView::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units and zooms by 1.2, so two notches give 1.44. Horizontal
    // scrolling only accepts the event.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps != 0)
        zoomBy(std::pow(1.2, steps), event->position());
    event->accept();
}

void FacsimileView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // The press point and pan are kept so that a move can tell a drag from a click.
    pressAt_ = event->position().toPoint();
    panAtPress_ = pan_;
    dragged_ = false;
}

void FacsimileView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint moved = event->position().toPoint() - pressAt_;
    // More than 4 pixels of Manhattan distance turns the press into a drag; it stays a drag until
    // the next press.
    if (moved.manhattanLength() > 4)
        dragged_ = true;
    if (dragged_) {
        // The pan is recomputed from the press, not accumulated from move to move.
        pan_ = panAtPress_ + moved;
        update();
    }
}

void FacsimileView::mouseReleaseEvent(QMouseEvent* event) {
    // A release that ends a drag never counts as a click.
    if (event->button() != Qt::LeftButton || dragged_ || !hasImage())
        return;
    const QPointF folioPoint = folioToWidget().inverted().map(event->position());
    // The first zone in list order containing the point wins.
    for (const auto& [verse, zone] : std::as_const(zones_))
        if (QRectF(zone).contains(folioPoint)) {
            Q_EMIT verseClicked(verse);
            return;
        }
}

void FacsimileView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Refits only while the zoom still follows the widget's size.
    if (fitted_)
        fit(lastFit_);
}

} // namespace corvane
