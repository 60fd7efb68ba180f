#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "records/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace VEY::Brackwell::Server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Only a literal makes a statement, so no outside text can ever become a part of one.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

// The rows of a statement that is running.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement) : statement_(statement) {}

    // Moves to the next row, at first to the first. False when there is none.
    bool Next();

    template <class T = std::int64_t>
    T Number(int column) const {
        return static_cast<T>(Integer(column));
    }
    std::string Text(int column) const;
    DateTime Date(int column) const { return DateTime(Ticks(Integer(column))); }

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::int64_t Integer(int column) const;
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);
    void Bind(int index, DateTime value) { Bind(index, value.time_since_epoch().count()); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Bind(int index, Enum value) { Bind(index, static_cast<std::int64_t>(value)); }

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
};

// An SQLite file, for one thread at a time. Every failure throws DatabaseError.
class Database {
public:
    // A missing file is made, with its folder, for the owner's eyes only. An empty path is a database in
    // memory.
    explicit Database(const std::filesystem::path& file);

    // Each statement is prepared once, and its ?1, ?2, ... stand for `values`.
    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        for (Rows rows = Query(sql, values...); rows.Next();) {
        }
    }

    // The first column of the first row, if there is one.
    template <class T = std::int64_t, class... Values>
    std::optional<T> Number(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Number<T>(0)) : std::nullopt;
    }

    void RunScript(Sql statements);

    // Keeps all that `work` changes, or nothing if it throws.
    template <std::invocable Work>
    auto Transact(Work work) {
        Run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Run("COMMIT");
            return result;
        } catch (...) {
            RollBack();
            throw;
        }
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(Sql sql);
    void RollBack();

    std::unique_ptr<sqlite3, Close> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> prepared_;
};

}  // namespace VEY::Brackwell::Server
