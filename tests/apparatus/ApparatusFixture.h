#pragma once

#include "support/WitnessFixture.h"

#include <QString>

namespace corvane::test {

// A small tradition whose apparatus is known by construction, below root/Data.
// Base P: laisse 1 (verses 1-4), 2 (5-7), 3 (8-9, reference 5).
//   T, laisse 1: verse 1 spelled otherwise (Rollant, cheualche), a verse of its
//     own after verse 2, "duc" for "roi" in verse 3; laisse 2: verses 6 and 7
//     in the other order; no laisse at P's laisse 3 (it ends).
//   O, laisse 1: lacks verse 4; no laisse at P's laisse 2 (a "0": a lacuna);
//     laisse 3: "bruiant" for "curant" in verse 9.
//   L: "0" at P's laisse 1, before its first laisse: it begins at P's laisse
//     2 (its laisse 1), lacks "un" in verse 6; its
//     laisse 2 at P's laisse 3 adds "mult" before "grant" in verse 8.
//   F: a fragment of the tables alone, at P's laisse 3.
//   C, V7, V4: in no table.
// Tables PTO (P, T, O) and PLF (P, L, F).
void writeApparatusDataSet(const QString& root);

// Base P, laisse 1, and T beside it, their verses full of the characters
// LaTeX, XML and HTML treat specially (and a control character), and a
// fragment of the table whose name is full of them too.
void writeSpecialsDataSet(const QString& root);

} // namespace corvane::test
