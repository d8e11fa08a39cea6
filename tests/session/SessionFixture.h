#pragma once

#include <QString>

namespace corvane::test {

// Writes below root a data set ("Data/Manuscripts", "Data/Correspondances")
// made to exercise the reading session. Laisse k of a generated witness holds
// verses 2k-1 and 2k on two consecutive lines of its Texte.txt ("1r", k, verse,
// "<siglum> verse <verse>").
//
// P: laisses 1-12 and 1204 in its own numbering, which is also the reference
//    numbering for 1-5, 7, 12 and 1204 (ML.txt has no 6 and no 8); verse v is
//    reference verse v. Laisse 20 holds odd lines: "20r TAB 20 TAB 39" (three
//    fields), "20r" (one field), "20v TAB 20 TAB 40 TAB Last TAB extra".
// T: laisses 1, 2, 3 and 5; reference 3 is own 3, reference 4 is own 5.
// L: laisses 1-12; reference 1, 2 are own 1, 2; reference k+7 is own k for
//    k = 3..12; reference verse v+100 is own verse v. Laisse 13 names lines
//    "9,8,9" (out of order, twice) and laisse 14 only line 999.
// C: laisses 12 and 14, reference numbering the same. V4: laisse 1.
// V7: index files only. O: index files for laisse 1 but no Texte.txt.
//
// Five tables, loaded in this order:
//  PTL          the worked example: P 003 gives P 003,003 / T 003,004 / L 002,002,
//               plus rows P 007 and P 1204 with T;
//  Q_Fragments  P 005 with the fragments lv 001 and F 002;
//  R_Pairs      P 012 with C 012 and C 014 on two rows;
//  S_Others     columns T and L only: T 001 with L 001, T 002 with L 010;
//  T_Extra      P 003 with T 003 (never shown: the window has four lists).
void writeReadingDataSet(const QString& root);

} // namespace corvane::test
