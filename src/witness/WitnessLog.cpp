/*
 * Defines logging category corvane.witness, enabled from info level up.
 */
#include "witness/WitnessLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcWitness, "corvane.witness", QtInfoMsg)

} // namespace corvane
