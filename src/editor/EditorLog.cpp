/*
 * Defines the editor log category; debug output is off by default.
 */
#include "editor/EditorLog.h"

namespace corvane {

Q_LOGGING_CATEGORY(lcEditor, "corvane.editor", QtInfoMsg)

} // namespace corvane
