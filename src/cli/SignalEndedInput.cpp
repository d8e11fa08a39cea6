#include "cli/SignalEndedInput.h"

#include "base/QuitOnSignal.h"
#include "base/SystemCall.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace corvane {

qint64 SignalEndedInput::readData(char* data, qint64 maxSize) {
    pollfd watched[2] = {{fd_, POLLIN, 0}, {QuitOnSignal::wakeFd(), POLLIN, 0}};
    const nfds_t count = watched[1].fd < 0 ? 1 : 2;
    for (;;) {
        // The signal may have come before the wait, or its byte been taken by
        // an event loop: the flag tells either way.
        if (QuitOnSignal::received() != 0)
            return 0;
        if (::poll(watched, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (count == 2 && (watched[1].revents & POLLIN))
            continue; // the flag is set: the next round ends the input
        if (watched[0].revents != 0)
            return RetryOnInterrupt([&] { return ::read(fd_, data, std::size_t(maxSize)); });
    }
}

} // namespace corvane
