#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.witness: witness files and index lines skipped, texts read again from the top.
Q_DECLARE_LOGGING_CATEGORY(lcWitness)

} // namespace corvane
