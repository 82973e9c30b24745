// The module logger and the plain singleton bases that the socket client stands on.
#include <gtest/gtest.h>

#include <regex>

#include "engine/scene/Log.h"
#include "game/core/BaseManager.h"
#include "game/core/Logger.h"
#include "game/core/Singleton.h"

namespace {

struct Line {
    engine::LogLevel level;
    std::string text;
};

std::vector<Line> Capture(const std::function<void()>& write) {
    std::vector<Line> lines;
    int sink = engine::Log::AddSink([&](engine::LogLevel l, std::string_view t) {
        lines.push_back({l, std::string(t)});
    });
    write();
    engine::Log::RemoveSink(sink);
    return lines;
}

class Probe : public Singleton<Probe> {
    DESCRIBED(Probe, Singleton<Probe>)
public:
    int made = ++count;
    static inline int count = 0;
};

struct Manager {
    int value = 5;
};

}  // namespace

DESCRIBE(Probe, made)
[[maybe_unused]] static const bool probeRegistered = engine::reflect::RegisterDescription<Singleton<Probe>>();

TEST(Logger, ModulesAreCreatedOnceWithTheirColour) {
    EXPECT_EQ(&Logger::Create("NET", "#ffffffff"), &Logger::Net);
    EXPECT_EQ(Logger::Net.Color(), "#add8e6ff");
    EXPECT_EQ(Logger::Sys.Module(), "SYS");
    EXPECT_EQ(Logger::Res.Color(), "#008000ff");
    EXPECT_EQ(Logger::UI.Color(), "#008080ff");
    Logger& fresh = Logger::Create("TEST", "#123456ff");
    EXPECT_EQ(&Logger::Create("TEST", "#000000ff"), &fresh);
    EXPECT_EQ(fresh.Color(), "#123456ff");
}

TEST(Logger, LinesCarryTimeLevelColourAndModule) {
    auto lines = Capture([] {
        Logger::Net.Log("x");
        Logger::Net.LogWarning("socket connected already.");
        Logger::Net.LogException(std::runtime_error("boom"));
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_TRUE(std::regex_match(lines[0].text, std::regex(R"(\d\d:\d\d \|INFO\|<color=#add8e6ff>NET\|    x</color>)")))
        << lines[0].text;
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_TRUE(std::regex_match(
        lines[1].text, std::regex(R"(\d\d:\d\d \|WARNING\|<color=yellow>NET\|    socket connected already\.</color>)")))
        << lines[1].text;
    EXPECT_EQ(lines[2].level, engine::LogLevel::Error);
    EXPECT_NE(lines[2].text.find("std::runtime_error: boom"), std::string::npos) << lines[2].text;
}

TEST(Singleton, MakesOneInstanceOnFirstUse) {
    auto first = Singleton<Probe>::Instance();
    EXPECT_EQ(first, Probe::Instance());
    EXPECT_EQ(first, Probe::GetInstance());
    EXPECT_EQ(Probe::count, 1);
    EXPECT_EQ(&BaseManager<Manager>::GetInstance(), &BaseManager<Manager>::GetInstance());
    EXPECT_EQ(BaseManager<Manager>::GetInstance().value, 5);
}

TEST(Singleton, ItsAccessorsAndConstructorCarryTheHotfixHook) {
    const auto* info = engine::reflect::Registry::Find("Singleton<Probe>");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->patchable);

    bool constructed = false;
    engine::reflect::CtorSlotOf<Singleton<Probe>>.Set([&](std::span<const engine::reflect::Value>) {
        constructed = true;
        return engine::reflect::ValueList{};
    });
    auto made = Probe::Instance();
    EXPECT_TRUE(constructed);
    engine::reflect::CtorSlotOf<Singleton<Probe>>.Clear();

    // A patched accessor hands out what the script returns.
    auto other = std::make_shared<Probe>();
    auto& slot = *info->FindMethods("Instance")[0]->slot;
    slot.Set([&](std::span<const engine::reflect::Value>) {
        return engine::reflect::ValueList{engine::reflect::ToValue(other)};
    });
    EXPECT_EQ(Probe::Instance(), other);
    EXPECT_EQ(Probe::GetInstance(), other);
    slot.Clear();
    EXPECT_EQ(Probe::Instance(), made);
}
