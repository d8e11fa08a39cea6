#pragma once

#include <QLoggingCategory>

namespace corvane {

// Input the map leaves out (entries that are not laisse numbers, rows that
// place nothing) is reported here rather than dropped silently.
Q_DECLARE_LOGGING_CATEGORY(lcMap)

} // namespace corvane
