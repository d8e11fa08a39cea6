#pragma once

// Stub: replaced by the real window.
#include <QMainWindow>

namespace corvane {
class ThisApp;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ThisApp& app, QWidget* parent = nullptr);
};
} // namespace corvane
