// Stub: replaced by the real window.
#include "ui/MainWindow.h"

namespace corvane {
MainWindow::MainWindow(ThisApp&, QWidget* parent) : QMainWindow(parent) { resize(1404, 1021); }
} // namespace corvane
