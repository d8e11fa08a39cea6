#pragma once

#include <QString>
#include <cerrno>

namespace corvane {

// The text of a system error number (errno), in the system's language: the
// one place where Corvane turns errno into words.
[[nodiscard]] QString SystemErrorText(int error);

// Runs a system call again while a signal interrupts it (-1 with EINTR), and
// returns its last result; errno then holds the call's own error.
template <typename Call> auto RetryOnInterrupt(Call call) {
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

// The C library's allocator (glibc) gives threads arenas of their own, up to
// eight a core, and keeps memory freed in them: a process that builds large
// structures on several threads then holds the freed memory of each.
// Limits the arenas to count; call before any thread starts.
void LimitAllocatorArenas(int count);

} // namespace corvane
