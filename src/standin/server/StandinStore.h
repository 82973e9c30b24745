#pragma once
// The stand-in server's state in an SQLite file: players, their feature books and the score board.
//
// Each feature keeps one JSON "book" per player and topic ("ads", "red_packets", "sign_in", ...),
// so a feature can grow its state without a change of schema. Tokens are kept only as digests.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace standin {

class StandinStore {
public:
    using Json = nlohmann::ordered_json;

    struct Player {
        int64_t uid = 0;
        std::string userName;
        int64_t level = 0;  // levels passed
        int64_t score = 0;
        std::string lastDay;  // local day of the last user-information request, "yyyy-MM-dd"
    };

    struct ScoreRow {
        int64_t id = 0;
        std::string idDevice;
        std::string name;
        int64_t score = 0;
        int64_t weapon = 0;
        int64_t indexAvatar = 0;
    };

    // Throws std::runtime_error when the file cannot be opened or set up.
    explicit StandinStore(const std::filesystem::path& file);
    ~StandinStore();
    StandinStore(const StandinStore&) = delete;
    StandinStore& operator=(const StandinStore&) = delete;

    // One request's changes are kept together, or not at all.
    void Begin();
    void Commit();
    void Rollback();

    std::optional<Player> PlayerByLogin(std::string_view loginDigest);
    std::optional<Player> PlayerByRegistration(std::string_view registrationDigest);
    std::optional<Player> PlayerById(int64_t uid);
    std::vector<Player> Players();
    // A new player with the next free number, at least firstUid; {uid} in namePattern is replaced.
    Player AddPlayer(std::string_view registrationDigest, int64_t firstUid, std::string_view namePattern);
    void SetLogin(int64_t uid, std::string_view loginDigest);
    void SavePlayer(const Player& player);

    // The player's book of a topic; an empty object when there is none yet.
    Json Book(int64_t uid, std::string_view topic);
    void SaveBook(int64_t uid, std::string_view topic, const Json& book);

    // Score board rows are keyed by device; a post replaces the device's row.
    void PutScore(const ScoreRow& row);
    // Best first; minScore inclusive, maxScore exclusive.
    std::vector<ScoreRow> Scores(int64_t limit, std::optional<int64_t> minScore, std::optional<int64_t> maxScore);
    std::optional<ScoreRow> ScoreOf(std::string_view idDevice);
    // 1 + the rows that rank above the device's row.
    int64_t RankOf(const ScoreRow& row);

private:
    void Execute(const char* sql);
    sqlite3* db = nullptr;
};

}  // namespace standin
