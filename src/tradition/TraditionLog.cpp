/*
 * Defines lcTradition; by default its debug messages are off, and info and above are on.
 */
#include "tradition/TraditionLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcTradition, "corvane.tradition", QtInfoMsg)

} // namespace corvane
