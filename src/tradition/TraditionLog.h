#pragma once

#include <QLoggingCategory>

namespace corvane {

// Places the measure of the tradition passes over (a reference laisse whose
// synopsis cannot be built) are reported here.
Q_DECLARE_LOGGING_CATEGORY(lcTradition)

} // namespace corvane
