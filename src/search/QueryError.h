#pragma once

#include <QString>

namespace corvane {

// The short message a user sees under the search field when FTS5 cannot read
// the query, made from SQLite's error text (which never reaches the user).
[[nodiscard]] QString QueryErrorMessage(const QString& sqliteError);

} // namespace corvane
