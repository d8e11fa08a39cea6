/*
 * Defines the synopsis log category, which shows info and above by default.
 */
#include "synopsis/SynopsisLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcSynopsis, "corvane.synopsis", QtInfoMsg)

} // namespace corvane
