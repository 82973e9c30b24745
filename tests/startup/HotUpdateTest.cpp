// The start-up content update over real HTTP: archives made with the zip program, served by the
// stand-in web API, unpacked into the writable folder and used in the same run; broken ones
// change nothing.
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../scenario/Scenario.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/WholeFile.h"
#include "game/content/AssetBundlePathResolver.h"
#include "game/content/HashUtil.h"
#include "game/content/HotUpdate.h"
#include "signing/ScriptSigning.h"

using StartupScenario = scenario::GameScenario;
namespace fs = std::filesystem;

namespace {

constexpr const char* kArchivePath = "/files/update.zip";
constexpr const char* kNewVersion = "1.0.1";

void Put(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // zip reads it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be read and one that is empty both give an empty string.
std::string Read(const fs::path& file) {
    auto bytes = engine::storage::WholeFile::Read(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Packs `names` (relative to `folder`) with the zip program; `options` go before the names.
std::string Zip(const fs::path& folder, const std::string& options, const std::string& names) {
    // Placed beside the folder, not in it, so that zip does not pack its own output: root/archive
    // gives root/archive.zip.
    fs::path archive = folder.parent_path() / (folder.filename().string() + ".zip");
    // zip adds to an archive that exists, so entries of an old one would stay in the new.
    fs::remove(archive);
    // Changing folder first makes the stored names relative. The names are left unquoted for the
    // shell to split, so one with a space in it would become two.
    std::string command = "cd '" + folder.string() + "' && zip -q " + options + " '" + archive.string() + "' " + names;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return Read(archive);
}

std::string BundleFile(const std::string& assetName) {
    return "Android/AssetBundles/" + game::bundlekit::HashUtil::BundleFileName(assetName);
}

class ContentUpdate : public StartupScenario {
protected:
    // The upgrade answer names the archive's address even when nothing is served there.
    void Offer(const std::string& archive) {
        if (!archive.empty()) server.ServeFile(kArchivePath, archive);
        server.SetUpgrade({.contentVersion = kNewVersion, .contentUrl = baseUrl + kArchivePath});
    }
    fs::path Files() const { return engine::Profile::FilesFolder(); }
};

}  // namespace

TEST_F(ContentUpdate, AnArchiveReplacesABundleAndItsHotfixAndViewScriptWorkInTheSameRun) {
    // The archive's scripts are signed with this pair's private key and the public half goes into
    // the build settings, both before StartGame, so that the game can check them.
    signing::KeyFiles keys = signing::MakeKeyPair(root / "keys");
    engine::BuildSettings::Set("script-public-key", signing::ReadPublicKeyText(keys));
    auto sign = [&](std::string_view code) {
        auto signedBytes =
            signing::Sign(keys.privateKey, std::span(reinterpret_cast<const uint8_t*>(code.data()), code.size()));
        return std::string(signedBytes.begin(), signedBytes.end());
    };
    fs::path folder = root / "archive";
    engine::storage::BundleWriter background;
    // The child FromTheArchive marks this copy: finding it on the play screen later proves that
    // the panel came from the archive.
    std::string replaced =
        "name: Background\nrect: true\ncomponents:\n  - type: UIView\nchildren:\n  - name: FromTheArchive\n";
    background.Add("View/Background", "template", std::vector<uint8_t>(replaced.begin(), replaced.end()));
    fs::create_directories(folder / "Android/AssetBundles");
    // The asset name has to hash to the Background panel's bundle file, or the archive would add a
    // bundle instead of replacing one.
    background.WriteFile(folder / BundleFile("Assets.BundleMaker.Prefab.View.Background.prefab"));
    Put(folder / "Lua_1/Hotfix/myHotfix.lua",
        sign("hotfix(Classes.GameApplication, 'GetRedVal', function(self) return 7 end)"));
    Put(folder / "Lua_1/Background.lua", sign("function awake() print('view script from the archive') end"));
    Put(folder / ".hidden", "passed over");
    Offer(Zip(folder, "-r", "Android Lua_1 .hidden"));

    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));

    EXPECT_EQ(Util::GetVersion(), kNewVersion);
    EXPECT_EQ(server.RequestCount(kArchivePath), 1);
    // Asked once before the download and once more after the unpacking, with the new version.
    EXPECT_EQ(server.RequestCount("/configure/getUpgrade"), 2);
    EXPECT_FALSE(fs::exists(Files() / HotUpdate::kArchiveName));
    EXPECT_FALSE(fs::exists(Files() / ".hidden"));
    EXPECT_TRUE(GameApplication::Instance->hasInit);
    // The play screen was built after the update: from the archive's bundle, with its scripts.
    EXPECT_TRUE(Panels()->_backgroundObj->transform().Find("FromTheArchive"));
    EXPECT_EQ(Logged("view script from the archive"), 1);
    EXPECT_EQ(GameApplication::Instance->GetRedVal(), 7);
}

TEST_F(ContentUpdate, AnUnpackedArchiveIsAskedAboutAgainWithTheNewVersion) {
    fs::path folder = root / "archive";
    Put(folder / "Config/tips.json", R"({"tip":"new"})");
    Offer(Zip(folder, "-r", "Config"));
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    EXPECT_EQ(Read(Files() / "Config/tips.json"), R"({"tip":"new"})");
    EXPECT_EQ(server.RequestCount(kArchivePath), 1);
    // The stored content version is newer than the application's: it is kept.
    GameApplication::Instance->ResetVersion();
    EXPECT_EQ(Util::GetVersion(), kNewVersion);
}

namespace {

enum class BadArchive { Damaged, Climbing, FileWithoutItsFolder };

class BrokenContentUpdate : public ContentUpdate, public ::testing::WithParamInterface<BadArchive> {};

std::string ArchiveName(const ::testing::TestParamInfo<BadArchive>& info) {
    // The order must follow BadArchive, whose value is the index.
    static const char* const names[] = {"Damaged", "Climbing", "FileWithoutItsFolder"};
    return names[static_cast<int>(info.param)];
}

}  // namespace

TEST_P(BrokenContentUpdate, WritesNothingOutsideFilesLeavesTheVersionAndIsTriedAgain) {
    fs::path folder = root / "archive";
    Put(folder / "a.txt", "first");
    Put(folder / "sub/b.txt", "second");
    // zip can pack only a file that exists. It is deleted again before the game starts, so finding
    // it afterwards would mean that the unpacking climbed out.
    Put(root / "outside.txt", "climbs out");
    std::string archive;
    switch (GetParam()) {
        case BadArchive::Damaged:
            archive = Zip(folder, "-r", "a.txt sub");
            // A zip file keeps its central directory at the end, so the first half lacks it.
            archive.resize(archive.size() / 2);
            break;
        // From root/archive the name goes into sub, back out, and up once more to
        // root/outside.txt.
        case BadArchive::Climbing:
            // A name that begins with "." is passed over, so this one climbs from inside.
            archive = Zip(folder, "", "a.txt sub/../../outside.txt");
            break;
        case BadArchive::FileWithoutItsFolder:
            // With -D zip stores no entries for folders, so sub/b.txt comes without a sub/ entry
            // ahead of it.
            archive = Zip(folder, "-D", "a.txt sub/b.txt");
            break;
    }
    fs::remove(root / "outside.txt");
    Offer(archive);
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount(kArchivePath) == 1; }));
    // The request is counted before the archive has been dealt with, so these frames leave time
    // for the unpacking to fail.
    Frames(120);

    EXPECT_EQ(Util::GetVersion(), PULPSTRIKE_VERSION);
    // Unpacked in the files folder, the climbing name would end one level above it; the place it
    // was packed from is looked at too.
    EXPECT_FALSE(fs::exists(root / "outside.txt"));
    EXPECT_FALSE(fs::exists(engine::Profile::Folder() / "outside.txt"));
    EXPECT_FALSE(fs::exists(Files() / "sub/b.txt"));
    // In the case left out, a.txt comes before the entry that fails and may already be written, so
    // it is not checked.
    if (GetParam() != BadArchive::FileWithoutItsFolder) {
        EXPECT_FALSE(fs::exists(Files() / "a.txt"));
    }
    EXPECT_TRUE(OnLoadingScreen());
    EXPECT_EQ(GameApplication::Instance->goDic.count("Background"), 0u);
    EXPECT_GE(Logged("UnZip Error"), 1);

    // The version is as it was, so the next start is offered the archive again.
    engine::Scene::Current().FindObjectOfType<HotUpdate>()->UpgradeInfo();
    // A second fetch shows that the failed archive did not count as installed.
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount(kArchivePath) == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Archives, BrokenContentUpdate,
                         ::testing::Values(BadArchive::Damaged, BadArchive::Climbing, BadArchive::FileWithoutItsFolder),
                         ArchiveName);

TEST_F(ContentUpdate, AFailedDownloadEndsTheAppAndWritesNothing) {
    Offer("");  // nothing served: the archive's address answers 404
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil([] { return engine::Scene::Current().QuitRequested(); }));
    // The 404 answer must not be left behind as if it were an archive.
    EXPECT_FALSE(fs::exists(Files() / HotUpdate::kArchiveName));
    EXPECT_EQ(Util::GetVersion(), PULPSTRIKE_VERSION);
}
