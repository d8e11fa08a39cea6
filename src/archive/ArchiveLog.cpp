/*
 * Defines the corvane.archive category; info messages and above show by default.
 */
#include "archive/ArchiveLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcArchive, "corvane.archive", QtInfoMsg)

} // namespace corvane
