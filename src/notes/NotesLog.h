#pragma once

#include <QLoggingCategory>

// corvane.notes: the notes database and the files imported into it.
Q_DECLARE_LOGGING_CATEGORY(lcNotes)
