#pragma once
// The stand-in score server: plain form posts answered with text rows, and player avatars.
//
// Rows are "id;name;score;weapon;avatar;device" for lists (best first) and "id;name;score;rank;avatar"
// for a player's own row; "null" means no rows. A list's "minScore" is inclusive, "maxScore" exclusive,
// so a score of exactly 100, 500 or 1000 belongs to the higher band. Names lose ";" and line breaks,
// which the row format cannot carry.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "standin/server/StandinRules.h"
#include "standin/server/StandinStore.h"

namespace standin {

class ScoreService {
public:
    using Form = std::multimap<std::string, std::string>;
    struct Reply {
        int httpStatus = 200;
        std::string body;
        std::string contentType = "text/plain; charset=utf-8";
    };

    // Where the game's score-server addresses begin, below the base address.
    static constexpr std::string_view kFolder = "/Ostrander/Pulpstrike/";

    // Adds the rules' sample rows for devices that have none. Throws std::runtime_error as StandinStore does.
    ScoreService(const std::filesystem::path& stateFile, std::filesystem::path avatarFolder, const StandinRules& rules);

    // Any "{kFolder}PostScore.php", "GetScore.php" or "GetMyScore.php" post; false for other paths.
    bool Serves(std::string_view path) const;
    Reply Post(std::string_view path, const Form& form);
    // "UpAvatar.php": the file part "fileUpload" named "<device>.jpg".
    Reply UpAvatar(const std::string& fileName, const std::string& content);
    // GET "avatars/<device>.jpg", with the device already decoded from the path.
    Reply Avatar(const std::string& idDevice);

private:
    Reply PostScore(const Form& form);
    Reply GetScore(const Form& form);
    Reply GetMyScore(const Form& form);
    std::filesystem::path AvatarFile(const std::string& idDevice) const;

    std::mutex mutex;
    StandinStore store;
    std::filesystem::path avatarFolder;
    int64_t mostAvatarBytes;
};

}  // namespace standin
