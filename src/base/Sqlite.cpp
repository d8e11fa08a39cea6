#include "base/Sqlite.h"

#include <mutex>
#include <sqlite3.h>

namespace corvane::sqlite {

Database::~Database() {
    close();
}

void Database::close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

namespace {

// SQLite counts every allocation in global statistics under one mutex, which
// the threads building the search index's tables took turns at, in the
// kernel, for a quarter of the build's time. Nothing reads the statistics.
// To be set before SQLite starts: a setting refused once it has started
// changes nothing.
void configureOnce() {
    static std::once_flag once;
    std::call_once(once, [] { (void)sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

bool Database::openInMemory() {
    configureOnce();
    close();
    // No mutex on the connection: one thread builds the index, then hands it
    // over to the one thread that queries it. The name makes the database
    // one in memory; a file attached to it is a file (SQLITE_OPEN_MEMORY
    // would open that in memory too).
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                      SQLITE_OPEN_PRIVATECACHE;
    return sqlite3_open_v2(":memory:", &db_, flags, nullptr) == SQLITE_OK;
}

bool Database::openFile(const QString& path, bool create, int busyMs) {
    configureOnce();
    close();
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) |
                      SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    openCode_ = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (openCode_ != SQLITE_OK)
        return false; // db_ keeps the message until close()
    sqlite3_busy_timeout(db_, busyMs);
    return true;
}

bool Database::isReadOnly() const {
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

bool Database::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString Database::errorMessage() const {
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

int Database::errorCode() const {
    return db_ ? (sqlite3_errcode(db_) & 0xff) : openCode_;
}

qint64 Database::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Database::changes() const {
    return sqlite3_changes(db_);
}

qint64 Database::queryInteger(const char* sql, qint64 fallback) {
    Statement statement(*this, sql);
    if (!statement.isValid() || !statement.step())
        return fallback;
    return statement.integer(0);
}

Statement::Statement(const Database& db, const char* sql) {
    if (sqlite3_prepare_v3(db.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::bind(int index, qint64 value) {
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
}

void Statement::bind(int index, QByteArrayView utf8) {
    sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
}

void Statement::bindBlob(int index, QByteArrayView bytes, bool copied) {
    sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                        copied ? SQLITE_TRANSIENT : SQLITE_STATIC);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    failed_ = rc != SQLITE_ROW && rc != SQLITE_DONE;
    return rc == SQLITE_ROW;
}

bool Statement::run() {
    if (!stmt_)
        return false;
    while (step()) {
    }
    const bool ok = !failed_;
    sqlite3_reset(stmt_);
    return ok;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    failed_ = false;
}

qint64 Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

QString Statement::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(stmt_, column));
}

QByteArrayView Statement::blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(stmt_, column));
}

namespace {

// Often enough that a stop is felt at once, rarely enough to cost nothing.
constexpr int StepsBetweenChecks = 4096;

} // namespace

ProgressCheck::ProgressCheck(const Database& db, std::function<bool()> check)
    : db_(db.handle()), check_(std::move(check)) {
    sqlite3_progress_handler(db_, StepsBetweenChecks, &ProgressCheck::call, this);
}

ProgressCheck::~ProgressCheck() {
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

int ProgressCheck::call(void* self) {
    auto* watch = static_cast<ProgressCheck*>(self);
    if (!watch->stopped_ && !watch->check_())
        watch->stopped_ = true;
    return watch->stopped_ ? 1 : 0;
}

Transaction::Transaction(Database& db) : db_(db) {
    active_ = db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (active_)
        (void)db_.exec("ROLLBACK");
}

bool Transaction::commit() {
    if (!active_ || !db_.exec("COMMIT"))
        return false;
    active_ = false;
    return true;
}

} // namespace corvane::sqlite
