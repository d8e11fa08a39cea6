/*
 * Finds or makes the data folder a benchmark reads at a given scale. PrepareDataSet tries three
 * sources in turn: an environment variable per scale, then an external generator tool when the
 * build names one, then a tree that WriteStandIn writes itself. The caller's source string
 * receives a label naming the source used. WriteStandIn writes, for each of seven sigla, a text
 * and four index files, then four correspondence tables, all sized by the scale. The write and
 * three helpers format and store those files.
 */
#include "BenchData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace corvane::bench {

namespace {

// Parent folders are created first. A failed open or a short write aborts the process.
void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Pads to at least three digits: 7 becomes "007", 42 becomes "042", and 1234 stays "1234".
QByteArray three(qint64 n) {
    return QByteArray::number(n).rightJustified(3, '0');
}

// Returns false when the build names no tool or the tool file is missing. Otherwise it waits up to
// 600,000 ms and succeeds only on a normal exit with code 0 and with P/LV.txt present under Data.
bool runGenerator(int scale, const QString& tree) {
#ifdef CORVANE_DEMODATA_TOOL
    const QString tool = QString::fromUtf8(CORVANE_DEMODATA_TOOL);
    if (!QFileInfo::exists(tool))
        return false;
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(
        tool, {QStringLiteral("--scale"), QString::number(scale), QStringLiteral("--tree"), tree});
    return generator.waitForFinished(600'000) && generator.exitStatus() == QProcess::NormalExit &&
           generator.exitCode() == 0 &&
           QFileInfo(QDir(tree).filePath(QStringLiteral("Data/Manuscripts/P/LV.txt"))).isFile();
#else
    Q_UNUSED(scale);
    Q_UNUSED(tree);
    return false;
#endif
}

} // namespace

QString PrepareDataSet(int scale, const QString& scratch, QString* source) {
    // Any scale other than 1 or 10 reads the X100 variable. A set value is returned as the folder
    // unchecked, and source must not be null.
    const QByteArray named = qgetenv(scale == 1    ? "CORVANE_BENCH_DATA"
                                     : scale == 10 ? "CORVANE_BENCH_DATA_X10"
                                                   : "CORVANE_BENCH_DATA_X100");
    if (!named.isEmpty()) {
        *source = QStringLiteral("from the environment: ") + QString::fromLocal8Bit(named);
        return QString::fromLocal8Bit(named);
    }
    // The tree is scratch/x<scale>, such as scratch/x10, with its data folder under Data.
    const QString tree = QDir(scratch).filePath(QStringLiteral("x") + QString::number(scale));
    if (runGenerator(scale, tree)) {
        *source = QStringLiteral("demo data generator");
        return QDir(tree).filePath(QStringLiteral("Data"));
    }
    const QString data = QDir(tree).filePath(QStringLiteral("Data"));
    WriteStandIn(data, scale);
    *source = QStringLiteral("stand-in written by the benchmark");
    return data;
}

void WriteStandIn(const QString& dataFolder, int scale) {
    const QStringList sigla{QStringLiteral("P"), QStringLiteral("T"),  QStringLiteral("L"),
                            QStringLiteral("C"), QStringLiteral("V7"), QStringLiteral("V4"),
                            QStringLiteral("O")};
    const qint64 laisses = 400 * qint64(scale);
    for (qsizetype w = 0; w < sigla.size(); ++w) {
        QByteArray text, lv, vl, mv, ml;
        qint64 verse = 0;
        for (qint64 laisse = 1; laisse <= laisses; ++laisse) {
            // Laisse length is 8 to 37 verses and shifts with the witness index; for laisse 1 of
            // witness 0 it is 8 + 7 % 30 = 15.
            const qint64 length = 8 + (laisse * 7 + w) % 30;
            QByteArray positions;
            for (qint64 k = 0; k < length; ++k) {
                // Verse numbers keep counting across laisses, so each verse number is unique
                // within one witness.
                ++verse;
                text += "1" + QByteArray(verse % 2 ? "r" : "v") + '\t' +
                        QByteArray::number(laisse) + '\t' + QByteArray::number(verse) +
                        "\tEt li quens " + QByteArray::number(verse * 7919 % 10007) +
                        " chevalchet par la terre\n";
                // An LV line lists the laisse's verses separated by commas, such as "1\t1,2,…,15",
                // and VL maps each verse back to its laisse. MV and ML offset verse and laisse
                // numbers by the witness index w.
                positions += (k ? "," : "") + QByteArray::number(verse);
                vl += QByteArray::number(verse) + '\t' + QByteArray::number(laisse) + '\n';
                mv += QByteArray::number(verse) + '\t' + QByteArray::number(verse + w) + '\n';
            }
            lv += QByteArray::number(laisse) + '\t' + positions + '\n';
            ml += QByteArray::number(laisse) + '\t' + QByteArray::number(laisse + w) + '\n';
        }
        const QString folder = dataFolder + QStringLiteral("/Manuscripts/") + sigla[w] + u'/';
        // V7 gets index files but no Texte.txt.
        if (sigla[w] != QStringLiteral("V7"))
            write(folder + QStringLiteral("Texte.txt"), text);
        write(folder + QStringLiteral("LV.txt"), lv);
        write(folder + QStringLiteral("VL.txt"), vl);
        write(folder + QStringLiteral("MV.txt"), mv);
        write(folder + QStringLiteral("ML.txt"), ml);
    }
    // Four tables, each column named by a siglum or by a name outside the list, such as F or lv.
    const QList<QList<QByteArray>> tables{
        {"P", "T", "L"}, {"C", "V4", "O"}, {"P", "V7", "F"}, {"T", "V4", "lv"}};
    for (const QList<QByteArray>& columns : tables) {
        QByteArray table;
        // Each table has 40 × scale more rows than there are laisses.
        for (qint64 row = 0; row < laisses + 40 * scale; ++row) {
            for (qsizetype c = 0; c < columns.size(); ++c) {
                // A cell is 0 when row % 17 equals its column, as in row 0 column 0 or row 18
                // column 1. Otherwise it is row - row/(11+c), which falls behind the row number:
                // row 100 in column 0 gives 100 - 9 = 91, written "P=091".
                const qint64 laisse = row % 17 == c ? 0 : row - row / (11 + c);
                table += (c ? "\t" : "") + columns[c] + '=' + (laisse ? three(laisse) : "0");
            }
            table += '\n';
        }
        // join() with no separator names files such as PTL.txt and PV7F.txt.
        write(dataFolder + QStringLiteral("/Correspondances/") +
                  QString::fromLatin1(columns.join()) + QStringLiteral(".txt"),
              table);
    }
}

} // namespace corvane::bench
