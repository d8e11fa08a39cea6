#pragma once

// The check the notes import targets share: a hostile file is read as an
// import reads it; a refusal says why and keeps nothing, and what is read,
// written again in the same format, reads back to the same file.
#include "FuzzSupport.h"
#include "notes/NotesExchange.h"

#include <cstdlib>

namespace corvane::fuzz {

using NotesReader = bool (*)(const QByteArray&, NotesContent*, QString*);
using NotesWriter = QByteArray (*)(const NotesContent&);

inline int notesRoundTrip(const uint8_t* data, size_t size, NotesReader read, NotesWriter write) {
    NotesContent content;
    QString error;
    if (!read(bytes(data, size), &content, &error)) {
        if (error.isEmpty() || !content.notes.isEmpty() || !content.bookmarks.isEmpty() ||
            !content.lists.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = write(content);
    NotesContent again;
    if (!read(written, &again, &error) || write(again) != written)
        std::abort();
    // Every other format takes what was read.
    (void)NotesToJson(content);
    (void)NotesToCsv(content);
    (void)NotesToTei(content);
    return 0;
}

} // namespace corvane::fuzz
