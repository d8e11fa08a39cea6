// The floor of building a search index: a plain program that reads every
// witness's Texte.txt, folds each verse's words as the search index does
// (case and diacritics, and the spelling folds for the second table) and
// bulk-inserts them into two contentless FTS5 tables in memory, one
// transaction, no verse records kept, no sorting, one thread. What it takes
// is what any index of these verses costs; Corvane's build is measured
// against it (README.md).
//
//   bench_fts_floor DATA_FOLDER   (the folder holding Manuscripts/)
#include "text/Folding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <sqlite3.h>

using namespace corvane;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_fts_floor DATA_FOLDER\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        sqlite3_exec(db,
                     "CREATE VIRTUAL TABLE w USING fts5(words, content='', columnsize=0);"
                     "CREATE VIRTUAL TABLE s USING fts5(words, content='', columnsize=0);"
                     "BEGIN;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    sqlite3_stmt* insertWords = nullptr;
    sqlite3_stmt* insertSpelling = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO w(rowid, words) VALUES(?1, ?2)", -1, &insertWords, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO s(rowid, words) VALUES(?1, ?2)", -1, &insertSpelling,
                       nullptr);
    const QDir manuscripts(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Manuscripts"));
    qint64 rowid = 0;
    for (const QString& witness : manuscripts.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile text(manuscripts.filePath(witness + QStringLiteral("/Texte.txt")));
        if (!text.open(QIODevice::ReadOnly))
            continue;
        while (!text.atEnd()) {
            const QByteArray line = text.readLine();
            const QList<QByteArray> fields = line.trimmed().split('\t');
            if (fields.size() < 4)
                continue;
            QStringList folded, spelled;
            for (const Folding::Word& word :
                 Folding::words(QString::fromUtf8(fields.at(3)), Folding::Spelling::On)) {
                folded.append(word.folded);
                spelled.append(word.spelling);
            }
            ++rowid;
            for (auto [statement, words] : {std::pair{insertWords, folded.join(u' ').toUtf8()},
                                            std::pair{insertSpelling, spelled.join(u' ').toUtf8()}}) {
                sqlite3_bind_int64(statement, 1, rowid);
                sqlite3_bind_text(statement, 2, words.constData(), int(words.size()),
                                  SQLITE_TRANSIENT);
                if (sqlite3_step(statement) != SQLITE_DONE) {
                    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
                    return 1;
                }
                sqlite3_reset(statement);
            }
        }
    }
    sqlite3_finalize(insertWords);
    sqlite3_finalize(insertSpelling);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    std::printf("%lld verses\n", static_cast<long long>(rowid));
    sqlite3_close(db);
    return 0;
}
