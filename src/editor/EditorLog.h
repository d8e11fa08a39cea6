#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.editor: the data set check and the packer.
Q_DECLARE_LOGGING_CATEGORY(lcEditor)

} // namespace corvane
