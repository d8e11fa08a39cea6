/*
 * Defines lcBase as "corvane.base", enabled from info messages up.
 */
#include "base/BaseLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcBase, "corvane.base", QtInfoMsg)

} // namespace corvane
