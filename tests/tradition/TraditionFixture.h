#pragma once

#include "support/WitnessFixture.h"

#include <QString>

namespace corvane::test {

// A small tradition over reference laisses 1 to 3, every agreement known:
//   P: 1 (ref 1) three verses; 2 (ref 2) two verses; 3 (ref 3) one verse.
//   T: 1 (ref 1) P's verses, the first spelled otherwise, the third reading
//      otherwise, a verse of its own after the second; 2 (refs 2 and 3)
//      P's verses of both, alike.
//   L: a lacuna at ref 1 (an explicit 0 in the table); 1 (refs 2 and 3)
//      T's laisse 2 with one word more in its first verse.
//   O: its laisses transposed: 1 (ref 2) P's laisse 2 alike; 2 (ref 1)
//      P's first and third verse, the second lacking.
// copies: that tradition so many times over, one copy after the other along
// the reference numbering (the second copy's reference laisses 4 to 6...).
void writeCountsDataSet(const QString& root, int copies = 1);

// A contaminated tradition of 80 reference laisses, one table row each: P
// and T read group A's verses, L and C group B's, and O follows group A for
// laisses 1 to 40 and group B from 41 on.
void writeContaminatedDataSet(const QString& root);

} // namespace corvane::test
