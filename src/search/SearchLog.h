#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.search: verses passed over by the search index.
Q_DECLARE_LOGGING_CATEGORY(lcSearch)

} // namespace corvane
