#include "gui/ScreenFit.h"

#include <algorithm>

namespace corvane {

QRect fitWithin(QRect wanted, QRect available, QMargins frame) {
    const QRect room = available.marginsRemoved(frame);
    if (room.isEmpty())
        return wanted;
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect openingGeometry(QSize wanted, QRect available, QMargins frame) {
    QRect centred(QPoint(0, 0), wanted);
    centred.moveCenter(available.marginsRemoved(frame).center());
    return fitWithin(centred, available, frame);
}

PanelPlace placeSidePanel(int spare, int free, int wanted, int minimum) {
    free = std::max(free, 0);
    if (spare < 0)
        return {false, wanted, std::min(wanted, free)};
    const int room = spare + free;
    if (room < minimum)
        return {true, wanted, 0};
    const int width = std::min(wanted, room);
    return {false, width, std::max(0, width - spare)};
}

} // namespace corvane
