/*
 * Defines the correspondence log category; debug output is off by default.
 */
#include "correspondence/CorrespondenceLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcCorrespondence, "corvane.correspondence", QtInfoMsg)

} // namespace corvane
