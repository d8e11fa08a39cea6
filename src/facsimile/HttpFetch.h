#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <atomic>

namespace corvane {

// The bounds of one fetch.
struct FetchLimits {
    int timeoutMs = 30'000;             // without a byte received
    qint64 maximumBytes = 64LL << 20;   // of the body
    int maximumRedirects = 5;
};

// Fetches one address for the facsimiles, and nothing else: only http and
// https, only GET, a redirect followed only to http or https (at most a few),
// the body bounded in size and checked to be of the kind expected (JSON for
// manifests and image information, an image for pixels). The call returns
// when the answer is complete, failed, timed out or was cancelled: it runs
// its own event loop, so it belongs on a worker thread (or a command line).
class HttpFetch {
public:
    enum class Expect { Json, Image };

    using Limits = FetchLimits;

    [[nodiscard]] static bool isFetchable(const QUrl& url); // http or https with a host

    // cancel (may be null) is polled while waiting.
    [[nodiscard]] static bool get(const QUrl& url, Expect expect, QByteArray* body, QString* error,
                                  const std::atomic_bool* cancel = nullptr,
                                  const Limits& limits = Limits());
};

} // namespace corvane
