/*
 * Defines the corvane.concordance category; its debug messages are off unless enabled.
 */
#include "concordance/ConcordanceLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcConcordance, "corvane.concordance", QtInfoMsg)

} // namespace corvane
