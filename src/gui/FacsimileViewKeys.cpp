// The facsimile from the keyboard, with the map's keys (ViewKeys.h): zooming,
// panning, a marked line the arrow keys move and Return opens as a click
// would, and the page before or after.
#include "gui/FacsimileAccessible.h"
#include "gui/FacsimileView.h"

#include <QKeyEvent>
#include <algorithm>

namespace corvane {

ViewKeys FacsimileView::makeKeys() {
    ViewKeys keys;
    keys.zoomIn = [this] { zoomIn(); };
    keys.zoomOut = [this] { zoomOut(); };
    keys.whole = [this] { fit(Fit::Page); };
    // A tenth of the view per key, as on the map; the page moves the other way.
    keys.pan = [this](int dx, int dy) { panBy(QPointF(-dx * width() / 10.0, -dy * height() / 10.0)); };
    keys.panVertically = true;
    keys.move = [this](ViewKeys::Move where) { moveMark(where); };
    keys.open = [this] {
        if (!openZone(markedZone_))
            moveMark(ViewKeys::Move::First);
    };
    keys.page = [this](int step) { Q_EMIT pageStepRequested(step); };
    return keys;
}

// The lines in the order of the zones (the page's reading order): left and
// up go back, right and down forward.
void FacsimileView::moveMark(ViewKeys::Move where) {
    if (zones_.isEmpty())
        return;
    int zone = markedZone_;
    switch (where) {
    case ViewKeys::Move::First:
        zone = 0;
        break;
    case ViewKeys::Move::Last:
        zone = int(zones_.size()) - 1;
        break;
    case ViewKeys::Move::Left:
    case ViewKeys::Move::Up:
        zone = zone < 0 ? 0 : std::max(zone - 1, 0);
        break;
    case ViewKeys::Move::Right:
    case ViewKeys::Move::Down:
        zone = zone < 0 ? 0 : std::min(zone + 1, int(zones_.size()) - 1);
        break;
    }
    markZone(zone);
}

void FacsimileView::markZone(int zone) {
    if (zone < 0 || zone >= zones_.size())
        return;
    markedZone_ = zone;
    bringIntoView(zones_.at(zone).second);
    update();
    FacsimileAccessible::zoneFocused(this, zone);
}

bool FacsimileView::openZone(int zone) {
    if (zone < 0 || zone >= zones_.size())
        return false;
    Q_EMIT verseClicked(zones_.at(zone).first);
    return true;
}

QRect FacsimileView::zoneRect(int zone) const {
    if (!hasImage() || zone < 0 || zone >= zones_.size())
        return {};
    return folioToWidget().mapRect(QRectF(zones_.at(zone).second)).toAlignedRect() & rect();
}

bool FacsimileView::event(QEvent* event) {
    // Page Up and Page Down turn the page here rather than step the laisse.
    if (event->type() == QEvent::ShortcutOverride &&
        keys_.overridesShortcut(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void FacsimileView::keyPressEvent(QKeyEvent* event) {
    if (keys_.handle(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

// The first outlined line (the verse selected in the text) is where the
// keyboard starts.
void FacsimileView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (markedZone_ < 0 || markedZone_ >= zones_.size()) {
        markedZone_ = zones_.isEmpty() ? -1 : 0;
        for (int zone = 0; zone < zones_.size(); ++zone)
            if (highlighted_.contains(zones_.at(zone).first)) {
                markedZone_ = zone;
                break;
            }
    }
    update();
    FacsimileAccessible::zoneFocused(this, markedZone_);
}

void FacsimileView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace corvane
