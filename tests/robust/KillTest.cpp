// The program and the asset updater killed with SIGKILL at random moments: the next start of the
// program always reaches the home screen with every stored setting kept, and an update killed
// part-way never leaves an installed file damaged, and the next update completes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "ProcessRun.h"
#include "ProgressKeys.h"
#include "Sandbox.h"
#include "TestFiles.h"
#include "TestServer.h"
#include "engine/storage/Settings.h"

using namespace robust;

namespace {

const char* kHomeShown = "pulpstrike: home screen shown";
// A setting of the test's own, which the game never touches: it must come through every kill.
const char* kMarker = "robust_marker";

std::chrono::milliseconds StartLimit() {
    // The sanitizer builds start many times slower.
    return std::chrono::milliseconds(std::getenv("PULPSTRIKE_SLOW") ? 600000 : 120000);
}

std::vector<std::string> GameArgs(const fs::path& profile) {
    return {"--headless", "--profile", profile.string(), "--report-home"};
}

std::string Program() {
    return std::string(PULPSTRIKE_BUILD_DIR) + "/pulpstrike";
}

Snapshot Stored(const fs::path& profile) {
    engine::Settings::Open(profile / "settings.db");
    EXPECT_FALSE(engine::Settings::LastRecovery().has_value()) << *engine::Settings::LastRecovery();
    Snapshot s = Progress({kMarker});
    engine::Settings::Close();
    return s;
}

// What a start or a kill lost or changed of `before`. Keys that a start adds are the game's own
// progress (a sign-in reply, say), not damage.
std::string LostOrChanged(const Snapshot& before, const Snapshot& after) {
    Snapshot kept;
    for (const auto& [k, v] : after)
        if (before.count(k)) kept[k] = v;
    return Differences(before, kept);
}

// The end of the game's own log in the profile, for a start that does not reach the home screen.
std::string LogTail(const fs::path& profile) {
    constexpr size_t kTail = 4000;
    std::ifstream in(profile / "pulpstrike.log", std::ios::binary);
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return log.size() > kTail ? log.substr(log.size() - kTail) : log;
}

void StoreMarker(const fs::path& profile, int value) {
    engine::Settings::Open(profile / "settings.db");
    engine::Settings::SetInt(kMarker, value);
    engine::Settings::SetInt("Coins", 1000 + value);
    engine::Settings::Close();
}

}  // namespace

TEST(Kills, EveryStartAfterAKillReachesTheHomeScreenWithTheSettingsKept) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sandbox box;
    fs::path profile = box / "profile";
    // A first start, to the home screen: the login is stored, and how long a start takes is known.
    auto begin = std::chrono::steady_clock::now();
    {
        Process game(Program(), GameArgs(profile), box / "first.txt");
        ASSERT_TRUE(game.WaitForOutput(kHomeShown, StartLimit())) << game.Output();
        game.Kill();
    }
    auto startTime = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    std::mt19937 rng(20261229);
    // Kills land anywhere from the process start to a while after the home screen is up.
    std::uniform_int_distribution<int> moment(0, static_cast<int>(startTime.count() * 3 / 2) + 1);
    int kills = KillCount();
    int beforeHome = 0;
    for (int k = 1; k <= kills; ++k) {
        StoreMarker(profile, k);
        Snapshot before = Stored(profile);
        {
            Process game(Program(), GameArgs(profile), box / "killed.txt");
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(rng)));
            game.Kill();
            beforeHome += game.Output().find(kHomeShown) == std::string::npos;
        }
        EXPECT_EQ(LostOrChanged(before, Stored(profile)), "") << "kill " << k;
        {
            Process game(Program(), GameArgs(profile), box / "next.txt");
            ASSERT_TRUE(game.WaitForOutput(kHomeShown, StartLimit())) << "start after kill " << k << ":\n"
                                                                      << game.Output() << "\nthe end of its log:\n"
                                                                      << LogTail(profile);
            game.Kill();
        }
        EXPECT_EQ(LostOrChanged(before, Stored(profile)), "") << "start after kill " << k;
    }
    fmt::print("{} kills, {} before the home screen, a start took {} ms\n", kills, beforeHome, startTime.count());
    RecordProperty("kills", kills);
    RecordProperty("kills_before_home", beforeHome);
}

// Play killed at random moments (the bot plays the game by taps on the same profile, from where the
// last kill left it): nothing stored is lost, progress never goes back, and the next start of the
// program reaches the home screen.
TEST(Kills, PlayKilledAtRandomMomentsLosesNothingAndTheNextStartReachesTheHomeScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sandbox box;
    fs::path profile = box / "profile";
    fs::create_directories(profile);
    fs::permissions(profile, fs::perms::owner_all);
    std::string bot = std::string(PULPSTRIKE_BUILD_DIR) + "/playtest";
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> moment(0, 4000);  // ms: the start, then a few levels
    int kills = KillCount(), lastLevel = 0;
    for (int k = 1; k <= kills; ++k) {
        StoreMarker(profile, k);
        {
            Process play(bot, {"--profile", profile.string(), "--levels", "1000", "--seed", std::to_string(k)},
                         box / "play.txt");
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(rng)));
            play.Kill();
        }
        auto check = [&](const char* when) {
            engine::Settings::Open(profile / "settings.db");
            EXPECT_FALSE(engine::Settings::LastRecovery().has_value()) << when << " " << k;
            EXPECT_EQ(engine::Settings::GetInt(kMarker), k) << when << " " << k;
            int now = engine::Settings::GetInt("LevCount");
            EXPECT_GE(now, lastLevel) << when << " " << k;
            lastLevel = now;
            engine::Settings::Close();
        };
        check("after kill");
        {
            Process game(Program(), GameArgs(profile), box / "next.txt");
            ASSERT_TRUE(game.WaitForOutput(kHomeShown, StartLimit())) << "start after kill " << k << ":\n"
                                                                      << game.Output() << "\nthe end of its log:\n"
                                                                      << LogTail(profile);
            game.Kill();
        }
        check("start after kill");
    }
    fmt::print("{} kills in play, level {} reached\n", kills, lastLevel);
    RecordProperty("level_reached", lastLevel);
}

namespace {

using testing_support::ReadFile;
using testing_support::TestServer;
using testing_support::WriteFile;
using Tree = std::map<std::string, std::string>;
const char* kProduct = "Fruit";

// The installed files, the updater's download cache and its partial downloads (resume files) aside.
Tree ReadTree(const fs::path& folder) {
    Tree tree;
    if (!fs::exists(folder)) return tree;
    for (auto& e : fs::recursive_directory_iterator(folder)) {
        std::string name = fs::relative(e.path(), folder).string();
        bool partial = name.size() > 9 && name.compare(name.size() - 9, 9, ".download") == 0;
        if (e.is_regular_file() && name.rfind("Cache", 0) != 0 && !partial) tree[name] = ReadFile(e.path());
    }
    return tree;
}

// The names that differ between two trees, with their sizes: empty when they are the same. (A
// comparison of the trees themselves would print megabytes of random bytes.)
std::string TreeDifferences(const Tree& got, const Tree& want) {
    std::string out;
    for (const auto& [name, bytes] : want) {
        auto it = got.find(name);
        if (it == got.end())
            out += name + " is missing; ";
        else if (it->second != bytes)
            out += fmt::format("{} has {} bytes unlike the {} wanted; ", name, it->second.size(), bytes.size());
    }
    for (const auto& [name, bytes] : got)
        if (!want.count(name)) out += fmt::format("{} ({} bytes) is extra; ", name, bytes.size());
    return out;
}

void WriteManifests(const fs::path& folder, int version) {
    std::string tool = std::string(PULPSTRIKE_SOURCE_DIR) + "/tools/updater-manifest.py";
    ASSERT_EQ(Shell("python3 '" + tool + "' '" + folder.string() + "' --version " + std::to_string(version)), 0);
}

}  // namespace

TEST(Kills, AnUpdateKilledPartWayLeavesNoDamagedFileAndTheNextOneCompletes) {
    Sandbox box;
    fs::path packaged = box / "packaged", server = box / "server", data = box / "data";
    fs::path v1 = packaged / kProduct / "AssetBundle";
    fs::path v2 = server / kProduct / "AssetBundle";
    fs::path installed = data / kProduct / "AssetBundle";
    // Version 2 changes two bundles, adds two and drops one; the big ones take a while to fetch and copy.
    constexpr size_t kBig = 6 << 20;
    WriteFile(v1 / "ui/main.all", testing_support::RandomBytes(3000, 1));
    WriteFile(v1 / "ui/shop.all", testing_support::RandomBytes(5000, 2));
    WriteFile(v1 / "levels/l1.all", testing_support::RandomBytes(40000, 3));
    WriteFile(v1 / "old.all", testing_support::RandomBytes(2000, 4));
    WriteManifests(v1, 1);
    WriteFile(v2 / "ui/main.all", ReadFile(v1 / "ui/main.all"));
    WriteFile(v2 / "ui/shop.all", testing_support::RandomBytes(kBig, 12));
    WriteFile(v2 / "levels/l1.all", testing_support::RandomBytes(kBig, 13));
    WriteFile(v2 / "levels/l2.all", testing_support::RandomBytes(kBig, 15));
    WriteFile(v2 / "levels/l3.all", testing_support::RandomBytes(20000, 16));
    WriteManifests(v2, 2);
    const Tree v1Tree = ReadTree(v1), v2Tree = ReadTree(v2);

    TestServer web(server);
    web.DelayAnswers(std::chrono::milliseconds(20));
    std::string url = web.Url().substr(0, web.Url().size() - 1);
    auto update = [&](const fs::path& output) {
        return std::make_unique<Process>(std::string(PULPSTRIKE_BUILD_DIR) + "/robust_updater_child",
                                         std::vector<std::string>{packaged.string(), data.string(), kProduct, url},
                                         output);
    };
    // One whole update, to know how long it takes.
    auto begin = std::chrono::steady_clock::now();
    ASSERT_EQ(update(box / "whole.txt")->Wait(), 0) << ReadFile(box / "whole.txt");
    auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    ASSERT_EQ(TreeDifferences(ReadTree(installed), v2Tree), "");

    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> moment(0, static_cast<int>(whole.count()));
    int kills = KillCount();
    int partWay = 0;
    for (int k = 1; k <= kills; ++k) {
        fs::remove_all(data);
        {
            auto child = update(box / "killed.txt");
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(rng)));
            child->Kill();
        }
        // Every installed file is whole: the old version's or the new one's.
        Tree now = ReadTree(installed);
        partWay += now != v2Tree;
        for (const auto& [name, bytes] : now) {
            bool old = v1Tree.count(name) && v1Tree.at(name) == bytes;
            bool updated = v2Tree.count(name) && v2Tree.at(name) == bytes;
            EXPECT_TRUE(old || updated) << "kill " << k << ": " << name << " is damaged (" << bytes.size() << " bytes)";
        }
        ASSERT_EQ(update(box / "next.txt")->Wait(), 0) << "after kill " << k << ": " << ReadFile(box / "next.txt");
        EXPECT_EQ(TreeDifferences(ReadTree(installed), v2Tree), "") << "after kill " << k;
    }
    fmt::print("{} kills of the updater, {} part-way; a whole update took {} ms\n", kills, partWay, whole.count());
    RecordProperty("updater_kills", kills);
    RecordProperty("updater_kills_part_way", partWay);
}
