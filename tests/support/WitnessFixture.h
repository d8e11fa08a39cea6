#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace corvane::test {

// One laisse of an invented witness: its own number, the reference laisse(s)
// it stands for (one ML.txt record each, in this order) and its verses.
struct FixtureLaisse {
    int own = 0;
    QList<int> references;
    QList<QByteArray> verses;
};

// Whether the witness gets its Texte.txt (a witness of the tables and index
// files alone has none).
enum class WitnessText { Written, Missing };

// Writes one witness below root/Data/Manuscripts/<siglum> (Texte, LV, VL, MV
// and ML), its laisses in the order given (text order), verses numbered from
// 1 on through the witness, every verse on folio 1r.
void writeFixtureWitness(const QString& root, const QString& siglum,
                         const QList<FixtureLaisse>& laisses,
                         WitnessText withText = WitnessText::Written);

} // namespace corvane::test
