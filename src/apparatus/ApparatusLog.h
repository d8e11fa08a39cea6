#pragma once

#include <QLoggingCategory>

namespace corvane {

// What the apparatus passes over (a neighbouring laisse that cannot be
// placed, a file that cannot be written) is reported here.
Q_DECLARE_LOGGING_CATEGORY(lcApparatus)

} // namespace corvane
