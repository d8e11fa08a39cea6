#include "SynopsisFixture.h"

#include "support/DataFixture.h"

#include <QByteArray>
#include <QStringList>

namespace corvane::test {

namespace {

// One witness whose only laisse holds the verses given (numbered from 1).
void writeWitness(const QString& root, const QString& siglum, int laisse, int reference,
                  const QList<QByteArray>& verses, bool withText = true) {
    const QString folder = QStringLiteral("Data/Manuscripts/") + siglum + u'/';
    QByteArray text;
    QByteArray positions;
    QByteArray verseLaisse;
    for (qsizetype i = 0; i < verses.size(); ++i) {
        const QByteArray verse = QByteArray::number(i + 1);
        text += "1r\t" + QByteArray::number(laisse) + '\t' + verse + '\t' + verses.at(i) + '\n';
        positions += (i ? "," : "") + verse;
        verseLaisse += verse + '\t' + QByteArray::number(laisse) + '\n';
    }
    if (withText)
        writeFile(root, folder + QStringLiteral("Texte.txt"), text);
    writeFile(root, folder + QStringLiteral("LV.txt"),
              QByteArray::number(laisse) + '\t' + positions + '\n');
    writeFile(root, folder + QStringLiteral("VL.txt"), verseLaisse);
    writeFile(root, folder + QStringLiteral("MV.txt"), "");
    writeFile(root, folder + QStringLiteral("ML.txt"),
              QByteArray::number(laisse) + '\t' + QByteArray::number(reference) + '\n');
}

// One witness of several laisses: each own laisse with its references (ML.txt
// records in that order) and its verses, numbered on through the witness.
struct OwnLaisse {
    int laisse;
    QList<int> references;
    QList<QByteArray> verses;
};

void writeLaisses(const QString& root, const QString& siglum, const QList<OwnLaisse>& laisses) {
    const QString folder = QStringLiteral("Data/Manuscripts/") + siglum + u'/';
    QByteArray text, positions, verseLaisse, laisseReference;
    int verse = 0;
    for (const OwnLaisse& own : laisses) {
        const QByteArray number = QByteArray::number(own.laisse);
        QByteArray lines;
        for (const QByteArray& words : own.verses) {
            ++verse;
            text += "1r\t" + number + '\t' + QByteArray::number(verse) + '\t' + words + '\n';
            lines += (lines.isEmpty() ? "" : ",") + QByteArray::number(verse);
            verseLaisse += QByteArray::number(verse) + '\t' + number + '\n';
        }
        positions += number + '\t' + lines + '\n';
        for (const int reference : own.references)
            laisseReference += number + '\t' + QByteArray::number(reference) + '\n';
    }
    writeFile(root, folder + QStringLiteral("Texte.txt"), text);
    writeFile(root, folder + QStringLiteral("LV.txt"), positions);
    writeFile(root, folder + QStringLiteral("VL.txt"), verseLaisse);
    writeFile(root, folder + QStringLiteral("MV.txt"), "");
    writeFile(root, folder + QStringLiteral("ML.txt"), laisseReference);
}

} // namespace

void writeTwoPlaceDataSet(const QString& root) {
    writeLaisses(root, QStringLiteral("P"),
                 {{5, {5}, {"Rolant chevalche par la terre"}},
                  {6, {6}, {"Li quens s'en vait a grant dolor"}},
                  {7, {7}, {"Puis dist au roi: Sire, merci"}}});
    writeLaisses(root, QStringLiteral("T"),
                 {{1, {5, 6}, {"Rolant cheualche par la terre", "Li quens s'en vait a dolor"}},
                  {2, {7}, {"Puis dist au duc: Sire, merci"}}});
    for (const QString& siglum : {QStringLiteral("L"), QStringLiteral("C"), QStringLiteral("V7"),
                                  QStringLiteral("V4"), QStringLiteral("O")})
        writeLaisses(root, siglum, {{1, {1}, {"Verse of " + siglum.toUtf8()}}});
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
    writeWitness(root, QStringLiteral("V4"), 2, 2, {"Verse of V4"}, false);
    writeWitness(root, QStringLiteral("L"), 1, 1, {"Verse of L"});
    writeWitness(root, QStringLiteral("C"), 1, 1, {"Verse of C"});
    writeWitness(root, QStringLiteral("V7"), 1, 1, {"Verse of V7"});
    writeFile(root, QStringLiteral("Data/Correspondances/PTL.txt"), "P=001\tT=001\tL=0\n");
    writeFile(root, QStringLiteral("Data/Correspondances/TOV4.txt"), "T=001\tO=003\tV4=002\n");
}

} // namespace corvane::test
