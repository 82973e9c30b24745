#include "standin/host/StandinHost.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/graphics/Texture.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/window/Input.h"

namespace standin {
namespace {

using engine::reflect::Value;
using Json = nlohmann::ordered_json;
using Kind = StandinHost::Placeholder::Kind;

const char* const kRewardType = "RewardAd";
const char* const kInterstitialType = "IntersAd";

struct State {
    bool installed = false;
    int system = 0;
    StandinHost::Options options;
    StandinHost::Placeholder showing;
    double endsAt = 0;
    bool paysOnEnd = true;
    bool closeEarlyScripted = false;
    StandinHost::DrawHook draw;
    std::deque<StandinHost::VideoAnswer> videoScript;
    std::deque<StandinHost::VideoAnswer> interstitialScript;
    std::deque<StandinHost::BindAnswer> bindScript;
    std::deque<std::string> tokenScript;
    std::vector<std::string> calls;
    std::string download;
    bool adsShown = true;
    std::string typedPath;
    int picked = 0;
};

State& S() {
    static State s;
    return s;
}

std::string RandomHex(size_t digits) {
    static std::mt19937_64 gen{std::random_device{}()};
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string out;
    for (size_t i = 0; i < digits; ++i) out += "0123456789abcdef"[nibble(gen)];
    return out;
}

// The device fields are made once per profile; a file that cannot be read is made anew.
Json LoadOrMakeDevice() {
    const auto& file = S().options.stateFile;
    if (!file.empty()) {
        std::ifstream in(file);
        if (in) {
            try {
                Json j = Json::parse(in);
                if (j.is_object() && j.contains("token")) return j;
            } catch (const std::exception&) {
                engine::Log::Warning("stand-in host: its device file could not be read; a new one is made");
            }
        }
    }
    Json j;
    j["token"] = RandomHex(32);
    j["channel"] = "standin";
    j["DEVICEBRAND"] = "Pulpstrike";
    j["deviceId"] = "standin-" + RandomHex(16);
    j["model"] = "Desktop";
    j["platform"] = "desktop";
    j["network"] = "wifi";
    j["metrics"] = "1080x1920";
    if (!file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        auto temp = file;
        temp += ".part";
        {
            std::ofstream out(temp, std::ios::trunc);
            out << j.dump();
        }
        std::filesystem::rename(temp, file, ec);
        if (ec) engine::Log::Warning("stand-in host: its device file could not be written");
    }
    return j;
}

void Post(const std::string& method, const std::string& text) {
    engine::HostBridge::Post(S().options.receiver, method, text);
}

std::string AdEvent(const char* type, const std::string& result) {
    Json j;
    j["type"] = type;
    j["result"] = result;
    j["progress"] = 0;
    return j.dump();
}

std::string Text(const std::vector<Value>& args, size_t i) {
    return i < args.size() ? args[i].ToText() : std::string();
}

// While a placeholder shows, the game is paused and has lost focus, as on a phone.
void Cover(bool cover) {
    engine::Scene& scene = engine::Scene::Current();
    if (cover) {
        scene.SetFocused(false);
        scene.SetPaused(true);
    } else {
        scene.SetPaused(false);
        scene.SetFocused(true);
    }
}

void Show(Kind kind, const std::string& placement, double seconds, std::string label) {
    State& s = S();
    s.showing = {kind, std::move(label), placement, seconds, true};
    s.endsAt = engine::Time::realtimeSinceStartup() + seconds;
    Cover(true);
}

// Ends what shows: a watched video pays first, then closes.
void Finish(bool watched) {
    State& s = S();
    Kind kind = s.showing.kind;
    if (kind == Kind::None || kind == Kind::BindDialog) return;
    s.showing = {};
    Cover(false);
    if (kind == Kind::RewardedVideo) {
        if (watched) {
            Json reward;
            reward["trans_id"] = RandomHex(16);
            reward["result"] = "reward";
            Post("GetAdReward", reward.dump());
        }
        Post("AdClosed", AdEvent(kRewardType, watched ? "finished" : "closed"));
    } else {
        Post("InsertAdCloseData", AdEvent(kInterstitialType, watched ? "finished" : "closed"));
    }
}

void RewardAdShow(const std::string& placement) {
    State& s = S();
    StandinHost::VideoAnswer answer = StandinHost::VideoAnswer::Watch;
    if (!s.videoScript.empty()) {
        answer = s.videoScript.front();
        s.videoScript.pop_front();
    }
    if (answer == StandinHost::VideoAnswer::Fail) {
        Post("AdPlayFailed", AdEvent(kRewardType, "no fill"));
        return;
    }
    Post("AdPlayStart", AdEvent(kRewardType, "start"));
    Show(Kind::RewardedVideo, placement, s.options.videoSeconds, "广告占位 · 激励视频 (stand-in)");
    s.closeEarlyScripted = answer == StandinHost::VideoAnswer::CloseEarly;
}

void IntersAdShow(const std::string& placement) {
    State& s = S();
    StandinHost::VideoAnswer answer = StandinHost::VideoAnswer::Watch;
    if (!s.interstitialScript.empty()) {
        answer = s.interstitialScript.front();
        s.interstitialScript.pop_front();
    }
    if (answer == StandinHost::VideoAnswer::Fail) {
        Post("AdPlayFailed", AdEvent(kInterstitialType, "no fill"));
        return;
    }
    Show(Kind::Interstitial, placement, s.options.interstitialSeconds, "广告占位 · 插屏 (stand-in)");
    s.closeEarlyScripted = answer == StandinHost::VideoAnswer::CloseEarly;
}

void AnswerBindNow(bool link) {
    if (!link) {
        Post("OnWXBindResult", "Fail");
        return;
    }
    Json result;
    result["token"] = RandomHex(32);
    result["nickName"] = "玩家";
    result["avatar"] = "";
    Json j;
    j["success"] = true;
    j["message"] = "ok";
    j["code"] = 200;
    j["result"] = result;
    Post("OnWXBindResult", j.dump());
}

void BindWx() {
    State& s = S();
    if (!s.bindScript.empty()) {
        bool link = s.bindScript.front() == StandinHost::BindAnswer::Succeed;
        s.bindScript.pop_front();
        AnswerBindNow(link);
        return;
    }
    if (!s.draw) {
        // No dialog can be drawn: the link succeeds, as a player who agreed.
        engine::Log::Info("stand-in host: account link accepted (no dialog to show)");
        AnswerBindNow(true);
        return;
    }
    s.showing = {Kind::BindDialog, "绑定微信账号? (stand-in)", "", 0, true};
}

void GetRegisterToken() {
    State& s = S();
    if (!s.tokenScript.empty()) {
        std::string text = s.tokenScript.front();
        s.tokenScript.pop_front();
        Post("RegisterTokenCallBack", text);
        return;
    }
    Post("RegisterTokenCallBack", StandinHost::DeviceFields());
}

const char* const kPickerLabel = "输入图片或视频文件路径后按回车 (Esc 取消): ";

void PostPicker(const std::string& method, const std::string& text) {
    engine::HostBridge::Post(StandinHost::kGalleryReceiver, method, text);
}

void PickImage() {
    State& s = S();
    s.typedPath.clear();
    s.showing = {Kind::PicturePicker, kPickerLabel, "", 0, true};
    engine::Log::Info("stand-in host: the picture picker is open");
}

// The largest centred square of a picture.
std::unique_ptr<engine::Texture> CropSquare(const engine::Texture& picture) {
    int side = std::min(picture.width(), picture.height());
    int x0 = (picture.width() - side) / 2, y0 = (picture.height() - side) / 2;
    auto square = std::make_unique<engine::Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) square->SetPixel(x, y, picture.GetPixel(x0 + x, y0 + y));
    return square;
}

void StepPicker() {
    State& s = S();
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        // The back key that cancels the picker is not the game's as well.
        engine::Input::ConsumeKeyDown(engine::Key::Escape);
        StandinHost::CancelPicker();
        return;
    }
    s.typedPath += engine::Input::inputString();
    if (engine::Input::GetKeyDown(engine::Key::Backspace) && !s.typedPath.empty()) {
        // Drop a whole UTF-8 character.
        do {
            s.typedPath.pop_back();
        } while (!s.typedPath.empty() && (static_cast<unsigned char>(s.typedPath.back()) & 0xC0) == 0x80);
    }
    s.showing.label = kPickerLabel + s.typedPath;
    if (engine::Input::GetKeyDown(engine::Key::Return)) StandinHost::GiveFile(s.typedPath);
}

}  // namespace

void StandinHost::GiveFile(const std::filesystem::path& file) {
    State& s = S();
    if (s.showing.kind != Kind::PicturePicker) return;
    s.showing = {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        PostPicker("OnPickError", "no such file: " + file.filename().string());
        return;
    }
    std::unique_ptr<engine::Texture> picture = engine::Texture::Load(file);
    if (!picture) {
        PostPicker("OnVideoSelected", std::filesystem::absolute(file, ec).string());
        return;
    }
    std::unique_ptr<engine::Texture> square = CropSquare(*picture);
    std::filesystem::path folder = s.options.stateFile.empty() ? std::filesystem::temp_directory_path()
                                                               : s.options.stateFile.parent_path() / "picked";
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path out = folder / fmt::format("picture-{}.png", ++s.picked);
    if (!square->SavePng(out)) {
        PostPicker("OnPickError", "the picture could not be kept");
        return;
    }
    Json j;
    j["path"] = out.string();
    j["orientation"] = 0;
    PostPicker("OnImageSelected", j.dump());
    PostPicker("OnImageLoaded", j.dump());
}

void StandinHost::CancelPicker() {
    State& s = S();
    if (s.showing.kind != Kind::PicturePicker) return;
    s.showing = {};
    PostPicker("OnPickCancelled", "");
}

void StandinHost::Install(Options options) {
    State& s = S();
    s.options = std::move(options);
    engine::HostBridge::SetHost(&StandinHost::Handle);
    if (!s.installed) s.system = engine::Scene::Current().AddSystem(engine::Phase::HostMessages, &StandinHost::Step);
    s.installed = true;
}

void StandinHost::Uninstall() {
    State& s = S();
    if (!s.installed) return;
    engine::Scene::Current().RemoveSystem(s.system);
    engine::HostBridge::SetHost(nullptr);
    s = State{};
}

bool StandinHost::Installed() {
    return S().installed;
}

void StandinHost::ScriptVideo(VideoAnswer answer) {
    S().videoScript.push_back(answer);
}

void StandinHost::ScriptInterstitial(VideoAnswer answer) {
    S().interstitialScript.push_back(answer);
}

void StandinHost::ScriptBind(BindAnswer answer) {
    S().bindScript.push_back(answer);
}

void StandinHost::ScriptToken(std::string text) {
    S().tokenScript.push_back(std::move(text));
}

void StandinHost::SetDrawHook(DrawHook hook) {
    S().draw = std::move(hook);
}

const StandinHost::Placeholder& StandinHost::Showing() {
    return S().showing;
}

void StandinHost::CloseEarly() {
    Finish(false);
}

void StandinHost::AnswerBind(bool link) {
    State& s = S();
    if (s.showing.kind != Kind::BindDialog) return;
    s.showing = {};
    AnswerBindNow(link);
}

std::string StandinHost::DeviceFields() {
    return LoadOrMakeDevice().dump();
}

const std::vector<std::string>& StandinHost::Calls() {
    return S().calls;
}

const std::string& StandinHost::DownloadAddress() {
    return S().download;
}

Value StandinHost::Handle(std::string_view name, const std::vector<Value>& args) {
    State& s = S();
    std::string method(name);
    s.calls.push_back(method);
    if (method == "RewardAdShow") {
        RewardAdShow(Text(args, 0));
    } else if (method == "IntersAdShow") {
        IntersAdShow(Text(args, 0));
    } else if (method == "IntersAdHide") {
        if (s.showing.kind == Kind::Interstitial) Finish(false);
    } else if (method == "PickImage") {
        PickImage();
    } else if (method == "BindWx") {
        BindWx();
    } else if (method == "GetRegisterToken") {
        GetRegisterToken();
    } else if (method == "ShowDownload") {
        s.download = Text(args, 0);
        engine::Log::Info("stand-in host: the new version is at " + s.download);
        fmt::print("Download the new version: {}\n", s.download);
    } else if (method == "ControlAdShow") {
        s.adsShown = !args.empty() && args[0].GetKind() == Value::Kind::Bool && args[0].AsBool();
        engine::Log::Info(fmt::format("stand-in host: advertisements {}", s.adsShown ? "on" : "off"));
    } else if (method == "MobOnEvent" || method == "MobOnEventObj") {
        engine::Log::Info(fmt::format("stand-in host: analytics {}", Text(args, 0)));
    } else if (method == "ShareWX" || method == "ShareWXLine") {
        engine::Log::Info(fmt::format("stand-in host: {} {} \"{}\"", method, Text(args, 0), Text(args, 1)));
    } else {
        // Banners, native ads, set-up calls, vibration and the direct calls cover nothing.
        std::string list;
        for (const auto& a : args) list += (list.empty() ? "" : ", ") + a.ToText();
        engine::Log::Info(fmt::format("stand-in host: {}({})", method, list));
    }
    return {};
}

void StandinHost::Step(float) {
    State& s = S();
    Kind kind = s.showing.kind;
    if (kind == Kind::RewardedVideo || kind == Kind::Interstitial) {
        double now = engine::Time::realtimeSinceStartup();
        s.showing.secondsLeft = std::max(0.0, s.endsAt - now);
        // A scripted early close happens a third of the way in.
        double total = kind == Kind::RewardedVideo ? s.options.videoSeconds : s.options.interstitialSeconds;
        if (s.closeEarlyScripted && s.showing.secondsLeft <= total * 2 / 3) {
            s.closeEarlyScripted = false;
            Finish(false);
        } else if (s.showing.secondsLeft <= 0) {
            Finish(true);
        }
    }
    if (kind == Kind::PicturePicker) StepPicker();
    if (s.draw) s.draw(s.showing);
}

}  // namespace standin
