/*
 * Defines the corvane.search logging category; messages below info level are off by default.
 */
#include "search/SearchLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcSearch, "corvane.search", QtInfoMsg)

} // namespace corvane
