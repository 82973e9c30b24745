// A level played through taps on the real play screen: the knife waits for a whole target to come
// over its lane, a tap throws it, the halves fill the cup round by round, and the level's end posts
// the level and raises the stored level. Needs the play screen's template (View/GameManager).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlayField.h"
#include "engine/scene/Log.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/Data.h"
#include "game/gameplay/FruitBlastScript.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/webservices/DataManager.h"

namespace {

const std::filesystem::path kPlayScreen =
    std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets" / "templates" / "View" / "GameManager.yaml";

class LevelPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kPlayScreen)) GTEST_SKIP() << "the play screen's template is not in the content";
        settings = std::filesystem::temp_directory_path() / ("levelplay-" + std::to_string(::getpid()) + ".db");
        engine::Settings::Open(settings);
        engine::Settings::SetInt("Guide", 1);
        std::ifstream in(std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets" / "tables" / "FruitData.csv");
        std::stringstream text;
        text << in.rdbuf();
        Data::Use(std::make_shared<const Data>(Data::ReadCsv(text.str())));
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        if (sink) engine::Log::RemoveSink(sink);
        field.reset();
        if (!settings.empty()) {
            engine::Settings::Close();
            std::filesystem::remove(settings);
        }
    }

    // Whether a whole target stands over the knife's lane, a little ahead of the knife's flight.
    static bool TargetOverLane() {
        for (auto* t : engine::Scene::Current().FindObjectsOfType<FruitBlastScript>()) {
            if (t->gameObject().tag != "Fruits" || t->transform().childCount() != FruitBlastScript::kFruitParts)
                continue;
            engine::Vec3 p = t->transform().position();
            if (p.y > -2 && std::abs(p.x) < 0.25f) return true;
        }
        return false;
    }

    // Plays until the stored level rises or the time runs out; the knife throws only on taps.
    bool PlayLevel(int level, float seconds) {
        int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            if (engine::Settings::GetInt("LevCount") > level) return true;
            KnifeScript* ready = nullptr;
            for (auto& k : KnifeManager::Instance->knifeList)
                if (k && k->gameObject().activeInHierarchy() && !k->clicked && !k->cantPlay) ready = k.Get();
            if (ready && (ready->Playable == 0 || TargetOverLane())) {
                ++taps;
                field->Tap();
            } else {
                field->Step();
            }
        }
        return engine::Settings::GetInt("LevCount") > level;
    }

    std::filesystem::path settings;
    std::unique_ptr<PlayField> field = std::make_unique<PlayField>();
    int sink = 0;
    std::vector<std::string> lines;
    int taps = 0;
};

TEST_F(LevelPlayTest, ALevelPlayedThroughTapsPostsItsEndAndRaisesTheStoredLevel) {
    const int level = 2;
    engine::Settings::SetInt("LevCount", level);
    Modules::isHbVersion = false;  // no bombs: the level is all fruit
    field->Place("View/GameManager");
    field->Place("View/Mixer");
    field->Place("View/KnifeManager");
    field->Step(2);
    Modules::_gameIsCanStart = true;
    ASSERT_TRUE(PlayLevel(level, 60)) << "taps: " << taps;
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), level + 1);
    EXPECT_EQ(DataManager::round, static_cast<int>(Data::OfGame()->Row(level)->round));
    EXPECT_TRUE(Modules::isVictory);
    bool posted = false;
    for (const auto& l : lines) posted = posted || l.rfind("postStr == " + std::to_string(level), 0) == 0;
    EXPECT_TRUE(posted);
    EXPECT_GT(Modules::levelFruitCount, 0);
    std::printf("level %d won with %d taps in %.1f s of game time\n", level, taps, engine::Time::time());
}

}  // namespace

namespace {

// A later level of the red-packet edition: more rounds, some of them tossing, and bombs.
TEST_F(LevelPlayTest, ALaterLevelWithBombsIsWonThroughTaps) {
    const int level = 120;
    engine::Settings::SetInt("LevCount", level);
    Modules::isHbVersion = true;
    field->Place("View/GameManager");
    field->Place("View/Mixer");
    field->Place("View/KnifeManager");
    field->Step(2);
    Modules::_gameIsCanStart = true;
    ASSERT_TRUE(PlayLevel(level, 180)) << "taps: " << taps << ", round " << DataManager::round;
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), level + 1);
    std::printf("level %d won with %d taps in %.1f s of game time, %d bombs\n", level, taps, engine::Time::time(),
                Modules::boomCount);
}

}  // namespace
