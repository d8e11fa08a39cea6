// corvane-demodata: writes the invented demo data set and packs it into the
// password-protected archive that the reader opens at start.
#include "DemoData.h"
#include "base/BuildConfig.h"
#include "editor/DataPacker.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

using namespace corvane::demodata;

namespace {

// Returns 1, so that main can end with return failWith(...) in one step.
int failWith(const QString& message) {
    QTextStream(stderr) << "corvane-demodata: " << message << Qt::endl;
    return 1;
}

// Totals the verses of all witnesses for the first line, then lists each witness and each table; a
// witness without text is marked as such.
void report(const DataSetSummary& summary, const QString& where) {
    QTextStream out(stdout);
    qint64 verses = 0;
    for (const WitnessSummary& witness : summary.witnesses)
        verses += witness.verses;
    out << "demo data: " << summary.witnesses.size() << " witnesses, " << verses << " verses, "
        << summary.tables.size() << " tables -> " << where << Qt::endl;
    for (const WitnessSummary& witness : summary.witnesses)
        out << "  " << witness.siglum << ": " << witness.laisses << " laisses, " << witness.verses
            << " verses" << (witness.hasText ? "" : " (no Texte.txt)") << Qt::endl;
    for (const TableSummary& table : summary.tables)
        out << "  " << table.name << ".txt: " << table.rows << " rows" << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-demodata"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes Corvane's invented demo data set and packs it into Data.zip, "
                       "encrypted with the archive password of this build."));
    parser.addHelpOption();
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("Multiplies the number of laisses and verses (default 1)."),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption treeOption(
        QStringLiteral("tree"),
        QStringLiteral("Also writes the plain files, as DIR/Data/..., and packs them from there."),
        QStringLiteral("DIR"));
    parser.addOption(scaleOption);
    parser.addOption(treeOption);
    parser.addPositionalArgument(QStringLiteral("archive"),
                                 QStringLiteral("The archive to write (optional with --tree)."),
                                 QStringLiteral("[archive]"));
    parser.process(app);

    bool scaleOk = false;
    // toInt leaves scaleOk false for text that is not a number, so --scale x stops here just as
    // --scale 0 does.
    const int scale = parser.value(scaleOption).toInt(&scaleOk);
    if (!scaleOk || scale < 1 || scale > 1000)
        return failWith(QStringLiteral("--scale takes a whole number from 1 to 1000"));
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return failWith(QStringLiteral("one archive path at most"));
    // value(0) gives an empty string when no positional was given, and the next check reads that
    // as no archive.
    const QString archive = positional.value(0);
    if (archive.isEmpty() && !parser.isSet(treeOption))
        return failWith(QStringLiteral("name an archive, --tree DIR, or both"));

    // Without --tree the files go to a scratch folder first: libzip then
    // streams them from disk into the archive.
    QTemporaryDir scratch;
    // scratch is created whether it is used or not, and it lives until main returns. Its files
    // therefore last through packing and are removed afterwards.
    const QString root = parser.isSet(treeOption) ? parser.value(treeOption) : scratch.path();
    // An empty --tree value is refused. scratch's validity matters only when no tree is named.
    if (root.isEmpty() || (!parser.isSet(treeOption) && !scratch.isValid()))
        return failWith(QStringLiteral("no folder to write the data set to"));

    DataSetSummary summary;
    QString error;
    // Fills summary and puts the files under root/Data, the folder packed next.
    if (!writeDataSet(root, scale, &summary, &error))
        return failWith(error);
    // With --tree alone the plain files are the only output.
    if (!archive.isEmpty()) {
        corvane::PackRequest request;
        request.folder = QDir(root).filePath(QStringLiteral("Data"));
        request.archive = archive;
        request.password = QByteArray(corvane::build::DataPassword);
        if (!corvane::PackDataFolder(request, &error))
            return failWith(error);
    }
    // Names the archive when one was written, otherwise the tree folder.
    report(summary, archive.isEmpty() ? root : archive);
    return 0;
}
