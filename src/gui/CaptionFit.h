#pragma once

#include <QString>

class QWidget;

namespace corvane {

// A designed control keeps its designed size in every language, so a
// translated caption longer than the design's may not fit it. Such a caption
// is cut and ends with an ellipsis, and the control's tooltip carries the
// whole text: nothing is cut without a way to read it, and no caption runs
// over its neighbour. Labels that wrap are cut after their last whole word
// that fits their height; single-line labels, push buttons and tool buttons
// after the last character that fits their width.

// The room for a caption inside control: its text area's width (for a
// button, inside its frame, margins and menu arrow; for a check box, beside
// its indicator).
[[nodiscard]] int captionRoom(const QWidget* control);

// Whether text, shown in control as control shows its caption, fits it.
[[nodiscard]] bool captionFits(const QWidget* control, const QString& text);

// Cuts control's caption (a QLabel or a QAbstractButton) when it does not
// fit, and puts the whole caption in its tooltip. A caption that fits is left
// alone. Returns whether the caption was cut.
bool fitCaption(QWidget* control);

} // namespace corvane
