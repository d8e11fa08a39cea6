#pragma once

#include <QByteArray>
#include <QList>
#include <utility>

namespace corvane::test {

// Puts environment variables back as they were when the guard goes, however
// the test ends (a failed QCOMPARE returns early).
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names)
            saved_.append({name, qgetenv(name)});
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value] : std::as_const(saved_)) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    QList<std::pair<const char*, QByteArray>> saved_;
};

} // namespace corvane::test
