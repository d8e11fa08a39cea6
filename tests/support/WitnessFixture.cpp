/*
 * Builds the files of one invented witness in a single pass over its laisses. Each verse takes the
 * next number through the witness and adds a line to the text and to the verse-to-laisse index.
 * Each laisse then adds one line listing its verses and one line for each of its reference
 * laisses.
 */
#include "support/WitnessFixture.h"

#include "support/DataFixture.h"

namespace corvane::test {

void writeFixtureWitness(const QString& root, const QString& siglum,
                         const QList<FixtureLaisse>& laisses, WitnessText withText) {
    const QString folder = QStringLiteral("Data/Manuscripts/") + siglum + u'/';
    QByteArray text, positions, verseLaisse, laisseReference;
    int line = 0;
    for (const FixtureLaisse& laisse : laisses) {
        const QByteArray own = QByteArray::number(laisse.own);
        QByteArray lines;
        for (const QByteArray& verse : laisse.verses) {
            const QByteArray number = QByteArray::number(++line);
            text += "1r\t" + own + '\t' + number + '\t' + verse + '\n';
            // The verse numbers are joined by commas, so a laisse with verses 3 and 4 gives "3,4".
            lines += (lines.isEmpty() ? "" : ",") + number;
            verseLaisse += number + '\t' + own + '\n';
        }
        positions += own + '\t' + lines + '\n';
        for (const int reference : laisse.references)
            laisseReference += own + '\t' + QByteArray::number(reference) + '\n';
    }
    // With Missing, the text is built but never written.
    if (withText == WitnessText::Written)
        writeFile(root, folder + QStringLiteral("Texte.txt"), text);
    writeFile(root, folder + QStringLiteral("LV.txt"), positions);
    writeFile(root, folder + QStringLiteral("VL.txt"), verseLaisse);
    // MV.txt is always written empty.
    writeFile(root, folder + QStringLiteral("MV.txt"), "");
    writeFile(root, folder + QStringLiteral("ML.txt"), laisseReference);
}

} // namespace corvane::test
