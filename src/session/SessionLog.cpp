/*
 * Defines the corvane.session logging category, whose debug messages are off by default.
 */
#include "session/SessionLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcSession, "corvane.session", QtInfoMsg)

} // namespace corvane
