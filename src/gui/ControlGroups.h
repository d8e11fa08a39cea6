#pragma once

#include "gui/ListBox.h"

#include <QLabel>
#include <QPushButton>

namespace corvane {

// The window's indexed control groups. The members of a group share one kind
// and one handler in the window; the index is all that tells them apart, so
// each class adds nothing to its base but the index. A member's object name is
// the group's name followed by its index in parentheses, "ST(5)".

// Labels "ST": the three menu captions, the credits, the help texts and the
// font caption (indexes 0-3 and 5-7; there is no 4).
class ST : public QLabel {
    Q_OBJECT
public:
    ST(int index, const QString& text, QWidget* parent);
    [[nodiscard]] int index() const { return index_; }

private:
    int index_;
};

// Labels "MsST": the titles of the four correspondence lists.
class MsST : public QLabel {
    Q_OBJECT
public:
    MsST(int index, const QString& text, QWidget* parent);
    [[nodiscard]] int index() const { return index_; }

private:
    int index_;
};

// The four correspondence lists "CorrespondanceLB": list i shows table i.
class CorrespondanceLB : public ListBox {
    Q_OBJECT
public:
    CorrespondanceLB(int index, QWidget* parent);
    [[nodiscard]] int index() const { return index_; }

private:
    int index_;
};

// The buttons "PrevNextLaisse": 0 the previous laisse, 1 the next.
class PrevNextLaisse : public QPushButton {
    Q_OBJECT
public:
    PrevNextLaisse(int index, const QString& caption, QWidget* parent);
    [[nodiscard]] int index() const { return index_; }

private:
    int index_;
};

[[nodiscard]] QString memberName(const QString& group, int index);

} // namespace corvane
