#pragma once

#include <QString>

namespace corvane {

// The short message a user sees under a search field when FTS5 cannot read
// the query, made from SQLite's error text (which never reaches the user).
// Shared by the search of the verses and the search of the notes.
[[nodiscard]] QString QueryErrorMessage(const QString& sqliteError);

// The messages of a query refused for its size: more words than maxTerms,
// or prefixes* that stand for more than maxWords words together.
[[nodiscard]] QString QueryTooLargeMessage(int maxTerms);
[[nodiscard]] QString PrefixesTooWideMessage(qint64 maxWords);

} // namespace corvane
