// Where the memory of loading goes: loads a data folder step by step as
// start-up does (every witness, then the tables) and prints the process's
// resident and peak memory after each step, with what the witnesses'
// dictionaries hold themselves.
//   bench_loading_memory DATA_FOLDER
#include "correspondence/Correspondance.h"
#include "startup/WitnessRegistry.h"
#include "witness/ManuscriptObj.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <memory>
#include <vector>

using namespace corvane;

namespace {

// VmRSS and VmHWM of this process, in MB.
std::pair<double, double> residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    double rss = 0, peak = 0;
    if (!status.open(QIODevice::ReadOnly))
        return {rss, peak};
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() >= 2 && parts[0] == "VmRSS:")
            rss = parts[1].toDouble() / 1024;
        if (parts.size() >= 2 && parts[0] == "VmHWM:")
            peak = parts[1].toDouble() / 1024;
    }
    return {rss, peak};
}

void step(const char* what, double heldMb = -1) {
    static double last = 0;
    const auto [rss, peak] = residentMb();
    std::printf("%-28s rss %8.1f MB (+%7.1f)  peak %8.1f MB", what, rss, rss - last, peak);
    if (heldMb >= 0)
        std::printf("  dictionaries %7.1f MB", heldMb);
    std::printf("\n");
    last = rss;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_loading_memory DATA_FOLDER\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    step("Qt started");
    std::vector<std::unique_ptr<ManuscriptObj>> witnesses;
    double held = 0;
    for (const QString& siglum : Sigla()) {
        witnesses.push_back(
            std::make_unique<ManuscriptObj>(siglum, data + QStringLiteral("/Manuscripts")));
        const ManuscriptObj& w = *witnesses.back();
        // The two directions of MV.txt and of ML.txt share their buffer.
        const qsizetype bytes = w.LVdic.memoryBytes() + w.VLdic.memoryBytes() +
                                w.EMVdic.memoryBytes() + w.MEVdic.memoryBytes() -
                                w.MEVdic.bufferBytes() + w.EMLdic.memoryBytes() +
                                w.MELdic.memoryBytes() - w.MELdic.bufferBytes();
        held += bytes / 1048576.0;
        step(qPrintable(QStringLiteral("witness ") + siglum), bytes / 1048576.0);
    }
    step("all witnesses", held);
    QList<Correspondance> tables;
    TreatDataOrig(data + QStringLiteral("/Correspondances"), tables, [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    step("tables");
    return 0;
}
