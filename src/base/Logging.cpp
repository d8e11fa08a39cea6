/*
 * Defines the three logging categories; each shows info messages and above by default.
 */
#include "base/Logging.h"

Q_LOGGING_CATEGORY(lcArchive, "corvane.archive", QtInfoMsg)
Q_LOGGING_CATEGORY(lcData, "corvane.data", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "corvane.startup", QtInfoMsg)
