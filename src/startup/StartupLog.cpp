/*
 * Defines the startup logging category, showing info messages and above by default.
 */
#include "startup/StartupLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcStartup, "corvane.startup", QtInfoMsg)

} // namespace corvane
