/*
 * Stores typed key-value settings in one SQLite table, with a cache of rows in front of it. Reads
 * try the cache, then a prepared statement; writes and deletes drop the cached key and go straight
 * to the database. One process-wide store holds the handle, statement and cache, and its mutex is
 * taken by the helpers that read and write. Open swaps a file in, setting an unreadable one aside;
 * without a file, an in-memory database is made on first use.
 */
#include "engine/storage/Settings.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Log.h"

namespace engine {
namespace {

// These numbers are stored in the kind column, so changing them would misread existing files.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };

// One table row, or with found false the knowledge that the key is absent.
struct Row {
    bool found = false;
    int kind = 0;
    int64_t i = 0;
    double f = 0;
    std::string s;
};

// Settings live in memory without a file (tests, and before Open) so that callers never fail.
struct Store {
    // Guards the handle, the statement and the cache together. It is not recursive, so helpers
    // called under it must not lock it.
    std::mutex mutex;
    sqlite3* db = nullptr;
    // The read statement, prepared once per database: games read settings every frame.
    sqlite3_stmt* read = nullptr;
    // The database that the statement and the cache belong to; when it differs from db, both are
    // stale.
    sqlite3* readDb = nullptr;
    std::optional<std::string> recovery;
    // What reads found, absent keys too; every write through here forgets its key. This process
    // alone writes the profile's settings (the profile is locked against a second copy).
    std::unordered_map<std::string, Row> known;
};

Store& S() {
    static Store s;
    return s;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns an open database with its table in place, or null with the reason in error.
sqlite3* OpenDb(const std::filesystem::path& file, std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : "cannot open";
        // SQLite usually hands back a handle even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Wait up to 2000 ms for a lock held by another connection before giving up.
    sqlite3_busy_timeout(db, 2000);
    // SQLite opens a file lazily, so damage may show only when these statements first read it; the
    // count makes sure the table itself can be queried.
    bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
              Exec(db,
                   "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                   "ival INTEGER, fval REAL, sval TEXT)") &&
              Exec(db, "SELECT count(*) FROM settings");
    if (!ok) {
        // The message belongs to the handle, so copy it before closing.
        if (error) *error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Call with the mutex held: it may create the in-memory database and store its handle.
sqlite3* Db() {
    Store& s = S();
    if (!s.db) {
        std::string error;
        s.db = OpenDb(":memory:", &error);
    }
    return s.db;
}

// Drops the statement and the cache together, as both describe one database. The mutex must be
// held, and the statement's database must still be open.
void ForgetRead(Store& s) {
    if (s.read) sqlite3_finalize(s.read);
    s.read = nullptr;
    s.readDb = nullptr;
    s.known.clear();
}

Row Read(const std::string& key) {
    Store& store = S();
    std::lock_guard lock(store.mutex);
    Row row;
    sqlite3* db = Db();
    // Cached rows count only while they come from the current database.
    if (store.readDb == db)
        if (auto it = store.known.find(key); it != store.known.end()) return it->second;
    if (store.readDb != db) {
        ForgetRead(store);
        if (sqlite3_prepare_v2(db, "SELECT kind, ival, fval, sval FROM settings WHERE key = ?", -1, &store.read,
                               nullptr) != SQLITE_OK) {
            // The failure is not cached, so the next read tries to prepare the statement again.
            ForgetRead(store);
            return row;
        }
        store.readDb = db;
    }
    sqlite3_stmt* st = store.read;
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) {
        row.found = true;
        row.kind = sqlite3_column_int(st, 0);
        row.i = sqlite3_column_int64(st, 1);
        row.f = sqlite3_column_double(st, 2);
        // A NULL column gives a null pointer, and the text then stays empty.
        if (auto* t = sqlite3_column_text(st, 3)) row.s = reinterpret_cast<const char*>(t);
    }
    // Without the reset the statement could not run for the next key, and it could hold a read
    // transaction open.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    store.known.emplace(key, row);
    return row;
}

void Write(const std::string& key, int kind, int64_t i, double f, const std::string& s) {
    std::lock_guard lock(S().mutex);
    // Forgotten before the write is tried, so the next read asks the database whether or not the
    // write succeeds.
    S().known.erase(key);
    sqlite3_stmt* st = nullptr;
    // The key is the primary key, so a new value replaces the old row even when its kind differs:
    // after SetInt and then SetString, only the text remains.
    if (sqlite3_prepare_v2(Db(), "INSERT OR REPLACE INTO settings (key, kind, ival, fval, sval) VALUES (?, ?, ?, ?, ?)",
                           -1, &st, nullptr) != SQLITE_OK) {
        Log::Error(fmt::format("settings: cannot write: {}", sqlite3_errmsg(Db())));
        return;
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 2, kind);
    sqlite3_bind_int64(st, 3, i);
    sqlite3_bind_double(st, 4, f);
    sqlite3_bind_text(st, 5, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) != SQLITE_DONE) Log::Error(fmt::format("settings: cannot write: {}", sqlite3_errmsg(Db())));
    sqlite3_finalize(st);
}

}  // namespace

void Settings::Open(const std::filesystem::path& file) {
    // Close takes the mutex itself, so Open locks it only further down, for the swap.
    Close();
    std::string error;
    sqlite3* db = OpenDb(file, &error);
    // Only an existing file is set aside; if there is none, the failure lies elsewhere, such as in
    // a missing folder, and is thrown below.
    if (!db && std::filesystem::exists(file)) {
        auto stamp =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::filesystem::path aside = file;
        aside += fmt::format(".unreadable-{}", stamp);
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        // These side files belong to the old database; left behind, they could be taken for the
        // new file's own.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::remove(side, ec);
        }
        std::string message =
            fmt::format("The settings file {} could not be read ({}); it was set aside as {} and new settings begin.",
                        file.string(), error, aside.string());
        Log::ConnectionFailed(message);
        S().recovery = message;
        db = OpenDb(file, &error);
    }
    // Reached when there was no file to set aside or the second try failed too. No handle is set
    // then, so later calls use an in-memory database.
    if (!db) throw std::runtime_error(fmt::format("cannot open the settings file {}: {}", file.string(), error));
    std::lock_guard lock(S().mutex);
    ForgetRead(S());  // it may belong to the in-memory settings used before
    S().db = db;
}

void Settings::Close() {
    std::lock_guard lock(S().mutex);
    // An unfinished statement would keep the database open.
    if (S().readDb == S().db) ForgetRead(S());
    if (S().db) sqlite3_close(S().db);
    // Without a handle, the next read or write starts an empty in-memory database.
    S().db = nullptr;
}

bool Settings::IsOpen() {
    return S().db != nullptr;
}

std::optional<std::string> Settings::LastRecovery() {
    // The message outlives Close and is replaced only by a later recovery.
    return S().recovery;
}

int Settings::GetInt(const std::string& key, int fallback) {
    Row r = Read(key);
    // Kinds are not converted: a key stored as the float 2.0 gives the fallback here.
    if (!r.found || r.kind != kInt) return fallback;
    return static_cast<int>(r.i);
}

float Settings::GetFloat(const std::string& key, float fallback) {
    Row r = Read(key);
    if (!r.found || r.kind != kFloat) return fallback;
    // Every float fits a double exactly, so a stored value comes back unchanged.
    return static_cast<float>(r.f);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    Row r = Read(key);
    if (!r.found || r.kind != kText) return fallback;
    return r.s;
}

void Settings::SetInt(const std::string& key, int value) {
    // The columns of the other kinds get zero or empty text; the kind tells which one counts.
    Write(key, kInt, value, 0, "");
}
void Settings::SetFloat(const std::string& key, float value) {
    Write(key, kFloat, 0, value, "");
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Write(key, kText, 0, 0, value);
}

bool Settings::HasKey(const std::string& key) {
    // True for a key of any kind, so a typed read can still return its fallback.
    return Read(key).found;
}

void Settings::DeleteKey(const std::string& key) {
    std::lock_guard lock(S().mutex);
    // A cached row would otherwise keep answering for the deleted key.
    S().known.erase(key);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(Db(), "DELETE FROM settings WHERE key = ?", -1, &st, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
}

void Settings::DeleteAll() {
    std::lock_guard lock(S().mutex);
    S().known.clear();
    // Only the rows go; the table stays, so the prepared read statement can still be used.
    Exec(Db(), "DELETE FROM settings");
}

}  // namespace engine
