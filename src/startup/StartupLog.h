#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.startup: folders, locks, the run folder and quitting on signals.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

} // namespace corvane
