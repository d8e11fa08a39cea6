/*
 * Writes the tradition data sets used by the tests under a root directory: one witness file per
 * siglum through writeFixtureWitness, and one correspondence table through writeFile. The counts
 * set lays a fixed four-witness tradition end to end `copies` times, renumbering each copy. The
 * contaminated set generates 80 laisses per witness from a verse template whose wording follows
 * the witness's group.
 */
#include "TraditionFixture.h"

#include "support/DataFixture.h"

namespace corvane::test {

void writeCountsDataSet(const QString& root, int copies) {
    struct Witness {
        const char* siglum;
        // This is the stride for renumbering. Copy k shifts each own laisse number by k times this
        // count.
        int laisses; // own laisses of one copy
        QList<FixtureLaisse> copy;
    };
    // Each laisse is {own number, reference laisses it stands for, verses}. T's second laisse and
    // L's only laisse stand for references 2 and 3 together, and L has nothing at reference 1.
    const QList<Witness> witnesses{
        {"P", 3,
         {{1, {1},
           {"Rolant chevalche par la terre", "Li quens s'en vait a grant dolor",
            "Puis dist au roi: Sire, merci"}},
          {2, {2}, {"Carles li reis en ad ire", "Mult fu dolenz li emperere"}},
          {3, {3}, {"Li reis s'en torne en sa cite"}}}},
        {"T", 2,
         {{1, {1},
           {"ROLANT cheualche par la terre", "Li quens s'en vait a grant dolor",
            "Uns chevaliers i vint poignant", "Puis dist au duc: Sire, merci"}},
          {2, {2, 3},
           {"Carles li reis en ad ire", "Mult fu dolenz li emperere",
            "Li reis s'en torne en sa cite"}}}},
        {"L", 1,
         {{1, {2, 3},
           {"Carles li reis en ad grant ire", "Mult fu dolenz li emperere",
            "Li reis s'en torne en sa cite"}}}},
        {"O", 2,
         {{1, {2}, {"Carles li reis en ad ire", "Mult fu dolenz li emperere"}},
          {2, {1}, {"Rolant chevalche par la terre", "Puis dist au roi: Sire, merci"}}}},
    };
    // Each copy follows the one before, its laisses numbered on.
    constexpr int References = 3;
    for (const Witness& witness : witnesses) {
        QList<FixtureLaisse> laisses;
        for (int k = 0; k < copies; ++k)
            for (FixtureLaisse laisse : witness.copy) {
                // Example: with two copies, T's laisse 2 becomes own 4 in the second copy, and its
                // references {2, 3} become {5, 6}.
                laisse.own += k * witness.laisses;
                for (int& reference : laisse.references)
                    reference += k * References;
                laisses.append(laisse);
            }
        writeFixtureWitness(root, QString::fromLatin1(witness.siglum), laisses);
    }
    QByteArray table;
    for (int k = 0; k < copies; ++k) {
        const auto ref = [k](int n) {
            // Padded to three digits: reference 2 in copy k = 1 gives "005".
            return QByteArray::number(n + k * References).rightJustified(3, '0');
        };
        // The table has three rows per copy, one per reference. Every witness present gets the
        // same padded reference number. L is 0 in the first row and O in the third, marking the
        // place each one lacks.
        table += "P=" + ref(1) + "\tT=" + ref(1) + "\tL=0\tO=" + ref(1) + '\n';
        table += "P=" + ref(2) + "\tT=" + ref(2) + "\tL=" + ref(2) + "\tO=" + ref(2) + '\n';
        table += "P=" + ref(3) + "\tT=" + ref(3) + "\tL=" + ref(3) + "\tO=0\n";
    }
    writeFile(root, QStringLiteral("Data/Correspondances/PTLO.txt"), table);
}

namespace {

// A verse of laisse n, verse v, in one group's wording: the groups differ in
// one word of every verse; a witness's own slip (every fifth verse) keeps
// two witnesses of a group apart.
QByteArray groupVerse(int n, int v, char group, int slipEvery, int slipAt) {
    // Group A ends every verse with "par la terre" and any other group with "par le regne". So two
    // witnesses of different groups differ by one reading in every verse.
    QByteArray verse = "Li quens " + QByteArray::number(n) + " chevalche " +
                       QByteArray::number(v) + (group == 'A' ? " par la terre" : " par le regne");
    // With slipEvery 5 and the five plans' slipAt values 0 to 4, each verse gets " mult tost" in
    // exactly one witness. For example, laisse 1, verse 2: (3 + 2) % 5 = 0, so only P slips there.
    if ((n * 3 + v) % slipEvery == slipAt)
        verse += " mult tost";
    return verse;
}

} // namespace

void writeContaminatedDataSet(const QString& root) {
    constexpr int Laisses = 80;
    constexpr int Verses = 6;
    struct Plan {
        const char* siglum;
        char firstGroup;
        char laterGroup;
        int slipAt;
    };
    const Plan plans[] = {{"P", 'A', 'A', 0}, {"T", 'A', 'A', 1}, {"L", 'B', 'B', 2},
                          {"C", 'B', 'B', 3}, {"O", 'A', 'B', 4}};
    QByteArray table;
    // There is one row per reference laisse. Every witness is listed with the same number,
    // tab-separated, with no leading tab.
    for (int n = 1; n <= Laisses; ++n) {
        QByteArray row;
        for (const Plan& plan : plans)
            row += (row.isEmpty() ? "" : "\t") + QByteArray(plan.siglum) + '=' +
                   QByteArray::number(n).rightJustified(3, '0');
        table += row + '\n';
    }
    for (const Plan& plan : plans) {
        QList<FixtureLaisse> laisses;
        for (int n = 1; n <= Laisses; ++n) {
            // Each witness's own laisse n stands for reference n alone, so the witnesses differ
            // only in their verses.
            FixtureLaisse laisse{n, {n}, {}};
            // For P, T, L and C, both groups are the same. Only O changes group, from laisse 41
            // on.
            const char group = n <= 40 ? plan.firstGroup : plan.laterGroup;
            for (int v = 1; v <= Verses; ++v)
                laisse.verses.append(groupVerse(n, v, group, 5, plan.slipAt));
            laisses.append(laisse);
        }
        writeFixtureWitness(root, QString::fromLatin1(plan.siglum), laisses);
    }
    writeFile(root, QStringLiteral("Data/Correspondances/Groups.txt"), table);
}

} // namespace corvane::test
