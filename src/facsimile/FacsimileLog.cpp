/*
 * Defines the logging category corvane.facsimile used by the facsimile code.
 */
#include "facsimile/FacsimileLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcFacsimile, "corvane.facsimile")

} // namespace corvane
