/*
 * Wraps a SQLite connection, its prepared statements and its transactions in owning objects. A
 * statement is prepared, gets its parameters in order, and is then stepped; its columns may be
 * read only after a step that returned true. Result codes go through `check`, which turns failures
 * into exceptions, and an exception that passes an open Transaction makes its destructor roll
 * back.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

#include <fstream>

namespace server {
namespace {

constexpr int LockWaitMillis = 5000;

void check(sqlite3* database, int result)
{
    // ROW and DONE are the normal results of a step. The message is that of the latest call on the
    // connection, so check before making another.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database));
    }
}

/// SQLite gives its journal the permissions of the database, so they are set before it opens the file.
void createPrivately(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    if (fs::exists(file)) {
        return;
    }
    fs::create_directories(file.parent_path());
    // Append mode creates a missing file but doesn't truncate one that has appeared since the test
    // above. SQLite accepts an empty file as a new database.
    if (!std::ofstream(file, std::ios::app)) {
        throw std::runtime_error("cannot create " + file.string());
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace

Statement::Statement(sqlite3* database, const char* sql) : m_database(database), m_statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled, so each call needs a text with a single
    // statement.
    check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    m_statement.reset(statement);
}

void Statement::bind(std::int64_t number)
{
    // SQLite numbers parameters from 1, hence the increment before use; columns count from 0.
    check(m_database, sqlite3_bind_int64(m_statement.get(), ++m_bound, number));
}

void Statement::bind(std::string_view bytes)
{
    // A null pointer would bind NULL in place of an empty value.
    const char* data = bytes.empty() ? "" : bytes.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as a temporary passed to `query` is gone
    // before the caller steps.
    check(m_database, sqlite3_bind_blob64(m_statement.get(), ++m_bound, data, bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::step()
{
    const int result = sqlite3_step(m_statement.get());
    check(m_database, result);
    return result == SQLITE_ROW;
}

int Statement::number(int column) const
{
    return sqlite3_column_int(m_statement.get(), column);
}

std::string Statement::bytes(int column) const
{
    // The pointer lasts only until the next step, so the bytes are copied. An empty blob and NULL
    // both come back as null and give an empty string.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return data ? std::string(data, sqlite3_column_bytes(m_statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : m_handle(nullptr, sqlite3_close)
{
    createPrivately(file);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // Takes ownership before the check, because a failed open can still leave a handle that holds
    // the message and must be closed.
    m_handle.reset(handle);
    check(handle, result);
    sqlite3_busy_timeout(handle, LockWaitMillis);
    execute("PRAGMA journal_mode = WAL");
    execute("PRAGMA synchronous = FULL");
}

int Database::lastInsertedId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(m_handle.get()));
}

Transaction::Transaction(Database& database) : m_database(database)
{
    // Takes the write lock at once, so waiting for another writer happens here and not at the
    // first change.
    m_database.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    sqlite3* handle = m_database.m_handle.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a successful
    // commit. If COMMIT failed, the changes are undone here.
    if (sqlite3_get_autocommit(handle) == 0) {
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    m_database.execute("COMMIT");
}

} // namespace server
