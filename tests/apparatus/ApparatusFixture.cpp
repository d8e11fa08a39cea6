/*
 * Writes the witness folders and correspondence tables that the apparatus tests load below
 * root/Data. Each writeFixtureWitness entry gives a laisse as the witness's own number, its
 * reference-edition laisse in braces, and its verses. writeFile writes a table in which each
 * tab-separated row gives, for every witness it names, a laisse in three-digit reference
 * numbering. The expected entries in tst_apparatus.cpp and tst_apparatuswriters.cpp follow
 * directly from these texts and rows, so changing a verse or a row changes what those tests must
 * expect.
 */
#include "ApparatusFixture.h"

#include "support/DataFixture.h"

namespace corvane::test {

void writeApparatusDataSet(const QString& root) {
    writeFixtureWitness(root, QStringLiteral("P"),
                        {{1, {1},
                          {"Rolant chevalche par la terre", "Li quens s'en vait a grant dolor",
                           "Puis dist au roi: Sire, merci", "Franceis s'en tornent vers Espaigne"}},
                         {2, {2},
                          {"Li reis Marsilies fut en Sarraguce",
                           "Alez en est en un vergier suz l'ombre",
                           "Sur un perrun de marbre bloi se culchet"}},
                         {3, {5},
                          {"Halt sunt li pui e tenebrus e grant",
                           "Li val parfunt e les ewes curant"}}});
    // T's laisse 2 lists verse 7 of P before verse 6, and its laisse 1 has five verses against P's
    // four.
    writeFixtureWitness(root, QStringLiteral("T"),
                        {{1, {1},
                          {"Rollant cheualche par la terre", "Li quens s'en vait a grant dolor",
                           "Uns chevaliers i vint poignant", "Puis dist au duc: Sire, merci",
                           "Franceis s'en tornent vers Espaigne"}},
                         {2, {2},
                          {"Li reis Marsilies fut en Sarraguce",
                           "Sur un perrun de marbre bloi se culchet",
                           "Alez en est en un vergier suz l'ombre"}}});
    writeFixtureWitness(root, QStringLiteral("O"),
                        {{1, {1},
                          {"Rolant chevalche par la terre", "Li quens s'en vait a grant dolor",
                           "Puis dist au roi: Sire, merci"}},
                         {3, {5},
                          {"Halt sunt li pui e tenebrus e grant",
                           "Li val parfunt e les ewes bruiant"}}});
    // L has no laisse with reference 1: its own laisse 1 stands at reference 2 and its laisse 2 at
    // reference 5.
    writeFixtureWitness(root, QStringLiteral("L"),
                        {{1, {2},
                          {"Li reis Marsilies fut en Sarraguce",
                           "Alez en est en vergier suz l'ombre",
                           "Sur un perrun de marbre bloi se culchet"}},
                         {2, {5},
                          {"Halt sunt li pui e tenebrus e mult grant",
                           "Li val parfunt e les ewes curant"}}});
    // These sigla get a one-verse folder but no column in either table, so they are loaded yet
    // stand in no row.
    for (const char* siglum : {"C", "V7", "V4"})
        writeFixtureWitness(root, QString::fromLatin1(siglum), {{1, {1}, {"Verse of no table"}}});
    // P's third laisse stands under 005, its reference number. T has no cell in that row, so it
    // ends at P's laisse 2, and O's 0 in the second row is its lacuna.
    writeFile(root, QStringLiteral("Data/Correspondances/PTO.txt"),
              "P=001\tT=001\tO=001\nP=002\tT=002\tO=0\nP=005\tO=005\n");
    // F has no folder; it exists only as a column of this table, so it appears with no text. L=0
    // in the first row comes before L's first laisse.
    writeFile(root, QStringLiteral("Data/Correspondances/PLF.txt"),
              "P=001\tL=0\nP=002\tL=002\nP=005\tL=005\tF=005\n");
}

void writeSpecialsDataSet(const QString& root) {
    // The \x07 byte puts a control character into the verse; the LaTeX writer is expected to turn
    // it into a space.
    writeFixtureWitness(root, QStringLiteral("P"),
                        {{1, {1},
                          {"Li & cuens a 10% de #sa part_e {dist} ~tost ^ $ <b> \"x\" 'y'",
                           "Puis vint [li] \x07reis"}}});
    // T differs from P at 10/20, <b>/<i> and the words added after [li], so specials fall inside
    // lemmas and readings as well as in the plain text.
    writeFixtureWitness(root, QStringLiteral("T"),
                        {{1, {1},
                          {"Li & quens a 20% de #sa part_e {dist} ~tost ^ $ <i> \"x\" 'y'",
                           "Puis vint [li] dux & <bons> reis"}}});
    // Every other siglum gets a one-verse folder, and none of them is a column of table PT.
    for (const char* siglum : {"L", "C", "V7", "V4", "O"})
        writeFixtureWitness(root, QString::fromLatin1(siglum), {{1, {1}, {"Verse of no table"}}});
    // A fragment whose name is no XML name and holds specials itself.
    writeFile(root, QStringLiteral("Data/Correspondances/PT.txt"),
              "P=001\tT=001\t9a&b<c_{d}=001\n");
}

} // namespace corvane::test
