/*
 * Fits window geometry to a screen's free area, less the window system's frame, and shares widths
 * between a side panel and a window or among columns. fitWithin does the trimming and edge
 * clamping, and openingGeometry centres a window before handing it to fitWithin. placeSidePanel
 * and shareWidth are plain integer arithmetic, with no Qt state.
 */
#include "gui/ScreenFit.h"

#include <algorithm>
#include <numeric>

namespace corvane {

QRect fitWithin(QRect wanted, QRect available, QMargins frame) {
    const QRect room = available.marginsRemoved(frame);
    // With no room left inside the frame, there is nothing to fit into, so the geometry asked for
    // comes back untouched.
    if (room.isEmpty())
        return wanted;
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    // The size is already bounded by the room, so the upper bound of the clamp is never below the
    // lower one. The +1 is needed because QRect::right() is left + width - 1. Example: room
    // 0..1919, width 800, left 1500 gives an upper bound of 1920 - 800 = 1120, so the window moves
    // to 1120.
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
    // Example: spare 200, free 300, wanted 640, minimum 420 gives room 500, so the panel docks at
    // 500 wide and the window grows by 300.
    if (room < minimum)
        return {true, wanted, 0};
    const int width = std::min(wanted, room);
    return {false, width, std::max(0, width - spare)};
}

QList<int> shareWidth(const QList<int>& wanted, int available, int minimum) {
    const qsizetype count = wanted.size();
    QList<int> widths(count, 0);
    if (count == 0)
        return widths;
    QList<qsizetype> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return wanted.at(a) < wanted.at(b); });
    int left = available;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype column = order.at(i);
        // Columns are visited narrowest first. Each gets the lesser of its wish and an equal share
        // of what is left, with minimum as the floor. Example: wanted {100, 500, 500}, available
        // 900: 100, then 800/2 = 400, then 400/1 = 400.
        const int share = std::max(minimum, left / int(count - i));
        widths[column] = std::max(minimum, std::min(wanted.at(column), share));
        // The minimum can push left below zero, and then the loop below does not run.
        left -= widths.at(column);
    }
    // Room left over when every column has what it wants: shared out.
    for (qsizetype i = 0; left > 0 && i < count; ++i) {
        // This goes by column index, not by width order. Integer division leaves the remainder to
        // the later columns. Example: left 201 over 2 columns gives 100, then 101.
        const int extra = left / int(count - i);
        widths[i] += extra;
        left -= extra;
    }
    return widths;
}

} // namespace corvane
