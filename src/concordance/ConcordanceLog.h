#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.concordance: occurrences passed over by the concordance.
Q_DECLARE_LOGGING_CATEGORY(lcConcordance)

} // namespace corvane
