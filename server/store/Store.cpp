/*
 * Keeps documents in a single SQLite file through short-lived prepared statements, and turns
 * SQLite's error codes into exceptions. Opening takes an exclusive lock, checks the file and
 * creates the tables if it is new, all before the store can be used. Afterwards reads and writes
 * are one statement each, except that adding a document first draws a number from a counter.
 * Callers group changes with begin() and commit(), or undo them with rollback().
 */
#include "server/store/Store.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// Stored in the file as user_version. Raising it makes prepareSchema() refuse existing databases
// unless a conversion is added there.
constexpr int kSchemaVersion = 1;

[[noreturn]] void failAsDamaged(sqlite3* database) {
    throw std::runtime_error(
        fmt::format("{} is damaged and was left as it is; restore a copy, or move it away to start anew",
                    sqlite3_db_filename(database, "main")));
}

// Reads the error of the connection's latest call, so it must run before any other call on that
// connection.
[[noreturn]] void fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) failAsDamaged(database);
    if (code == SQLITE_FULL || code == SQLITE_IOERR) {
        throw std::runtime_error(
            fmt::format("cannot write to {}; is the disk full?", sqlite3_db_filename(database, "main")));
    }
    throw std::runtime_error(fmt::format("database error: {}", sqlite3_errmsg(database)));
}

// One prepared statement. Bound bytes must outlive it.
class Statement {
public:
    // If preparing fails, the destructor does not run, but SQLite has then left the statement null
    // and there is nothing to release.
    Statement(sqlite3* database, const char* sql) : m_database(database) {
        check(sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_statement); }

    // Parameters are numbered from 1, so the counter rises before each use and values must be
    // bound in the order of the question marks.
    Statement& text(std::string_view value) {
        return check(sqlite3_bind_text64(m_statement, ++m_bound, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }
    Statement& bytes(std::string_view value) {
        // A null pointer would be bound as NULL, which the body column forbids; an empty document
        // therefore needs some other address.
        return check(
            sqlite3_bind_blob64(m_statement, ++m_bound, value.empty() ? "" : value.data(), value.size(), nullptr));
    }
    Statement& number(int64_t value) { return check(sqlite3_bind_int64(m_statement, ++m_bound, value)); }

    // False when there is no further row.
    bool step() {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) fail(m_database);
        return result == SQLITE_ROW;
    }
    int64_t firstNumber() { return step() ? sqlite3_column_int64(m_statement, 0) : 0; }
    // Valid only after step() has returned true. SQLite gives a null pointer for an empty blob,
    // which becomes an empty string.
    std::string rowBytes() {
        const auto* start = static_cast<const char*>(sqlite3_column_blob(m_statement, 0));
        return start ? std::string(start, sqlite3_column_bytes(m_statement, 0)) : std::string();
    }

private:
    Statement& check(int result) {
        if (result != SQLITE_OK) fail(m_database);
        return *this;
    }

    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
    int m_bound = 0;
};

}  // namespace

void Store::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

Store::Store(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    sqlite3* database = nullptr;
    const int opened = sqlite3_open((directory / "world.db").c_str(), &database);
    // Taken over before the result is checked, because SQLite usually hands out a connection even
    // when opening fails, and that too must be closed.
    m_database.reset(database);
    if (opened != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open the database in {}", directory.string()));
    }
    // Closing would write the journal of a killed server into the file, so not before that is known to be sound.
    keepJournalOnClose(true);

    // The exclusive lock is what keeps a second server out; the system drops it when this process dies.
    const char* const kSettings =
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; BEGIN EXCLUSIVE";
    // The transaction begun here stays open until commit() below, so the check and the schema
    // change happen under the lock.
    const int locked = sqlite3_exec(database, kSettings, nullptr, nullptr, nullptr);
    if (locked == SQLITE_BUSY) {
        throw std::runtime_error(fmt::format("another server is already using {}", directory.string()));
    }
    if (locked != SQLITE_OK) fail(database);
    // A sound file yields the single row 'ok', so the comparison gives 1; otherwise the first row
    // describes a problem and gives 0.
    if (Statement(database, "SELECT quick_check = 'ok' FROM pragma_quick_check").firstNumber() == 0) reportDamage();
    prepareSchema();
    commit();
    // The file has passed its check, so closing may again write the journal into it.
    keepJournalOnClose(false);
}

void Store::reportDamage() {
    keepJournalOnClose(true);
    failAsDamaged(m_database.get());
}

void Store::keepJournalOnClose(bool keep) {
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{keep}, nullptr);
}

void Store::prepareSchema() {
    const int64_t version = Statement(m_database.get(), "PRAGMA user_version").firstNumber();
    // A new file has version 0 and goes on to get its tables; any other foreign version is refused
    // untouched.
    if (version == kSchemaVersion) return;
    if (version != 0) {
        throw std::runtime_error(
            fmt::format("the database has version {}, and this server reads version {}", version, kSchemaVersion));
    }
    execute(
        "CREATE TABLE documents (kind TEXT NOT NULL, id INTEGER NOT NULL, body BLOB NOT NULL, PRIMARY KEY (kind, id));"
        "CREATE TABLE counters (kind TEXT PRIMARY KEY, last INTEGER NOT NULL)");
    // Set in the same transaction as the tables, so a crash cannot leave one without the other.
    execute(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
}

void Store::execute(const char* sql) {
    if (sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(m_database.get());
}

void Store::begin() {
    execute("BEGIN");
}

void Store::commit() {
    execute("COMMIT");
}

void Store::rollback() {
    // Some errors end the transaction by themselves.
    if (!sqlite3_get_autocommit(m_database.get())) execute("ROLLBACK");
}

std::optional<std::string> Store::get(std::string_view kind, int64_t id) {
    Statement query(m_database.get(), "SELECT body FROM documents WHERE kind = ? AND id = ?");
    // No row gives nullopt, which callers can tell from a stored document that is empty.
    if (!query.text(kind).number(id).step()) return std::nullopt;
    return query.rowBytes();
}

std::vector<std::string> Store::all(std::string_view kind) {
    Statement query(m_database.get(), "SELECT body FROM documents WHERE kind = ? ORDER BY id");
    query.text(kind);
    std::vector<std::string> documents;
    while (query.step()) documents.push_back(query.rowBytes());
    return documents;
}

void Store::put(std::string_view kind, int64_t id, std::string_view bytes) {
    // An existing document with this kind and number is replaced. The counters are not touched, so
    // numbers chosen by the caller are unknown to add().
    Statement(m_database.get(), "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)")
        .text(kind)
        .number(id)
        .bytes(bytes)
        .step();
}

int64_t Store::add(std::string_view kind, std::string_view bytes) {
    const char* const kCount =
        "INSERT INTO counters VALUES (?, 1) ON CONFLICT (kind) DO UPDATE SET last = last + 1 RETURNING last";
    // The first document of a kind gets 1, the next 2. Erasing leaves the counter alone, so a
    // number is not given out again. Counter and document are separate statements, and are only
    // saved together inside a transaction.
    const int64_t id = Statement(m_database.get(), kCount).text(kind).firstNumber();
    put(kind, id, bytes);
    return id;
}

// Erasing a document that does not exist changes nothing and is no error.
void Store::erase(std::string_view kind, int64_t id) {
    Statement(m_database.get(), "DELETE FROM documents WHERE kind = ? AND id = ?").text(kind).number(id).step();
}

}  // namespace server
