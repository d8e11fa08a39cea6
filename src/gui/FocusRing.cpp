/*
 * Draws a two-pixel, highlight-coloured rectangle over a control's painting surface while the
 * control has the focus. install() parents the ring to the control and filters both the control
 * and, when it differs, the surface. Focus changes on the control repaint the surface. A paint on
 * the surface is re-sent with painting_ set, so the control draws first; the ring then draws over
 * it and the event is reported handled.
 */
#include "gui/FocusRing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace corvane {

FocusRing::FocusRing(QWidget* control, QWidget* surface)
    : QObject(control), control_(control), surface_(surface) {}

void FocusRing::install(QWidget* control, QWidget* surface) {
    auto* ring = new FocusRing(control, surface ? surface : control);
    control->installEventFilter(ring);
    if (ring->surface_ != control)
        ring->surface_->installEventFilter(ring);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_ && (event->type() == QEvent::FocusIn ||
                                event->type() == QEvent::FocusOut))
        surface_->update();
    if (watched != surface_ || event->type() != QEvent::Paint || painting_ ||
        !control_->hasFocus())
        return false;
    // The control paints first, then the ring goes over it.
    painting_ = true;
    // painting_ lets this re-sent event through the filter instead of coming back here without
    // end.
    QCoreApplication::sendEvent(surface_, event);
    painting_ = false;
    QPainter painter(surface_);
    painter.setPen(QPen(surface_->palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(surface_->rect()).adjusted(1, 1, -1, -1));
    return true;
}

} // namespace corvane
