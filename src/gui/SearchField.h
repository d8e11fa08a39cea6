#pragma once

#include <QLineEdit>

namespace corvane {

// The search field: the Return key (a carriage return or a line feed, from
// either Return key) runs the search and goes no further, so it is neither
// typed into the field nor passed on to the window; every other key is the
// field's. Return presses OK here and on the OK button only: in any other
// control it is that control's, or nobody's.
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
