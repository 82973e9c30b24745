// Modules: the score server's record post and picture upload.
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/rewards/ScoreServer.h"

namespace {
constexpr int kJpegQuality = 90;
// Replies are compared with the whole word, so even a trailing newline counts as a failure.
const char* const kDone = "Done";
}  // namespace

// Builds the record from the saved settings, with a default for each one not yet stored, and hands
// the callback true only for an exact "Done" reply.
engine::Routine Modules::PostScore(std::function<void(bool)> callback) {
    Log("score server: device " + deviceId);
    // With an own picture the index goes out as 0, which MineRankController::GetMyScore reads back
    // as "load the uploaded picture".
    bool ownPicture = engine::Settings::GetInt("UseMyImage", 0) == 1;
    ScoreServer::Fields fields{
        {"idDevice", deviceId},
        {"name", ScoreServer::CleanName(engine::Settings::GetString("yourName", "NoName"))},
        {"score", std::to_string(engine::Settings::GetInt("LevCount", 1))},
        {"weapon", std::to_string(engine::Settings::GetInt("KnifeSel", 0))},
        {"indexAvatar", std::to_string(ownPicture ? 0 : engine::Settings::GetInt("IndexAvatar", 1))},
    };
    auto reply = std::make_shared<std::string>();
    auto read = ScoreServer::Read(linkPostScore, std::move(fields), reply);
    co_await read;
    if (callback) callback(*reply == kDone);
}

engine::Routine Modules::UpAvatar(engine::Ref<engine::Texture> picture) {
    if (!picture) co_return;
    std::vector<uint8_t> jpeg = picture->EncodeJpeg(kJpegQuality);
    engine::FormPart file{"fileUpload", std::string(jpeg.begin(), jpeg.end()), deviceId + ".jpg", "image/jpeg"};
    auto request = engine::WebRequest::PostMultipart(linkPostAvatar, {file});
    request->Send();
    // Looks again every requestTime seconds. The outcome goes to the log alone; the caller is not
    // told.
    while (!request->isDone()) {
        auto wait = engine::WaitSeconds(requestTime);
        co_await wait;
    }
    bool done = request->text() == kDone;
    Log(std::string("score server: picture upload ") + (done ? "done" : "not accepted"));
}
