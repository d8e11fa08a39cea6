// Stub: replaced by the real command.
#include "cli/SessionCommand.h"

namespace corvane {
int SessionCommand::run(ThisApp&, QTextStream&, QTextStream&, QTextStream&) { return 0; }
} // namespace corvane
