#pragma once
// A temporary profile with stored settings, frames of exactly 1/60 s, a recording host activity,
// a log capture, and templates placed from text or from files beside the tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "game/core/GameApplication.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/GetJavaManager.h"

namespace flowtest {

struct HostCall {
    std::string method;
    std::vector<engine::reflect::Value> args;
};

class FlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("pulpstrike-flow-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Settings::Open(folder / "settings.db");
        engine::InstallRoutines();
        engine::InstallTimers();
        engine::HostBridge::Install();
        engine::AssetCatalog::InstallResolvers();
        engine::Random::InitState(7);
        engine::HostBridge::SetHost([this](std::string_view method, const std::vector<engine::reflect::Value>& args) {
            host.push_back({std::string(method), args});
            return engine::reflect::Value();
        });
        sink = engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
        faultsBefore = engine::Log::FaultCount();
    }

    void TearDown() override {
        GetJavaManager::GetInstance().rewardAct = nullptr;
        engine::HostBridge::SetHost(nullptr);
        engine::Template::SetTemplateResolver(nullptr);
        engine::Log::RemoveSink(sink);
        engine::Scene::Current().Clear();
        engine::Settings::Close();
        std::filesystem::remove_all(folder);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(kFrame);
    }
    // Frames until `seconds` of game time have passed from now.
    void Seconds(double seconds) {
        double until = engine::Time::time() + seconds - 1e-7;
        while (engine::Time::time() < until) engine::Scene::Current().Frame(kFrame);
    }

    // What the start-up would have left beside a placed play screen: its loader (with no bundles to
    // load from), the panel manager holding the play-screen controller, and the toast tip, all
    // hidden. Call after the play screen is placed.
    void PlaceStartup() {
        engine::SceneObject& loader = engine::SceneObject::Create("GameApplication");
        loader.SetActive(false);
        GameApplication::Instance = &loader.AddComponent<GameApplication>();
        engine::SceneObject& panels = engine::SceneObject::Create("PanelManager");
        panels.SetActive(false);
        PanelManager::Instance = &panels.AddComponent<PanelManager>();
        if (auto* screen = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>()) {
            PanelManager::Instance->gm = screen;
            PanelManager::Instance->_gameManagerObj = &screen->gameObject();
        }
        engine::SceneObject& tip = engine::SceneObject::Create("PopTip");
        tip.SetActive(false);
        PopTip::Instance = &tip.AddComponent<PopTip>();
    }

    // Places a copy of the template written in `yaml`.
    engine::SceneObject& Place(const std::string& yaml, const std::string& name = "test.yaml") {
        templates.push_back(engine::Template::Parse(yaml, name));
        return engine::Scene::Current().Instantiate(templates.back()->Root());
    }
    static std::string ReadFile(const std::string& file) {
        std::ifstream in(std::string(PULPSTRIKE_SOURCE_DIR) + "/tests/flow/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Places a copy of a template file beside the tests.
    engine::SceneObject& PlaceFile(const std::string& file) { return Place(ReadFile(file), file); }
    // Lets other templates place the template file `file` through `use: name`.
    void Register(const std::string& name, const std::string& file) {
        named[name] = engine::Template::Parse(ReadFile(file), file);
        engine::Template::SetTemplateResolver([this](std::string_view n) -> const engine::Template* {
            auto it = named.find(std::string(n));
            return it == named.end() ? nullptr : it->second.get();
        });
    }

    // A plain sprite of the catalogue under `key` ("Game/knife_02" is the sprite knife_02).
    static void AddSprite(const std::string& key, int size = 8) {
        auto texture = std::make_unique<engine::Texture>(size, size, engine::Color{1, 1, 1, 1});
        engine::Texture& t = engine::AssetCatalog::Add(key + "#texture", std::move(texture));
        auto sprite = std::make_unique<engine::Sprite>(&t, engine::Rect{0, 0, float(size), float(size)});
        engine::AssetCatalog::Add(key, std::move(sprite));
    }

    int HostCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : host) n += c.method == method;
        return n;
    }
    // The host calls of `method` whose first argument's text contains `part`.
    int HostCallsWith(const std::string& method, const std::string& part) const {
        int n = 0;
        for (const auto& c : host)
            n += c.method == method && !c.args.empty() && c.args[0].ToText().find(part) != std::string::npos;
        return n;
    }
    bool Logged(const std::string& part) const {
        for (const auto& [level, text] : lines)
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    int64_t Faults() const { return engine::Log::FaultCount() - faultsBefore; }

    std::filesystem::path folder;
    std::vector<HostCall> host;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    std::vector<std::unique_ptr<engine::Template>> templates;
    std::map<std::string, std::unique_ptr<engine::Template>> named;
    int sink = 0;
    int64_t faultsBefore = 0;
};

}  // namespace flowtest
