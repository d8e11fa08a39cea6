#pragma once

#include <QLoggingCategory>

// One logging category per floor that reads outside input. Input that a floor
// skips or cannot use is logged here, never dropped in silence; enable with
// QT_LOGGING_RULES="corvane.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcArchive) // corvane.archive: entries of Data.zip
Q_DECLARE_LOGGING_CATEGORY(lcData)    // corvane.data: witness files and tables
Q_DECLARE_LOGGING_CATEGORY(lcStartup) // corvane.startup: folders, locks, settings
