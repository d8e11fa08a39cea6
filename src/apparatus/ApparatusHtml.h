#pragma once

#include "apparatus/Apparatus.h"
#include "apparatus/ApparatusNotes.h"

#include <QString>

namespace corvane {

// The apparatus as an HTML page for the screen: each laisse with its
// witnesses, its verses numbered as the base numbers them, the lemmas
// marked, then its notes, the orthographic tier apart.
[[nodiscard]] QString ApparatusToHtml(const Apparatus& apparatus);

// One note as HTML: "<b>12</b> roi] duc <span class="sigla">T</span>".
[[nodiscard]] QString ApparatusNoteHtml(const ApparatusEntry& entry, const ApparatusVerse& verse,
                                        ApparatusRequest::Style style);
[[nodiscard]] QString NotePartsToHtml(const NoteParts& parts);

} // namespace corvane
