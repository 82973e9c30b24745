#include "standin/server/ScoreService.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/graphics/Texture.h"
#include "standin/server/RequestSignature.h"

namespace standin {
namespace {

constexpr int64_t kMostRows = 100;
constexpr std::string_view kDone = "Done";
constexpr std::string_view kNoRows = "null";

std::optional<int64_t> Integer(const ScoreService::Form& form, const std::string& key) {
    auto at = form.find(key);
    if (at == form.end()) return std::nullopt;
    int64_t value = 0;
    const std::string& text = at->second;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Text(const ScoreService::Form& form, const std::string& key) {
    auto at = form.find(key);
    return at == form.end() ? std::string() : at->second;
}

// The row format has no escape: a field may not hold its separators.
std::string RowSafe(std::string text) {
    std::erase_if(text, [](char c) { return c == ';' || c == '\n' || c == '\r'; });
    return text;
}

// A sample player's uploaded picture: a round face in `colour` on a pale ground.
std::string SamplePicture(const std::string& colour) {
    constexpr int kSide = 160;
    constexpr float kFace = 0.38f, kEye = 0.06f;
    engine::Color face = engine::Color::FromHex(colour);
    engine::Texture picture(kSide, kSide, engine::Color{0.98f, 0.94f, 0.84f, 1});
    auto inside = [](float x, float y, float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            float u = (x + 0.5f) / kSide, v = (y + 0.5f) / kSide;
            if (inside(u, v, 0.5f, 0.5f, kFace)) picture.SetPixel(x, y, face);
            if (inside(u, v, 0.38f, 0.58f, kEye) || inside(u, v, 0.62f, 0.58f, kEye))
                picture.SetPixel(x, y, engine::Color{0.15f, 0.1f, 0.08f, 1});
            if (inside(u, v, 0.5f, 0.4f, 0.16f) && !inside(u, v, 0.5f, 0.46f, 0.16f))
                picture.SetPixel(x, y, engine::Color{0.15f, 0.1f, 0.08f, 1});
        }
    }
    std::vector<uint8_t> jpeg = picture.EncodeJpeg();
    return std::string(jpeg.begin(), jpeg.end());
}

ScoreService::Reply Error(std::string why) {
    return {400, "Error: " + why};
}

}  // namespace

ScoreService::ScoreService(const std::filesystem::path& stateFile, std::filesystem::path folder,
                           const StandinRules& rules)
    : store(stateFile), avatarFolder(std::move(folder)) {
    rules.Require("/score_board/samples", "array");
    mostAvatarBytes = rules.Integer("/score_board/most_avatar_bytes");
    std::filesystem::create_directories(avatarFolder);
    store.Begin();
    for (const auto& sample : rules.At("/score_board/samples")) {
        StandinStore::ScoreRow row;
        row.idDevice = sample.value("idDevice", std::string());
        if (row.idDevice.empty() || store.ScoreOf(row.idDevice)) continue;
        row.name = RowSafe(sample.value("name", std::string()));
        row.score = sample.value("score", int64_t{0});
        row.weapon = sample.value("weapon", int64_t{0});
        row.indexAvatar = sample.value("indexAvatar", int64_t{1});
        store.PutScore(row);
    }
    store.Commit();
    for (const auto& sample : rules.At("/score_board/samples")) {
        std::string colour = sample.value("picture", std::string());
        std::filesystem::path file = AvatarFile(sample.value("idDevice", std::string()));
        if (colour.empty() || std::filesystem::exists(file)) continue;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        std::string bytes = SamplePicture(colour);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

bool ScoreService::Serves(std::string_view path) const {
    if (!path.starts_with(kFolder)) return false;
    std::string_view name = path.substr(kFolder.size());
    return name == "PostScore.php" || name == "GetScore.php" || name == "GetMyScore.php";
}

ScoreService::Reply ScoreService::Post(std::string_view path, const Form& form) {
    std::lock_guard lock(mutex);
    std::string_view name = path.substr(kFolder.size());
    if (name == "PostScore.php") return PostScore(form);
    if (name == "GetScore.php") return GetScore(form);
    return GetMyScore(form);
}

ScoreService::Reply ScoreService::PostScore(const Form& form) {
    StandinStore::ScoreRow row;
    row.idDevice = Text(form, "idDevice");
    row.name = RowSafe(Text(form, "name"));
    auto score = Integer(form, "score"), weapon = Integer(form, "weapon"), avatar = Integer(form, "indexAvatar");
    if (row.idDevice.empty()) return Error("no idDevice");
    if (!score || !weapon || !avatar) return Error("score, weapon and indexAvatar must be whole numbers");
    row.score = *score;
    row.weapon = *weapon;
    row.indexAvatar = *avatar;
    store.PutScore(row);
    return {200, std::string(kDone)};
}

ScoreService::Reply ScoreService::GetScore(const Form& form) {
    auto limit = Integer(form, "limit");
    if (!limit || *limit < 1) return Error("limit must be a positive number");
    std::optional<int64_t> least, most;
    if (form.count("minScore") && !(least = Integer(form, "minScore"))) return Error("minScore");
    if (form.count("maxScore") && !(most = Integer(form, "maxScore"))) return Error("maxScore");
    auto rows = store.Scores(std::min(*limit, kMostRows), least, most);
    if (rows.empty()) return {200, std::string(kNoRows)};
    std::string body;
    for (const auto& row : rows) {
        if (!body.empty()) body += '\n';
        body += fmt::format("{};{};{};{};{};{}", row.id, row.name, row.score, row.weapon, row.indexAvatar,
                            RowSafe(row.idDevice));
    }
    return {200, body};
}

ScoreService::Reply ScoreService::GetMyScore(const Form& form) {
    std::string device = Text(form, "idDevice");
    if (device.empty()) return Error("no idDevice");
    auto row = store.ScoreOf(device);
    if (!row) return {200, std::string(kNoRows)};
    return {200, fmt::format("{};{};{};{};{}", row->id, row->name, row->score, store.RankOf(*row), row->indexAvatar)};
}

std::filesystem::path ScoreService::AvatarFile(const std::string& idDevice) const {
    // A digest for a name, so that no device id can reach outside the folder.
    return avatarFolder / (RequestSignature::Sha256Hex(idDevice) + ".jpg");
}

ScoreService::Reply ScoreService::UpAvatar(const std::string& fileName, const std::string& content) {
    constexpr std::string_view kEnding = ".jpg";
    if (fileName.size() <= kEnding.size() || !fileName.ends_with(kEnding))
        return Error("the file must be <device>.jpg");
    if (content.size() < 3 || static_cast<unsigned char>(content[0]) != 0xFF ||
        static_cast<unsigned char>(content[1]) != 0xD8 || static_cast<unsigned char>(content[2]) != 0xFF)
        return Error("not a JPEG picture");
    if (static_cast<int64_t>(content.size()) > mostAvatarBytes) return Error("picture too large");
    std::lock_guard lock(mutex);
    std::filesystem::path target = AvatarFile(fileName.substr(0, fileName.size() - kEnding.size()));
    std::filesystem::path part = target;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) return {500, "Error: cannot store the picture"};
    }
    std::filesystem::rename(part, target);  // whole or not at all
    return {200, std::string(kDone)};
}

ScoreService::Reply ScoreService::Avatar(const std::string& idDevice) {
    std::lock_guard lock(mutex);
    std::ifstream in(AvatarFile(idDevice), std::ios::binary);
    if (!in) return {404, "no picture"};
    std::stringstream bytes;
    bytes << in.rdbuf();
    return {200, bytes.str(), "image/jpeg"};
}

}  // namespace standin
