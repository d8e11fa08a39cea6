#pragma once

#include <QLoggingCategory>

namespace corvane {

// The reading session's log: input it passes over (a history line that is
// not a place) is noted here rather than dropped silently.
Q_DECLARE_LOGGING_CATEGORY(lcSession)

} // namespace corvane
