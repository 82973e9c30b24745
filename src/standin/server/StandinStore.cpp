/*
 * Keeps players, their JSON books and the score board in one SQLite connection that the store
 * owns. Each query prepares a Statement, binds its values, steps it and copies the columns out
 * before the statement is finalised. SQLite errors surface as std::runtime_error, so a caller that
 * groups changes with Begin and Commit can answer an exception with Rollback. Nothing here locks a
 * mutex around the connection or the transaction it may have open.
 */
#include "standin/server/StandinStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace standin {
namespace {

// One prepared statement, finalised on every path out.
class Statement {
public:
    // When preparing fails, the throw leaves the constructor and the destructor does not run;
    // SQLite has then set stmt to null, so nothing leaks.
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) Fail("prepare");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, whereas the result columns read below count from 0.
    Statement& Bind(int at, int64_t value) {
        if (sqlite3_bind_int64(stmt, at, value) != SQLITE_OK) Fail("bind");
        return *this;
    }
    Statement& Bind(int at, std::string_view text) {
        // The length is passed because a string_view need not end in a zero byte, and
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
        if (sqlite3_bind_text(stmt, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail("bind");
        return *this;
    }
    Statement& BindNull(int at) {
        if (sqlite3_bind_null(stmt, at) != SQLITE_OK) Fail("bind");
        return *this;
    }
    // True while there is a row.
    bool Step() {
        // An INSERT or UPDATE does its whole work in the first call and returns false; a broken
        // UNIQUE rule shows up here as an exception.
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail("step");
        return false;
    }
    int64_t Integer(int column) const { return sqlite3_column_int64(stmt, column); }
    std::string Text(int column) const {
        // Ask for the text before its byte count, since fetching it may convert the value and
        // change its length. SQL NULL becomes the empty string.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        throw std::runtime_error(fmt::format("stand-in state: {} failed: {}", what, sqlite3_errmsg(db)));
    }
    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

// Run at each opening, so every statement must tolerate existing tables. UNIQUE on login still
// lets many players have none, because SQLite treats NULLs as distinct.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS player (
    uid INTEGER PRIMARY KEY,
    registration TEXT NOT NULL UNIQUE,
    login TEXT UNIQUE,
    user_name TEXT NOT NULL,
    user_level INTEGER NOT NULL DEFAULT 0,
    user_score INTEGER NOT NULL DEFAULT 0,
    last_day TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS book (
    uid INTEGER NOT NULL,
    topic TEXT NOT NULL,
    state TEXT NOT NULL,
    PRIMARY KEY (uid, topic)
);
CREATE TABLE IF NOT EXISTS score (
    id INTEGER PRIMARY KEY,
    id_device TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    score INTEGER NOT NULL,
    weapon INTEGER NOT NULL,
    index_avatar INTEGER NOT NULL
);
)";

// ReadPlayer picks these columns by position and fills Player in field order, so the three must
// change together; kScoreColumns, ReadScore and ScoreRow are tied in the same way.
constexpr const char* kPlayerColumns = "SELECT uid, user_name, user_level, user_score, last_day FROM player ";

StandinStore::Player ReadPlayer(const Statement& s) {
    return {s.Integer(0), s.Text(1), s.Integer(2), s.Integer(3), s.Text(4)};
}

StandinStore::ScoreRow ReadScore(const Statement& s) {
    return {s.Integer(0), s.Text(1), s.Text(2), s.Integer(3), s.Integer(4), s.Integer(5)};
}

constexpr const char* kScoreColumns = "SELECT id, id_device, name, score, weapon, index_avatar FROM score ";

}  // namespace

StandinStore::StandinStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.string().c_str(), &db) != SQLITE_OK) {
        // A failed open usually still yields a handle: its message must be read before closing,
        // and it must be closed here because the destructor does not run after a throwing
        // constructor.
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        throw std::runtime_error(fmt::format("cannot open the stand-in state {}: {}", file.string(), why));
    }
    // Set before the first statement, so that the set-up too waits up to 2 seconds for a lock held
    // by another connection.
    sqlite3_busy_timeout(db, 2000);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute(kSchema);
    } catch (...) {
        sqlite3_close(db);
        db = nullptr;
        throw;
    }
}

StandinStore::~StandinStore() {
    sqlite3_close(db);
}

// Runs all statements in the text, which kSchema needs; a Statement would prepare only the first.
// SQLite allocates the error text, so it is copied and then freed.
void StandinStore::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string why = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(fmt::format("stand-in state: {}", why));
    }
}

void StandinStore::Begin() {
    // IMMEDIATE takes the write lock at once, so no other connection can write between a read and
    // the write based on it, as in AddPlayer. Transactions do not nest: a second Begin before
    // Commit or Rollback throws.
    Execute("BEGIN IMMEDIATE");
}
void StandinStore::Commit() {
    Execute("COMMIT");
}
void StandinStore::Rollback() {
    // Autocommit is on when no transaction is open, for instance after SQLite has rolled back by
    // itself on an error; ROLLBACK would then fail, so it is skipped.
    if (!sqlite3_get_autocommit(db)) Execute("ROLLBACK");
}

std::optional<StandinStore::Player> StandinStore::PlayerByLogin(std::string_view loginDigest) {
    Statement s(db, (std::string(kPlayerColumns) + "WHERE login = ?").c_str());
    s.Bind(1, loginDigest);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

std::optional<StandinStore::Player> StandinStore::PlayerByRegistration(std::string_view registrationDigest) {
    Statement s(db, (std::string(kPlayerColumns) + "WHERE registration = ?").c_str());
    s.Bind(1, registrationDigest);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

std::optional<StandinStore::Player> StandinStore::PlayerById(int64_t uid) {
    Statement s(db, (std::string(kPlayerColumns) + "WHERE uid = ?").c_str());
    s.Bind(1, uid);
    if (!s.Step()) return std::nullopt;
    return ReadPlayer(s);
}

std::vector<StandinStore::Player> StandinStore::Players() {
    Statement s(db, (std::string(kPlayerColumns) + "ORDER BY uid").c_str());
    std::vector<Player> players;
    while (s.Step()) players.push_back(ReadPlayer(s));
    return players;
}

StandinStore::Player StandinStore::AddPlayer(std::string_view registrationDigest, int64_t firstUid,
                                             std::string_view namePattern) {
    int64_t uid = firstUid;
    {
        Statement s(db, "SELECT MAX(uid) FROM player");
        // MAX over an empty table gives one row holding NULL, read as 0, so the first player gets
        // firstUid if that is at least 1. With firstUid 1000, a highest uid of 1004 gives 1005.
        if (s.Step()) uid = std::max(firstUid, s.Integer(0) + 1);
    }
    std::string name(namePattern);
    // Only the first {uid} is replaced; 5 is the length of that marker.
    if (auto at = name.find("{uid}"); at != std::string::npos) name.replace(at, 5, std::to_string(uid));
    Statement s(db, "INSERT INTO player (uid, registration, user_name) VALUES (?, ?, ?)");
    s.Bind(1, uid).Bind(2, registrationDigest).Bind(3, name).Step();
    // The zeros and the empty day repeat the column defaults of kSchema, which the INSERT relies
    // on.
    return {uid, name, 0, 0, ""};
}

// Replaces any earlier login. A digest that another player holds breaks the UNIQUE rule and
// throws; an unknown uid changes nothing and gives no error.
void StandinStore::SetLogin(int64_t uid, std::string_view loginDigest) {
    Statement s(db, "UPDATE player SET login = ? WHERE uid = ?");
    s.Bind(1, loginDigest).Bind(2, uid).Step();
}

void StandinStore::SavePlayer(const Player& player) {
    Statement s(db, "UPDATE player SET user_name = ?, user_level = ?, user_score = ?, last_day = ? WHERE uid = ?");
    s.Bind(1, player.userName).Bind(2, player.level).Bind(3, player.score).Bind(4, player.lastDay);
    s.Bind(5, player.uid).Step();
}

StandinStore::Json StandinStore::Book(int64_t uid, std::string_view topic) {
    Statement s(db, "SELECT state FROM book WHERE uid = ? AND topic = ?");
    s.Bind(1, uid).Bind(2, topic);
    if (!s.Step()) return Json::object();
    // With exceptions turned off, unparsable text yields a discarded value, which is no object and
    // so reads as an empty book.
    Json book = Json::parse(s.Text(0), nullptr, false);
    return book.is_object() ? book : Json::object();
}

// Stores the book whole, without merging: a caller changes what Book returned and passes all of it
// back.
void StandinStore::SaveBook(int64_t uid, std::string_view topic, const Json& book) {
    Statement s(db,
                "INSERT INTO book (uid, topic, state) VALUES (?, ?, ?) "
                "ON CONFLICT (uid, topic) DO UPDATE SET state = excluded.state");
    s.Bind(1, uid).Bind(2, topic).Bind(3, book.dump()).Step();
}

// row.id is ignored. A device that posts again keeps its old id, and so its place among equal
// scores; the new score is stored even when it is lower.
void StandinStore::PutScore(const ScoreRow& row) {
    Statement s(db,
                "INSERT INTO score (id_device, name, score, weapon, index_avatar) VALUES (?, ?, ?, ?, ?) "
                "ON CONFLICT (id_device) DO UPDATE SET name = excluded.name, score = excluded.score, "
                "weapon = excluded.weapon, index_avatar = excluded.index_avatar");
    s.Bind(1, row.idDevice).Bind(2, row.name).Bind(3, row.score).Bind(4, row.weapon).Bind(5, row.indexAvatar);
    s.Step();
}

std::vector<StandinStore::ScoreRow> StandinStore::Scores(int64_t limit, std::optional<int64_t> minScore,
                                                         std::optional<int64_t> maxScore) {
    // A NULL bound switches its half of the condition off. With 100 and 500, a score of 100 is
    // listed and 500 is not. Equal scores go by id, the smaller first, which RankOf must match.
    Statement s(db, (std::string(kScoreColumns) +
                     "WHERE (?1 IS NULL OR score >= ?1) AND (?2 IS NULL OR score < ?2) ORDER BY score DESC, id "
                     "LIMIT ?3")
                        .c_str());
    minScore ? s.Bind(1, *minScore) : s.BindNull(1);
    maxScore ? s.Bind(2, *maxScore) : s.BindNull(2);
    s.Bind(3, limit);
    std::vector<ScoreRow> rows;
    while (s.Step()) rows.push_back(ReadScore(s));
    return rows;
}

std::optional<StandinStore::ScoreRow> StandinStore::ScoreOf(std::string_view idDevice) {
    Statement s(db, (std::string(kScoreColumns) + "WHERE id_device = ?").c_str());
    s.Bind(1, idDevice);
    if (!s.Step()) return std::nullopt;
    return ReadScore(s);
}

// Needs a row read from the store, because its id settles ties. With scores 900, 700 and 700 under
// ids 5, 2 and 8, the row with id 8 has two rows above it and ranks third.
int64_t StandinStore::RankOf(const ScoreRow& row) {
    Statement s(db, "SELECT COUNT(*) FROM score WHERE score > ?1 OR (score = ?1 AND id < ?2)");
    s.Bind(1, row.score).Bind(2, row.id);
    s.Step();
    return s.Integer(0) + 1;
}

}  // namespace standin
