/*
 * Writes the two invented data sets that the synopsis tests load into a directory tree below root.
 * Each witness is written through writeFixtureWitness, and each correspondence table is written as
 * a text file under Data/Correspondances. The verse texts are chosen so that folding and word
 * comparison meet known orthographic and substantive differences. A test calls one of these on an
 * empty directory and then loads its Data folder.
 */
#include "SynopsisFixture.h"

#include "support/DataFixture.h"
#include "support/WitnessFixture.h"

#include <QByteArray>
#include <QStringList>

namespace corvane::test {

namespace {

// One witness whose only laisse holds the verses given.
void writeWitness(const QString& root, const QString& siglum, int laisse, int reference,
                  const QList<QByteArray>& verses, WitnessText withText = WitnessText::Written) {
    // Wraps the verses in a list of one laisse, whose list of references holds only the reference
    // given.
    writeFixtureWitness(root, siglum, {{laisse, {reference}, verses}}, withText);
}

} // namespace

void writeTwoPlaceDataSet(const QString& root) {
    // P's laisses 5, 6 and 7 each stand for the reference of the same number. T puts the first two
    // into its single laisse 1, so one laisse carries two references.
    writeFixtureWitness(root, QStringLiteral("P"),
                        {{5, {5}, {"Rolant chevalche par la terre"}},
                         {6, {6}, {"Li quens s'en vait a grant dolor"}},
                         {7, {7}, {"Puis dist au roi: Sire, merci"}}});
    writeFixtureWitness(
        root, QStringLiteral("T"),
        {{1, {5, 6}, {"Rolant cheualche par la terre", "Li quens s'en vait a dolor"}},
         {2, {7}, {"Puis dist au duc: Sire, merci"}}});
    // Every other siglum gets a laisse 1 with a verse naming it. Each column then has a witness to
    // load, though no table mentions it.
    for (const QString& siglum : {QStringLiteral("L"), QStringLiteral("C"), QStringLiteral("V7"),
                                  QStringLiteral("V4"), QStringLiteral("O")})
        writeFixtureWitness(root, siglum, {{1, {1}, {"Verse of " + siglum.toUtf8()}}});
    // A table row is one line of "siglum=number" cells joined by tabs. The numbers are written
    // with three digits.
    writeFile(root, QStringLiteral("Data/Correspondances/PT.txt"),
              "P=005\tT=005\nP=006\tT=006\nP=007\tT=007\n");
}

void writeSynopsisDataSet(const QString& root) {
    writeWitness(root, QStringLiteral("P"), 1, 1,
                 {"Rolant chevalche par la terre", "Li quens s'en vait a grant dolor",
                  "Puis dist au roi: Sire, merci"});
    writeWitness(root, QStringLiteral("T"), 1, 1,
                 {"ROLANT cheualche par la terre", "Li quens s'en vait a grant dolor",
                  "Uns chevaliers i vint poignant", "Puis dist au duc: Sire, merci"});
    writeWitness(root, QStringLiteral("O"), 3, 3,
                 {"Rollant chevalche par la terre", "Puis dist au roi: Sire, merci"});
    // WitnessText::Missing leaves V4 without its text, which gives the "no text file" state the
    // synopsis tests expect.
    writeWitness(root, QStringLiteral("V4"), 2, 2, {"Verse of V4"}, WitnessText::Missing);
    writeWitness(root, QStringLiteral("L"), 1, 1, {"Verse of L"});
    writeWitness(root, QStringLiteral("C"), 1, 1, {"Verse of C"});
    writeWitness(root, QStringLiteral("V7"), 1, 1, {"Verse of V7"});
    // L=0 records L as lacking at the place where P 1 and T 1 stand.
    writeFile(root, QStringLiteral("Data/Correspondances/PTL.txt"), "P=001\tT=001\tL=0\n");
    // O and V4 share a row only with T, so from P they lie two tables away.
    writeFile(root, QStringLiteral("Data/Correspondances/TOV4.txt"), "T=001\tO=003\tV4=002\n");
}

} // namespace corvane::test
