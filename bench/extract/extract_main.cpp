// corvane_extract_bench [--time] ARCHIVE TARGET_FOLDER [PASSWORD]
// Extracts ARCHIVE into the existing TARGET_FOLDER exactly as start-up does,
// so that a shell can time it against another extractor on the same archive.
// With --time it also prints the milliseconds spent in the extraction alone,
// which is what start-up pays (the program is loaded already by then).
#include "base/BuildConfig.h"
#include "archive/UnzipData.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool time = !args.isEmpty() && args.first() == u"--time";
    if (time)
        args.removeFirst();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: corvane_extract_bench [--time] ARCHIVE TARGET_FOLDER [PASSWORD]\n",
                   stderr);
        return 2;
    }
    const QString password =
        args.size() == 3 ? args.at(2) : QString::fromUtf8(corvane::build::DataPassword);
    QElapsedTimer timer;
    timer.start();
    const corvane::ExtractionReport report = corvane::UnzipData(args.at(0), args.at(1), password);
    const qint64 elapsed = timer.nsecsElapsed();
    if (report.stopped()) {
        std::fprintf(stderr, "%s\n", qPrintable(report.writeError));
        return 1;
    }
    if (time)
        std::printf("%.3f\n", double(elapsed) / 1e6);
    return 0;
}
