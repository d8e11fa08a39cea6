#pragma once

#include <QIODevice>

namespace corvane {

// The program's standard input, which ends as soon as a termination signal
// asks the program to quit (QuitOnSignal): a command waiting for its next
// input line then returns, and the program quits normally, deleting the data
// it extracted. At its own end it ends as standard input does.
class SignalEndedInput : public QIODevice {
public:
    explicit SignalEndedInput(int fd = 0) : fd_(fd) {}

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int fd_;
};

} // namespace corvane
