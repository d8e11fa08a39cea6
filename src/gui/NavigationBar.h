#pragma once

#include <QToolBar>

class QAction;
class QLabel;

namespace corvane {

// The bar above the window's controls: Back and Forward through the places
// the reader looked up or opened from a list (Alt+Left, Alt+Right), and the
// line that says where the reader is. It stays in view at any window size,
// also while the controls below it scroll.
class NavigationBar : public QToolBar {
    Q_OBJECT

public:
    explicit NavigationBar(QWidget* parent = nullptr);

    [[nodiscard]] QAction* backAction() const { return back_; }
    [[nodiscard]] QAction* forwardAction() const { return forward_; }
    [[nodiscard]] QLabel* locationLine() const { return location_; }

    void setLocation(const QString& text);
    void setHistoryState(bool canGoBack, bool canGoForward);

private:
    QAction* back_;
    QAction* forward_;
    QLabel* location_;
};

} // namespace corvane
