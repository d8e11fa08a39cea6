#include "gui/StartupProgressWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace corvane {

StartupProgressWindow::StartupProgressWindow(int delayMs, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Dialog), delayMs_(delayMs), clock_(std::move(clock)) {
    setObjectName(QStringLiteral("StartupProgress"));
    setWindowTitle(tr("Corvane is starting"));
    timer_.start();

    auto* column = new QVBoxLayout(this);
    label_ = new QLabel(tr("Starting…"), this);
    label_->setMinimumWidth(360);
    column->addWidget(label_);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 0); // busy until the first report
    column->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    stop_ = new QPushButton(tr("Stop"), this);
    row->addWidget(stop_);
    column->addLayout(row);
    connect(stop_, &QPushButton::clicked, this, &StartupProgressWindow::stopRequested);

    QTimer::singleShot(delayMs_, this, &StartupProgressWindow::showIfDue);
}

qint64 StartupProgressWindow::elapsed() const {
    return clock_ ? clock_() : timer_.elapsed();
}

void StartupProgressWindow::report(const StartupProgress& progress) {
    label_->setText(describeStartupProgress(progress));
    const int whole = total_.add(progress);
    // Busy, not empty, until something measurable has been done.
    if (whole > 0 || progress.total > 0) {
        bar_->setRange(0, StartupTotal::Range);
        bar_->setValue(whole);
    }
    showIfDue();
}

void StartupProgressWindow::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        hiddenForMessage_ = isVisible();
        hide();
    } else if (std::exchange(hiddenForMessage_, false)) {
        show();
    }
}

void StartupProgressWindow::showIfDue() {
    if (paused_ || !isHidden() || elapsed() < delayMs_)
        return;
    // No main window exists yet to stand over: the middle of the screen is
    // where the user looks for the program just started.
    adjustSize();
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
    show();
}

void StartupProgressWindow::closeEvent(QCloseEvent* event) {
    // The window goes with start-up, not before it.
    event->ignore();
    Q_EMIT stopRequested();
}

} // namespace corvane
