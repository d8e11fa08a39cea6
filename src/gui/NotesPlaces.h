#pragma once

#include "notes/NoteTypes.h"

#include <QString>

namespace corvane {

struct LoadedData;

// Where the window opens a place of the notes: a witness, its own laisse and
// the verse to mark (0: none). A place of the reference numbering opens in
// the witness being read (or the first that has it).
struct OpenablePlace {
    QString witness;
    int laisse = 0;
    int verse = 0;
    [[nodiscard]] bool isValid() const { return !witness.isEmpty() && laisse > 0; }
};

[[nodiscard]] OpenablePlace OpenableFor(const LoadedData* data, const NotePlace& place,
                                        const QString& currentWitness);

} // namespace corvane
