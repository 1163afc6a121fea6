// A thin layer over SQLite. Values only ever reach it as parameters of prepared statements; failures throw
// std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class Statement {
public:
    Statement(sqlite3* database, const char* sql);

    /// Binds the next parameter. Text is bound as bytes, so it may hold anything.
    void bind(std::int64_t number);
    void bind(std::string_view bytes);

    /// Moves to the next row; false when there is none.
    bool step();
    int number(int column) const;
    std::string bytes(int column) const;

private:
    sqlite3* m_database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
    int m_bound = 0;
};

class Database {
public:
    /// Creates the file, readable by its owner only, if it does not exist.
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Statement query(const char* sql, const Values&... values)
    {
        Statement statement(m_handle.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }

    template <class... Values>
    void execute(const char* sql, const Values&... values)
    {
        query(sql, values...).step();
    }

    int lastInsertedId() const;

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

/// Rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Returns once the changes are on disk.
    void commit();

private:
    Database& m_database;
};

} // namespace server
