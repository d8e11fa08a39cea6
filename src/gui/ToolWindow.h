#pragma once

#include <QSize>
#include <QWidget>
#include <initializer_list>

class QAction;

namespace corvane {

// A window the main window opens beside itself (the map, the synoptic view).
// It opens at the size it asks for where the free area of the main window's
// screen has room for it, centred on that area, and smaller where it has
// not; Escape and Ctrl+W close it; and the main window's shortcuts that it
// is given work while it is active, acting on the main window as they would
// there.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    explicit ToolWindow(QWidget* parent = nullptr);

    // Adds the actions' shortcuts to this window (the actions stay the main
    // window's: they act as their menu items do).
    void shareShortcuts(const QList<QAction*>& actions);
    // Closes the window (Escape, Ctrl+W).
    [[nodiscard]] QAction* closeAction() const { return close_; }

protected:
    // The size the window opens at when its screen has room for it.
    void setWantedSize(QSize size) { wanted_ = size; }
    void showEvent(QShowEvent* event) override;

private:
    void placeOnScreen();

    QAction* close_;
    QSize wanted_;
    bool placed_ = false;
};

// Tab moves through the widgets in this order.
void setTabChain(std::initializer_list<QWidget*> widgets);

} // namespace corvane
