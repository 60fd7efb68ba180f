/*
 * Wraps one SQLite connection, from creating the file to running cached prepared statements. Query
 * gets a statement from Prepare, binds its values and lends it out as Rows, which Next() steps
 * through. Rows only resets the statement when it goes; the Database owns and finalizes it, so no
 * Rows may outlive its Database.
 */
#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VEY::Brackwell::Server {
namespace {

// How long to wait for an operator's tool that has the file open.
constexpr int kBusyMilliseconds = 2000;

// The message describes the connection's latest failure, so read it before making another call
// there.
void Check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

// A failure here shows when SQLite opens the file.
void CreateOwnerOnly(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (std::error_code ignored; fs::create_directories(file.parent_path(), ignored)) {
        fs::permissions(file.parent_path(), fs::perms::owner_all, ignored);
    }
    // O_EXCL leaves an existing file and its mode alone. SQLite takes the new, empty file for an
    // empty database.
    const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (created >= 0) close(created);
}

}  // namespace

// Don't call it again after false: SQLite would run the statement from the start.
bool Rows::Next() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, sqlite3_db_handle(statement_.get()));
    return result == SQLITE_ROW;
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // A NULL column reads as empty text. The explicit length keeps zero bytes inside the text.
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

void Rows::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_.get(), index, value), sqlite3_db_handle(statement_.get()));
}

void Rows::Bind(int index, std::string_view value) {
    // An empty view may hold a null pointer, which SQLite would store as NULL instead of empty
    // text. SQLITE_TRANSIENT has the bytes copied, so the value may go after the call.
    Check(sqlite3_bind_text64(statement_.get(), index, value.empty() ? "" : value.data(), value.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(statement_.get()));
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    // Bindings survive a reset, but Query binds its values anew. The result would only repeat an
    // error that Next() has thrown.
    sqlite3_reset(statement);
}

Database::Database(const std::filesystem::path& file) {
    if (!file.empty()) CreateOwnerOnly(file);
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, since a failed open usually still yields a handle that must be
    // closed.
    connection_.reset(opened);
    Check(result, opened);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // A reply promises that its change is on the disk: the game confirms purchases on the strength of it.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void Database::RunScript(Sql statements) {
    Check(sqlite3_exec(connection_.get(), statements.text, nullptr, nullptr, nullptr), connection_.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // Keyed by the literal's address, not its characters. Two live Rows from one literal would
    // share a statement, so finish one before starting the next.
    auto& statement = prepared_[sql.text];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        Check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr),
              connection_.get());
        statement.reset(made);
    }
    return statement.get();
}

// After some errors SQLite has rolled back by itself, and then this fails harmlessly.
void Database::RollBack() {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Close::operator()(sqlite3* connection) const {
    // Runs after the statements are finalized, because prepared_ is declared after connection_;
    // with statements left, SQLite would refuse to close.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace VEY::Brackwell::Server
