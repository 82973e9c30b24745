// The content-version rule: the stored content version falls back to the application's version
// only when the application's is newer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/Settings.h"
#include "game/core/GameApplication.h"

namespace {

TEST(ContentVersion, TheFirstPartThatDiffersDecides) {
    struct Case {
        const char* app;
        const char* stored;
        bool newer;
    };
    // Parts compare as numbers, so 10 beats 9 and "01" equals 1. A missing or unreadable part
    // counts as 0: "1.x.2" beats "1.0.1" because x ties with 0 and then 2 is more than 1. Equal
    // versions are not newer, and a number too large for an integer still ranks high.
    const Case cases[] = {
        {"1.1.5", "1.2.0", false},  // the newer content stays
        {"1.0.0", "1.0.3", false},      {"2.0.0", "1.9.9", true},  {"1.2.0", "1.1.9", true},
        {"1.0.0", "1.0.0", false},      {"1.0.10", "1.0.9", true}, {"1.0.9", "1.0.10", false},
        {"1.0", "1.0.0", false},        {"1.0.1", "1.0", true},    {"1.0", "1.0.1", false},
        {"1.x.2", "1.0.1", true},       {"1.0.1", "1.x.2", false}, {"1.0.0", "", true},
        {"", "1.0.0", false},           {"01.2", "1.1", true},     {"99999999999999999999.0", "1.0", true},
        {"1.0.0-beta", "1.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameApplication::VersionIsNewer(c.app, c.stored), c.newer) << c.app << " against " << c.stored;
}

TEST(ContentVersion, ResetVersionStoresTheApplicationsVersionOnlyWhenItIsNewer) {
    auto file = std::filesystem::temp_directory_path() / ("version-" + std::to_string(getpid()) + ".db");
    engine::Settings::Open(file);
    engine::SceneObject holder("Boot");
    GameApplication& app = holder.AddComponent<GameApplication>();
    // One stored version above the application's and one below it, so both outcomes of the rule
    // are covered.
    for (const char* stored : {"9.0.0", "0.0.1"}) {
        Util::SetVersion(stored);
        app.ResetVersion();
        // The first character picks the expectation: "9.0.0" must stay, while "0.0.1" gives way to
        // the application's version.
        EXPECT_EQ(Util::GetVersion(), stored[0] == '9' ? "9.0.0" : PULPSTRIKE_VERSION) << stored;
    }
    // Closed before the file is removed, so the store is not open on a deleted file.
    engine::Settings::Close();
    std::filesystem::remove(file);
}

}  // namespace
