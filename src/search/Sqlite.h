#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane::sqlite {

// Thin owners of an SQLite connection and its prepared statements, so every
// handle is closed on every path. Errors travel as SQLite's result codes;
// the search index turns them into its own messages.

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens a private in-memory database: nothing of the text reaches the disk.
    [[nodiscard]] bool openInMemory();
    [[nodiscard]] sqlite3* handle() const { return db_; }
    // Runs SQL without parameters; false on error.
    [[nodiscard]] bool exec(const char* sql);
    [[nodiscard]] QString errorMessage() const;

private:
    sqlite3* db_ = nullptr;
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
    // One step: true while a row is there; failed() tells an error from the end.
    [[nodiscard]] bool step();
    [[nodiscard]] bool failed() const { return failed_; }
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

} // namespace corvane::sqlite
