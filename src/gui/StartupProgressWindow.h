#pragma once

#include "startup/StartupProgress.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace corvane {

// The small window that tells what start-up is doing and how far it has come,
// shown only once start-up has taken longer than a short delay, so a quick
// start shows nothing but the main window. Its Stop button, like closing it,
// asks start-up to stop; the program then ends and leaves no extracted data.
// Its bar shows the whole of start-up, not the step the label names.
class StartupProgressWindow : public QWidget {
    Q_OBJECT

public:
    // Milliseconds since start-up began; the window's own timer when empty
    // (tests pass a clock they drive).
    using Clock = std::function<qint64()>;
    static constexpr int DefaultDelayMs = 500;

    explicit StartupProgressWindow(int delayMs = DefaultDelayMs, Clock clock = {},
                                   QWidget* parent = nullptr);

    // Shows the progress; shows the window too once the delay has passed.
    void report(const StartupProgress& progress);
    // Shows the window if the delay has passed (a timer calls it at the delay,
    // for a step that reports nothing for long).
    void showIfDue();
    // While start-up shows a message, the window steps aside (hidden, and
    // not shown when its delay passes), so it never covers the message.
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const { return paused_; }

    [[nodiscard]] QLabel* label() const { return label_; }
    [[nodiscard]] QProgressBar* bar() const { return bar_; }
    [[nodiscard]] QPushButton* stopButton() const { return stop_; }

Q_SIGNALS:
    void stopRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    [[nodiscard]] qint64 elapsed() const;

    const int delayMs_;
    Clock clock_;
    QElapsedTimer timer_;
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* stop_ = nullptr;
    StartupTotal total_;
    bool paused_ = false;
    bool hiddenForMessage_ = false;
};

} // namespace corvane
