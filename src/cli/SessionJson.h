#pragma once

#include <QString>

namespace corvane {

class ReadingSession;

// The whole visible state of a reading session as one line of JSON, keys in
// a fixed order: status, witnessMenu, edition, mode, sigla, laisseNum, text
// (rows and selected), lists (title, rows, selected), clipboard, size.
[[nodiscard]] QString SessionStateJson(const ReadingSession& session);

} // namespace corvane
