#pragma once

#include <QLoggingCategory>

namespace corvane {

// corvane.notes: the notes database and the files imported into it.
Q_DECLARE_LOGGING_CATEGORY(lcNotes)

} // namespace corvane
