#pragma once

#include <QObject>

namespace corvane {

// For timing start-up from outside the program: with the environment variable
// CORVANE_QUIT_AFTER_FIRST_PAINT set, the window's first paint prints
// "first-paint <nanoseconds since the epoch>" (the real-time clock, which a
// shell can read before starting the program) and quits. With
// CORVANE_ANNOUNCE_FIRST_PAINT set instead, it prints the line and the
// program goes on: a driver from outside then knows that the window is up,
// and later moments are announced the same way (announce()). With
// CORVANE_REPORT_STALLS_MS=N set as well, every time the window's thread was
// kept from its events for N milliseconds or more prints "stall <ms> <ns>".
class FirstPaintProbe : public QObject {
    Q_OBJECT

public:
    // Watches window when the variable is set; does nothing otherwise.
    static void attachIfAsked(QWidget* window);
    // Prints "<what> <nanoseconds since the epoch>" when the first paint is
    // announced (e.g. "search-ready": the search panel answers queries).
    static void announce(const char* what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintProbe(bool quit, QObject* parent) : QObject(parent), quit_(quit) {}
    bool quit_;
};

} // namespace corvane
