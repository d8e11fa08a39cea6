#pragma once

#include <QLoggingCategory>

namespace corvane {

// Input the synopsis passes over (a text line with too few fields, a
// reference laisse a witness does not number) is reported here.
Q_DECLARE_LOGGING_CATEGORY(lcSynopsis)

} // namespace corvane
