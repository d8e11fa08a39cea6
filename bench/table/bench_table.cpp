// A correspondence table loaded from its file, and one lookup answered on it,
// for the shapes that once hung the program: a new column on every line, the
// same row repeated, a wide table, each at growing sizes; and the demo data's
// four tables beside them. The tables are written once, outside the timings.

#include "correspondence/Correspondance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

using namespace corvane;

namespace {

enum Shape : int { NewColumnEachLine, IdenticalRows, Wide };

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString writeTable(const QString& name, const QByteArray& content) {
    const QString path = folder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// lines: the rows of the first two shapes, the columns of the wide one
// (which has 300 rows, every column named on every row).
QString hostileTable(Shape shape, qint64 lines) {
    QByteArray content;
    if (shape == NewColumnEachLine) {
        for (qint64 n = 0; n < lines; ++n)
            content += "c" + QByteArray::number(n) + "=1\tP=001\n";
    } else if (shape == IdenticalRows) {
        for (qint64 n = 0; n < lines; ++n)
            content += "P=001\tT=001\tL=001\n";
    } else {
        for (qint64 row = 1; row <= 300; ++row) {
            for (qint64 column = 0; column < lines; ++column)
                content += "c" + QByteArray::number(column) + '=' + QByteArray::number(row) + '\t';
            content += '\n';
        }
    }
    return writeTable(QStringLiteral("%1-%2.txt").arg(int(shape)).arg(lines), content);
}

// The file of each shape and size, written at its first use.
QString tableFile(Shape shape, qint64 lines) {
    static QHash<QPair<int, qint64>, QString> files;
    QString& file = files[{int(shape), lines}];
    if (file.isEmpty())
        file = hostileTable(shape, lines);
    return file;
}

Correspondance load(const QString& file) {
    Correspondance table;
    if (!table.additem(file)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        std::exit(1);
    }
    return table;
}

// The lookup each shape is asked: every row of the repeated entry, or (wide)
// the first row's laisse of the first column.
std::pair<QString, QString> lookup(Shape shape) {
    return shape == Wide ? std::pair{QStringLiteral("c0"), QStringLiteral("1")}
                         : std::pair{QStringLiteral("P"), QStringLiteral("001")};
}

// The heap the process holds (glibc), to weigh a loaded table.
qint64 heldBytes() {
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// The memory a loaded table holds, in megabytes and as a multiple of its
// file's size, measured once outside the timings.
void weigh(benchmark::State& state, const QStringList& files) {
    qint64 fileBytes = 0;
    const qint64 before = heldBytes();
    QList<Correspondance> tables;
    for (const QString& file : files) {
        tables.append(load(file));
        fileBytes += QFileInfo(file).size();
    }
    const qint64 held = heldBytes() - before;
    state.counters["heap_MB"] = double(held) / 1e6;
    state.counters["x_file"] = double(held) / double(fileBytes);
}

void BM_Load(benchmark::State& state) {
    const QString file = tableFile(Shape(state.range(0)), state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(load(file));
    weigh(state, {file});
}

void BM_Answer(benchmark::State& state) {
    const Shape shape = Shape(state.range(0));
    const Correspondance table = load(tableFile(shape, state.range(1)));
    const auto [column, laisse] = lookup(shape);
    for (auto _ : state)
        benchmark::DoNotOptimize(table.getCorrespondance(column, laisse));
}

// The sizes of each shape: the issue's own, and smaller ones to see the growth.
void HostileSizes(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"shape", "lines"});
    for (const qint64 lines : {1'000, 10'000, 30'000, 100'000})
        bench->Args({NewColumnEachLine, lines});
    for (const qint64 lines : {1'000, 10'000, 30'000, 100'000})
        bench->Args({IdenticalRows, lines});
    for (const qint64 columns : {500, 1'000, 5'000})
        bench->Args({Wide, columns});
}

const QStringList& demoTables() {
    static const QStringList files = [] {
        const QByteArray env = qgetenv("CORVANE_BENCH_DATA");
        const QString data =
            env.isEmpty() ? QStringLiteral(CORVANE_DEMO_DATA) : QString::fromLocal8Bit(env);
        QStringList found;
        const QDir dir(QDir(data).filePath(QStringLiteral("Correspondances")));
        for (const QString& name :
             dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
            found.append(dir.filePath(name));
        if (found.isEmpty()) {
            std::fprintf(stderr, "no tables in %s\n", qPrintable(dir.path()));
            std::exit(1);
        }
        return found;
    }();
    return files;
}

void BM_DemoLoad(benchmark::State& state) {
    const QString file = demoTables().value(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(load(file));
}

// All the tables of the data set, loaded together, with the memory they hold.
void BM_DemoLoadAll(benchmark::State& state) {
    for (auto _ : state) {
        QList<Correspondance> tables;
        for (const QString& file : demoTables())
            tables.append(load(file));
        benchmark::DoNotOptimize(tables);
    }
    weigh(state, demoTables());
}

// The first column's laisse 010, as a reader's lookup asks it.
void BM_DemoAnswer(benchmark::State& state) {
    const Correspondance table = load(demoTables().value(state.range(0)));
    const QString column = table.Items.value(0).Name;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.getCorrespondance(column, QStringLiteral("010")));
}

} // namespace

BENCHMARK(BM_Load)->Apply(HostileSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Answer)->Apply(HostileSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoLoadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoAnswer)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
