#pragma once

#include <QLineEdit>

namespace corvane {

// The search field: the Return key (a carriage return or a line feed, from
// either Return key) runs the search and goes no further, so it is neither
// typed into the field nor taken by the window's default button; every other
// key is the field's.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr) : QLineEdit(parent) {}

    [[nodiscard]] static bool isReturnKey(const QKeyEvent* event);

Q_SIGNALS:
    void returnKeyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace corvane
