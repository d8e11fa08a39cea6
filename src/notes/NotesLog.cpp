#include "notes/NotesLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcNotes, "corvane.notes", QtInfoMsg)

} // namespace corvane
