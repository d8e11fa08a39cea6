#pragma once

#include "apparatus/Apparatus.h"

namespace corvane {

// Where witnesses come and go along the range, from the laisses' lists of
// witnesses (their begins and ends already set): sets outOfOrder on them,
// and adds the notes to the verses: a witness that begins or ends, a lacuna
// (laisses the tables give it none of, inside its extent) from its first
// laisse to its last, and the verse after which it resumes. A witness's
// laisses out of order are those off one longest run of its own numbers
// that never goes down.
void MarkWitnessSpans(Apparatus& apparatus);

} // namespace corvane
