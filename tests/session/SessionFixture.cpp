/*
 * Writes the reading data set described in the header. Each Witness describes one manuscript: its
 * laisses, its laisse numbering against the reference and a verse offset. writeWitness turns it
 * into Texte.txt and the four index files LV, VL, MV and ML. writeReadingDataSet then adds the
 * witnesses' odd extra lines and the five correspondence tables.
 */
#include "SessionFixture.h"

#include "support/DataFixture.h"

#include <QByteArray>
#include <QList>
#include <utility>

namespace corvane::test {

namespace {

using Pairs = QList<std::pair<int, int>>; // own number, reference number

struct Witness {
    Witness(QByteArray siglum, QList<int> laisses, Pairs laisseNumbering, int verseOffset = 0,
            bool withText = true)
        : siglum(std::move(siglum)), laisses(std::move(laisses)),
          laisseNumbering(std::move(laisseNumbering)), verseOffset(verseOffset),
          withText(withText) {}

    QByteArray siglum;
    QList<int> laisses;
    Pairs laisseNumbering;
    int verseOffset; // reference verse = own verse + offset
    // When false, Texte.txt is not written but the index files still are, as for V7 and O.
    bool withText;
    QByteArray extraText; // lines appended after the generated ones
    // Lines appended to LV.txt, used to name line positions that the generated text does not
    // match.
    QByteArray extraLV;
};

QByteArray number(qint64 n) {
    return QByteArray::number(n);
}

void writeWitness(const QString& root, const Witness& w) {
    QByteArray text, lv, vl, mv, ml;
    int line = 0;
    for (const int laisse : w.laisses) {
        QByteArray positions;
        // Laisse k gives verses 2k-1 and 2k; for example laisse 3 gives verses 5 and 6.
        for (int verse = 2 * laisse - 1; verse <= 2 * laisse; ++verse) {
            text += "1r\t" + number(laisse) + '\t' + number(verse) + '\t' + w.siglum + " verse " +
                    number(verse) + '\n';
            // Line numbers run on across all laisses of the witness, counting from 1, so in P the
            // third laisse is written to LV as "3\t5,6".
            positions += (positions.isEmpty() ? "" : ",") + number(++line);
            vl += number(verse) + '\t' + number(laisse) + '\n';
            // MV pairs each own verse with its reference verse; with L's offset of 100, verse 5
            // maps to 105.
            mv += number(verse) + '\t' + number(verse + w.verseOffset) + '\n';
        }
        lv += number(laisse) + '\t' + positions + '\n';
    }
    // Only listed laisses get an ML row, so a laisse left out of laisseNumbering has no reference
    // number.
    for (const auto& [own, reference] : w.laisseNumbering)
        ml += number(own) + '\t' + number(reference) + '\n';

    const QString folder = QStringLiteral("Data/Manuscripts/") + QString::fromUtf8(w.siglum) + u'/';
    if (w.withText)
        writeFile(root, folder + QStringLiteral("Texte.txt"), text + w.extraText);
    writeFile(root, folder + QStringLiteral("LV.txt"), lv + w.extraLV);
    writeFile(root, folder + QStringLiteral("VL.txt"), vl);
    writeFile(root, folder + QStringLiteral("MV.txt"), mv);
    writeFile(root, folder + QStringLiteral("ML.txt"), ml);
}

Pairs same(const QList<int>& numbers) {
    Pairs pairs;
    for (const int n : numbers)
        pairs.append({n, n});
    return pairs;
}

} // namespace

void writeReadingDataSet(const QString& root) {
    // P: lines 1-24 for laisses 1-12, 25-26 for 1204, 27-29 for laisse 20.
    Witness p{
        "P", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1204}, same({1, 2, 3, 4, 5, 7, 12, 1204})};
    p.extraText = "20r\t20\t39\n20r\n20v\t20\t40\tLast\textra\n";
    p.extraLV = "20\t27,28,29\n";
    writeWitness(root, p);

    writeWitness(root, Witness{"T", {1, 2, 3, 5}, {{1, 1}, {2, 2}, {3, 3}, {5, 4}}});

    Witness l{"L", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {{1, 1}, {2, 2}}, 100};
    // Own laisses 3 to 12 become reference 10 to 19, after the identity pairs for 1 and 2.
    for (int own = 3; own <= 12; ++own)
        l.laisseNumbering.append({own, own + 7});
    l.extraLV = "13\t9,8,9\n14\t999\n";
    writeWitness(root, l);

    writeWitness(root, Witness{"C", {12, 14}, same({12, 14})});
    writeWitness(root, Witness{"V4", {1}, same({1})});
    // V7 and O are written without Texte.txt.
    writeWitness(root, Witness{"V7", {1}, same({1}), 0, false});
    writeWitness(root, Witness{"O", {1}, same({1}), 0, false});

    const QString tables = QStringLiteral("Data/Correspondances/");
    writeFile(root, tables + QStringLiteral("PTL.txt"),
              "P=001\tT=001\tL=001\n"
              "P=002\tT=002\tL=0\n"
              "P=003\tT=003\tL=002\n"
              "P=003\tT=004\tL=002\n"
              "P=007\tT=005\n"
              "P=1204\tT=001\n");
    writeFile(root, tables + QStringLiteral("Q_Fragments.txt"), "P=005\tlv=001\tF=002\n");
    writeFile(root, tables + QStringLiteral("R_Pairs.txt"), "P=012\tC=012\nP=012\tC=014\n");
    writeFile(root, tables + QStringLiteral("S_Others.txt"),
              "T=001\tL=001\n"
              "T=002\tL=010\n");
    writeFile(root, tables + QStringLiteral("T_Extra.txt"), "P=003\tT=003\n");
}

} // namespace corvane::test
