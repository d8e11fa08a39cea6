#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.base: what the base floor cannot do for its callers (the pipe that turns termination
// signals into a normal quit).
Q_DECLARE_LOGGING_CATEGORY(lcBase)

} // namespace corvane
