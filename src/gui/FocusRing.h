#pragma once

#include <QObject>

class QWidget;

namespace corvane {

// Shows the keyboard focus where the style does not: the default button (OK)
// looks the same with the focus as without it, and a list without rows has no
// current row to mark. Installed on a control, it draws a ring in the
// palette's highlight colour over the control (over a list's viewport) once
// the control has painted itself, for as long as the control has the focus.
class FocusRing : public QObject {
    Q_OBJECT

public:
    // surface: where the control paints (its viewport for a list), or the control.
    static void install(QWidget* control, QWidget* surface = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusRing(QWidget* control, QWidget* surface);

    QWidget* control_;
    QWidget* surface_;
    bool painting_ = false;
};

} // namespace corvane
