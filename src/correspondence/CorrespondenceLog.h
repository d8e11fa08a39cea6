#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.correspondence: tables that cannot be read whole, cells ignored, answers too
// large to build.
Q_DECLARE_LOGGING_CATEGORY(lcCorrespondence)

} // namespace corvane
