/*
 * Writes test data below a root folder. writeFile creates the parent folders and writes raw bytes,
 * ending the test program through qFatal on any failure. readFile reads bytes back.
 * writeSmallDataSet uses writeFile to lay out seven witness folders and one correspondence table.
 */
#include "support/DataFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

namespace corvane::test {

QString writeFile(const QString& root, const QString& relativePath, const QByteArray& content) {
    const QString path = QDir(root).filePath(relativePath);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        qFatal("cannot create the folder of %s", qPrintable(path));
    QFile file(path);
    // Truncate means rewriting a file with shorter content leaves none of the old bytes; a short
    // write counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
    // The path is absolute even when root was relative.
    return QFileInfo(path).absoluteFilePath();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A missing file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every witness has two laisses of two verses each (lines 1-2 and 3-4 of its
// Texte.txt), its own numbering 1 and 2, reference numbering 1 and 2, verses
// 1-4 in both numberings. V7 has no Texte.txt. The table PTL is the worked
// example of three witnesses over five rows.
void writeSmallDataSet(const QString& root) {
    const QStringList sigla{QStringLiteral("P"), QStringLiteral("T"),  QStringLiteral("L"),
                            QStringLiteral("C"), QStringLiteral("V7"), QStringLiteral("V4"),
                            QStringLiteral("O")};
    for (const QString& siglum : sigla) {
        const QString folder = QStringLiteral("Data/Manuscripts/") + siglum + u'/';
        // V7 gets only its four index files.
        if (siglum != QStringLiteral("V7")) {
            QByteArray text;
            for (int verse = 1; verse <= 4; ++verse) {
                // Two verses per laisse: verses 1 and 2 give laisse 1, and verses 3 and 4 give
                // laisse 2.
                const int laisse = (verse + 1) / 2;
                // Each text line holds folio, laisse, verse and text, separated by tabs, e.g.
                // "1r\t2\t3\tVerse 3 of P".
                text += "1r\t" + QByteArray::number(laisse) + '\t' + QByteArray::number(verse) +
                        "\tVerse " + QByteArray::number(verse) + " of " + siglum.toUtf8() + '\n';
            }
            writeFile(root, folder + QStringLiteral("Texte.txt"), text);
        }
        writeFile(root, folder + QStringLiteral("LV.txt"), "1\t1,2\n2\t3,4\n");
        writeFile(root, folder + QStringLiteral("VL.txt"), "1\t1\n2\t1\n3\t2\n4\t2\n");
        writeFile(root, folder + QStringLiteral("MV.txt"), "1\t1\n2\t2\n3\t3\n4\t4\n");
        writeFile(root, folder + QStringLiteral("ML.txt"), "1\t1\n2\t2\n");
    }
    // Five rows. P=003 appears twice, against T=003 and T=004, and the last row has no T.
    writeFile(root, QStringLiteral("Data/Correspondances/PTL.txt"),
              "P=001\tT=001\tL=001\n"
              "P=002\tT=002\tL=0\n"
              "P=003\tT=003\tL=002\n"
              "P=003\tT=004\tL=002\n"
              "P=004\tL=003\n");
}

} // namespace corvane::test
