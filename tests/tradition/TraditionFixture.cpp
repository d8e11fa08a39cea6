#include "TraditionFixture.h"

#include "support/DataFixture.h"

namespace corvane::test {

void writeCountsDataSet(const QString& root) {
    writeFixtureWitness(root, QStringLiteral("P"),
                        {{1, {1},
                          {"Rolant chevalche par la terre", "Li quens s'en vait a grant dolor",
                           "Puis dist au roi: Sire, merci"}},
                         {2, {2}, {"Carles li reis en ad ire", "Mult fu dolenz li emperere"}},
                         {3, {3}, {"Li reis s'en torne en sa cite"}}});
    writeFixtureWitness(root, QStringLiteral("T"),
                        {{1, {1},
                          {"ROLANT cheualche par la terre", "Li quens s'en vait a grant dolor",
                           "Uns chevaliers i vint poignant", "Puis dist au duc: Sire, merci"}},
                         {2, {2, 3},
                          {"Carles li reis en ad ire", "Mult fu dolenz li emperere",
                           "Li reis s'en torne en sa cite"}}});
    writeFixtureWitness(root, QStringLiteral("L"),
                        {{1, {2, 3},
                          {"Carles li reis en ad grant ire", "Mult fu dolenz li emperere",
                           "Li reis s'en torne en sa cite"}}});
    writeFixtureWitness(root, QStringLiteral("O"),
                        {{1, {2}, {"Carles li reis en ad ire", "Mult fu dolenz li emperere"}},
                         {2, {1},
                          {"Rolant chevalche par la terre", "Puis dist au roi: Sire, merci"}}});
    writeFile(root, QStringLiteral("Data/Correspondances/PTLO.txt"),
              "P=001\tT=001\tL=0\tO=001\n"
              "P=002\tT=002\tL=002\tO=002\n"
              "P=003\tT=003\tL=003\tO=0\n");
}

namespace {

// A verse of laisse n, verse v, in one group's wording: the groups differ in
// one word of every verse; a witness's own slip (every fifth verse) keeps
// two witnesses of a group apart.
QByteArray groupVerse(int n, int v, char group, int slipEvery, int slipAt) {
    QByteArray verse = "Li quens " + QByteArray::number(n) + " chevalche " +
                       QByteArray::number(v) + (group == 'A' ? " par la terre" : " par le regne");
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
            FixtureLaisse laisse{n, {n}, {}};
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
