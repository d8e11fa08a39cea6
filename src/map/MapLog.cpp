/*
 * Defines the map's logging category, with info messages and above shown by default.
 */
#include "map/MapLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcMap, "corvane.map", QtInfoMsg)

} // namespace corvane
