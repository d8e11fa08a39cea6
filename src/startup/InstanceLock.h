#pragma once

#include <QString>

namespace corvane {

// Lets several running instances share one working folder. Every running
// instance holds a shared lock on ".instances.lock"; start-up and quit are
// serialised by an exclusive lock on ".setup.lock". So a starting instance
// knows whether another one still reads the extracted data (and then does not
// rewrite it), and only the last instance to quit deletes it. The locks are
// the system's advisory file locks, released by the system if a process dies.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Waits until no other instance is starting or quitting, then registers
    // this one as running. Returns false with *errorString set when the lock
    // files cannot be created in folder.
    [[nodiscard]] bool beginStartup(const QString& folder, QString* errorString);

    // Whether another instance was running when beginStartup returned.
    [[nodiscard]] bool othersRunning() const { return othersRunning_; }

    // Lets other instances start or quit again.
    void endStartup();

    // Waits until no other instance is starting or quitting; returns whether
    // this is the last running instance. Call release() afterwards.
    [[nodiscard]] bool beginQuit();

    void release();

private:
    int setupFd_ = -1;
    int instancesFd_ = -1;
    bool othersRunning_ = false;
};

} // namespace corvane
