#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::sqlite {

// Thin owners of an SQLite connection and its prepared statements, so every
// handle is closed on every path. Errors travel as SQLite's result codes and
// messages; each floor that keeps a database turns them into its own texts.
// Used by the search index (in memory) and the scholar's notes (on disk).

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens a private in-memory database: nothing of the text reaches the disk.
    [[nodiscard]] bool openInMemory();
    // Opens the database file at path, creating it when create is true. A
    // connection that waits for another one's lock waits up to busyMs
    // milliseconds before it fails with "database is locked".
    [[nodiscard]] bool openFile(const QString& path, bool create, int busyMs = 5000);
    [[nodiscard]] bool isOpen() const { return db_ != nullptr; }
    [[nodiscard]] sqlite3* handle() const { return db_; }
    // True when SQLite could open the file for reading only.
    [[nodiscard]] bool isReadOnly() const;
    // Runs SQL without parameters; false on error.
    [[nodiscard]] bool exec(const char* sql);
    [[nodiscard]] QString errorMessage() const;
    // SQLite's primary result code of the last failed call (SQLITE_BUSY...).
    [[nodiscard]] int errorCode() const;
    [[nodiscard]] qint64 lastInsertRowId() const;
    [[nodiscard]] int changes() const;
    // The first value of the first row of a query without parameters, or
    // fallback when there is none or it fails.
    [[nodiscard]] qint64 queryInteger(const char* sql, qint64 fallback = -1);
    void close();

private:
    sqlite3* db_ = nullptr;
    int openCode_ = 0;
};

class Statement {
public:
    Statement(const Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] bool isValid() const { return stmt_ != nullptr; }
    void bind(int index, qint64 value);
    void bind(int index, const QString& text);
    // Text already in UTF-8, copied by SQLite.
    void bind(int index, QByteArrayView utf8);
    // Copied by SQLite, or, when copied is false, read in place: the bytes
    // must then outlive the statement's run.
    void bindBlob(int index, QByteArrayView bytes, bool copied = true);
    // One step: true while a row is there; failed() tells an error from the end.
    [[nodiscard]] bool step();
    [[nodiscard]] bool failed() const { return failed_; }
    // Runs a statement that returns no rows; false on error.
    [[nodiscard]] bool run();
    // Ready for new bindings and another run.
    void reset();

    [[nodiscard]] qint64 integer(int column) const;
    [[nodiscard]] QString text(int column) const;
    // Valid until the next step or reset of the statement.
    [[nodiscard]] QByteArrayView blob(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

// While it lives, SQLite asks check, every so many steps of its virtual
// machine, whether the statement running on the connection may go on; false
// interrupts it (its step then fails, and stopped() says why).
class ProgressCheck {
public:
    ProgressCheck(const Database& db, std::function<bool()> check);
    ~ProgressCheck();
    ProgressCheck(const ProgressCheck&) = delete;
    ProgressCheck& operator=(const ProgressCheck&) = delete;

    [[nodiscard]] bool stopped() const { return stopped_; }

private:
    static int call(void* self);

    sqlite3* db_;
    std::function<bool()> check_;
    bool stopped_ = false;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless commit()
// succeeded, so a failure anywhere in between changes nothing.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] bool commit();

private:
    Database& db_;
    bool active_ = false;
};

} // namespace corvane::sqlite
