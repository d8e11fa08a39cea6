#pragma once

#include <QString>

namespace corvane::test {

// A small invented data set for the synopsis, below root/Data:
//   P laisse 1 (reference 1): three verses;
//   T laisse 1 (reference 1): P's verses, one spelled otherwise, one reading
//     otherwise, and a verse of its own after the second;
//   O laisse 3 (reference 3): P's first and third verse, the second lacking;
//   V4 laisse 2 (reference 2): no Texte.txt;
//   L: an explicit "0" beside P's laisse 1 (a lacuna);
//   C, V7: in no table.
// Tables: PTL (P 1 = T 1, L none) and TOV4 (T 1 = O 3 = V4 2): O and V4 are
// reached from P only through T.
void writeSynopsisDataSet(const QString& root);

// A small invented data set in which one laisse of T stands for two places:
//   P laisses 5, 6, 7 (references 5, 6, 7), one verse each;
//   T laisse 1 stands for references 5 and 6 (two records in its ML.txt),
//     T laisse 2 for reference 7;
//   L, C, V7, V4, O: one laisse each, in no table.
// Table PT: P 005 = T 005, P 006 = T 006, P 007 = T 007.
void writeTwoPlaceDataSet(const QString& root);

} // namespace corvane::test
