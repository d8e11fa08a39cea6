#pragma once

#include <QLoggingCategory>

namespace corvane {

// Facsimile input that is skipped (a zones line, a canvas without a label, an
// annotation that targets no region) is reported here, never dropped silently.
Q_DECLARE_LOGGING_CATEGORY(lcFacsimile)

} // namespace corvane
