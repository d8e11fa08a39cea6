#pragma once

#include "notes/NoteTypes.h"

#include <QString>
#include <optional>

namespace corvane {

struct LoadedData;

// The text a note was written on, kept only as a hash: the data set is not
// the scholar's to copy, and the hash is enough to tell, after the data set
// was updated, that the verses under a note read differently now.
//
// The hash is SHA-256 (hex) of the verses' texts as Texte.txt has them,
// markings included, one per line, in verse order; a laisse's note hashes
// every verse of the laisse. A place of the reference numbering has no hash:
// it stands for a different text in every witness.

// The hash of the text at the place, or nullopt when the data set does not
// have it (no such witness, verse or laisse, or no text).
[[nodiscard]] std::optional<QString> PlaceTextHash(const LoadedData& data,
                                                   const NotePlace& place);

enum class NoteTextState {
    Current, // the verses read as they did when the note was written
    Earlier, // written on an earlier text of these verses
    Unknown, // no hash kept, or the verses are not in the data set
};

[[nodiscard]] NoteTextState CheckNoteText(const LoadedData& data, const Note& note);

// The words a view shows beside a note written on an earlier text.
[[nodiscard]] QString EarlierTextWarning();

} // namespace corvane
