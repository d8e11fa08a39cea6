#pragma once

#include "text/TextSpan.h"

#include <QList>
#include <QString>

namespace corvane {

// Where a notes query matched a note's body, for the search panel to show
// the body around its first match with the words marked: the words of the
// body (case and diacritics folded, as the full-text index of the notes
// folds them) equal to a word of the query, or beginning with it where the
// query word ends in "*". The query's operators (AND, OR, NOT, NEAR), column
// names ("tags:") and punctuation are no words to find. Spans in the body's
// UTF-16 code units, in order; empty when only the tags matched.
[[nodiscard]] QList<TextSpan> NoteMatches(const QString& query, const QString& body);

} // namespace corvane
