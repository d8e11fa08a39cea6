#pragma once

#include <QString>

namespace corvane {

// The short message a user sees under a search field when FTS5 cannot read
// the query, made from SQLite's error text (which never reaches the user).
// Shared by the search of the verses and the search of the notes.
[[nodiscard]] QString QueryErrorMessage(const QString& sqliteError);

} // namespace corvane
