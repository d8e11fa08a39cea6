#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.archive: entries of Data.zip skipped or refused, folders that cannot be removed.
Q_DECLARE_LOGGING_CATEGORY(lcArchive)

} // namespace corvane
