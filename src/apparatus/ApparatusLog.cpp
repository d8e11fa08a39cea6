/*
 * Defines the apparatus logging category, which shows messages from info level up by default.
 */
#include "apparatus/ApparatusLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcApparatus, "corvane.apparatus", QtInfoMsg)

} // namespace corvane
