// Keeping a built search index in a file and opening it again, so that a run
// of the command line beside a running window answers at once instead of
// reading every text. The file is the index's SQLite database (its two
// word tables, the verse places and each text's line starts) followed by a
// seal: the identity of the archive the data came from and a checksum of
// everything before it (Checksum64: the file lies in the user's private
// runtime folder, and the seal guards against damage and stale files). A
// file is used only when it is the user's own regular file, its seal is
// whole and names the same archive, and its places and line starts agree
// with the texts; otherwise the caller builds the index afresh.
#include "search/SearchIndex.h"

#include "base/Checksum64.h"
#include "base/Sqlite.h"
#include "base/SystemCall.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// The magic names the seal's form: a file sealed another way (an older
// program's) is not a sealed index to this one, and is built afresh.
constexpr char Magic[8] = {'C', 'V', 'S', 'R', 'C', 'H', '0', '2'};
// After the database and the identity: the checksum, the two sizes, the magic.
constexpr qsizetype ChecksumSize = 8;
constexpr qsizetype TrailerSize = ChecksumSize + 8 + 4 + sizeof Magic;

QByteArray seal(quint64 checksum, qint64 databaseSize, qint32 identitySize) {
    char bytes[TrailerSize];
    qToLittleEndian<quint64>(checksum, bytes);
    qToLittleEndian<qint64>(databaseSize, bytes + ChecksumSize);
    qToLittleEndian<qint32>(identitySize, bytes + ChecksumSize + 8);
    std::memcpy(bytes + ChecksumSize + 12, Magic, sizeof Magic);
    return QByteArray(bytes, TrailerSize);
}

// path as an SQL string literal.
QByteArray quoted(const QString& path) {
    QByteArray bytes = path.toUtf8();
    bytes.replace('\'', "''");
    return '\'' + bytes + '\'';
}

// The whole file mapped in memory, when it is the user's own regular file
// (not a link): the pages the file cache holds already are shared, not copied.
// The file is only ever replaced by a rename, never rewritten in place.
std::shared_ptr<const QByteArray> mapOwnFile(const QString& path, QString* errorString) {
    const auto fail = [&](const QString& why) {
        *errorString = why;
        return nullptr;
    };
    const QByteArray name = QFile::encodeName(path);
    const int fd = RetryOnInterrupt(
        [&] { return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); });
    if (fd < 0)
        return fail(SystemErrorText(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(SystemErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return fail(QStringLiteral("not a regular file"));
    if (info.st_uid != ::geteuid())
        return fail(QStringLiteral("the file belongs to another user"));
    if (info.st_size == 0)
        return std::make_shared<const QByteArray>();
    const auto size = std::size_t(info.st_size);
    // Read-only: SQLite, told the database is read-only, never writes. (A
    // writable private mapping would be copied page by page as it is
    // populated: the whole file once more in memory.)
    void* pages = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (pages == MAP_FAILED)
        return fail(SystemErrorText(errno));
    // The bytes are the mapping's, which the array's owner unmaps.
    auto* bytes =
        new QByteArray(QByteArray::fromRawData(static_cast<const char*>(pages), qsizetype(size)));
    return std::shared_ptr<const QByteArray>(bytes, [pages, size](const QByteArray* array) {
        delete array;
        ::munmap(pages, size);
    });
}

// Inserts a row whose blob column holds bytes: made empty of their size (which
// takes no memory), then written through SQLite's incremental blob I/O a
// megabyte at a time.
bool insertBlob(sqlite::Database& db, const char* table, const char* key, qint64 rowid,
                const char* column, QByteArrayView bytes) {
    const QByteArray insert = QByteArray("INSERT INTO ") + table + "(" + key + ", " + column +
                              ") VALUES(" + QByteArray::number(rowid) + ", zeroblob(" +
                              QByteArray::number(bytes.size()) + "))";
    if (!db.exec(insert.constData()))
        return false;
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db.handle(), "main", table, column, rowid, 1, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return false;
    }
    constexpr qsizetype Piece = 1 << 20;
    bool written = true;
    for (qsizetype at = 0; written && at < bytes.size(); at += Piece) {
        const qsizetype size = std::min(Piece, bytes.size() - at);
        written = sqlite3_blob_write(blob, bytes.data() + at, int(size), int(at)) == SQLITE_OK;
    }
    return sqlite3_blob_close(blob) == SQLITE_OK && written;
}

// The spelling table, built in a database of its own, copied into the kept
// file beside the other: an empty table made there, then its rows replaced by
// those of the built one (FTS5 keeps a table in these three ordinary tables).
bool copySpellingTable(sqlite::Database& db, const QString& path,
                       const std::function<bool()>& stopped, QString* why) {
    const QByteArray attach = "ATTACH " + quoted(path) + " AS kept";
    if (!db.exec(attach.constData())) {
        *why = db.errorMessage();
        return false;
    }
    bool copied = false;
    {
        const sqlite::ProgressCheck check(db, [&] { return !stopped(); });
        copied =
            db.exec("PRAGMA kept.journal_mode=OFF; BEGIN;"
                    "CREATE VIRTUAL TABLE kept.verse_spelling USING fts5(words, "
                    "tokenize='corvane spelling', content='', columnsize=0);"
                    "CREATE VIRTUAL TABLE kept.verse_spelling_vocabulary "
                    "USING fts5vocab(verse_spelling, row);"
                    "DELETE FROM kept.verse_spelling_data; DELETE FROM kept.verse_spelling_idx;"
                    "DELETE FROM kept.verse_spelling_config;"
                    "INSERT INTO kept.verse_spelling_data SELECT * FROM main.verse_spelling_data;"
                    "INSERT INTO kept.verse_spelling_idx SELECT * FROM main.verse_spelling_idx;"
                    "INSERT INTO kept.verse_spelling_config "
                    "SELECT * FROM main.verse_spelling_config;"
                    "COMMIT;");
        if (!copied)
            *why = stopped() ? QStringLiteral("stopped") : db.errorMessage();
    }
    if (!copied)
        (void)db.exec("ROLLBACK");
    if (!db.exec("DETACH kept") && copied) {
        *why = db.errorMessage();
        return false;
    }
    return copied;
}

} // namespace

bool SearchIndex::save(const QString& path, const QString& identity, QString* errorString,
                       const std::function<bool()>& stopRequested) const {
    const auto stopped = [&] {
        return stopRequested && stopRequested();
    };
    const auto fail = [&](const QString& why) {
        if (errorString)
            *errorString = QStringLiteral("cannot keep the search index in %1: %2").arg(path, why);
        return false;
    };
    if (!table_)
        return fail(QStringLiteral("it holds no places of a data set"));
    QString why;
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return fail(file.errorString());
    // The database copied page by page into the empty file, then the places
    // and line starts beside it. (VACUUM INTO would open the file as the
    // in-memory connection opens its databases: in memory.)
    {
        sqlite::Database copy;
        if (!copy.openFile(file.fileName(), false) || !copy.exec("PRAGMA journal_mode=OFF"))
            return fail(copy.errorMessage());
        sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", db_->handle(), "main");
        if (!backup)
            return fail(copy.errorMessage());
        // A few megabytes at a time, so that a stop is honoured at once.
        int stepped = SQLITE_OK;
        while (stepped == SQLITE_OK && !stopped())
            stepped = sqlite3_backup_step(backup, 1024);
        sqlite3_backup_finish(backup);
        if (stepped != SQLITE_DONE)
            return fail(stopped() ? QStringLiteral("stopped") : copy.errorMessage());
        if (!copy.exec("BEGIN;"
                       "CREATE TABLE verse_places(places BLOB);"
                       "CREATE TABLE line_starts(witness INTEGER PRIMARY KEY, starts BLOB);"))
            return fail(copy.errorMessage());
        // Written where they lie, in pieces: bound whole, a row is made as
        // one record in memory, a copy of tens of megabytes at the peak.
        if (!insertBlob(copy, "verse_places", "rowid", 1, "places", table_->placeBytes()))
            return fail(copy.errorMessage());
        for (const auto& [order, lineStarts] : table_->lineStarts())
            if (!insertBlob(copy, "line_starts", "witness", order, "starts",
                            QByteArrayView(reinterpret_cast<const char*>(lineStarts->data()),
                                           qsizetype(lineStarts->size() * sizeof(qint64)))))
                return fail(copy.errorMessage());
        if (!copy.exec("COMMIT"))
            return fail(copy.errorMessage());
    }
    if (spellingDb_ && !copySpellingTable(*spellingDb_, file.fileName(), stopped, &why))
        return fail(why);
    // The seal covers the database and the identity as written.
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadWrite))
        return fail(written.errorString());
    // Read back in pieces: the database of a large data set is hundreds of
    // megabytes, which a window holding its index must not hold twice.
    Checksum64 checksum;
    QByteArray piece;
    while (!written.atEnd()) {
        if (stopped())
            return fail(QStringLiteral("stopped"));
        piece = written.read(1 << 20);
        if (piece.isEmpty())
            return fail(written.errorString());
        checksum.add(piece);
    }
    const qint64 databaseSize = written.size();
    const QByteArray identityBytes = identity.toUtf8();
    checksum.add(identityBytes);
    const QByteArray trailer = seal(checksum.result(), databaseSize, qint32(identityBytes.size()));
    if (written.write(identityBytes) != identityBytes.size() ||
        written.write(trailer) != trailer.size() || !written.flush())
        return fail(written.errorString());
    written.close();
    // Renamed over an older index in one step: an instance opening it meanwhile
    // reads the one or the other, whole.
    file.close();
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0)
        return fail(SystemErrorText(errno));
    file.setAutoRemove(false);
    return true;
}

std::unique_ptr<SearchIndex> SearchIndex::open(const QString& path, const QString& identity,
                                               const LoadedData& data, QString* errorString) {
    QString why;
    const auto fail = [&](const QString& reason) -> std::unique_ptr<SearchIndex> {
        if (errorString)
            *errorString =
                QStringLiteral("the search index in %1 is not used: %2").arg(path, reason);
        return nullptr;
    };
    const std::shared_ptr<const QByteArray> bytes = mapOwnFile(path, &why);
    if (!bytes)
        return fail(why);
    if (bytes->size() < TrailerSize || !bytes->endsWith(QByteArrayView(Magic, sizeof Magic)))
        return fail(QStringLiteral("it is not a sealed index"));
    const char* sizes = bytes->constData() + bytes->size() - sizeof Magic - 12;
    const qint64 databaseSize = qFromLittleEndian<qint64>(sizes);
    const qint32 identitySize = qFromLittleEndian<qint32>(sizes + 8);
    if (databaseSize <= 0 || identitySize < 0 ||
        databaseSize + identitySize + TrailerSize != bytes->size())
        return fail(QStringLiteral("it is cut short or damaged"));
    const QByteArrayView sealed(bytes->constData(), databaseSize + identitySize);
    if (seal(Checksum64::of(sealed), databaseSize, identitySize) !=
        bytes->sliced(databaseSize + identitySize))
        return fail(QStringLiteral("it is damaged"));
    if (QString::fromUtf8(bytes->sliced(databaseSize, identitySize)) != identity)
        return fail(QStringLiteral("it was made from another archive"));

    std::unique_ptr<SearchIndex> index(new SearchIndex);
    index->image_ = bytes;
    if (!index->db_->openInMemory() ||
        sqlite3_deserialize(index->db_->handle(), "main",
                            reinterpret_cast<unsigned char*>(const_cast<char*>(bytes->constData())),
                            databaseSize, databaseSize, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
        !RegisterFtsExtension(index->db_->handle()))
        return fail(index->db_->errorMessage());

    // The line starts first: the places are checked against them.
    sqlite::Statement starts(*index->db_, "SELECT witness, starts FROM line_starts");
    const QStringList sigla = Sigla();
    while (starts.step()) {
        const qint64 order = starts.integer(0);
        const QByteArrayView blob = starts.blob(1);
        const ManuscriptObj* witness =
            order >= 0 && order < sigla.size() ? data.manuscript(sigla.at(order)) : nullptr;
        if (!witness || blob.size() % sizeof(qint64) != 0 || blob.isEmpty())
            return fail(QStringLiteral("line starts of a witness the data does not have"));
        std::vector<qint64> lineStarts(std::size_t(blob.size()) / sizeof(qint64));
        std::memcpy(lineStarts.data(), blob.constData(), std::size_t(blob.size()));
        if (!std::is_sorted(lineStarts.begin(), lineStarts.end()) ||
            lineStarts.back() != QFileInfo(witness->TextFi).size())
            return fail(
                QStringLiteral("the text of %1 is not the one indexed").arg(sigla.at(order)));
        witness->offerTextIndex(LineIndex::fromStarts(std::move(lineStarts)));
    }
    if (starts.failed())
        return fail(index->db_->errorMessage());
    sqlite::Statement places(*index->db_, "SELECT places FROM verse_places");
    if (!places.step())
        return fail(QStringLiteral("it holds no verse places"));
    std::optional<VerseTable> table = VerseTable::fromPlaceBytes(data, places.blob(0), &why);
    if (!table)
        return fail(why);
    index->setTable(std::move(*table));
    return index;
}

} // namespace corvane
