/*
 * Checks the updater's file formats, path rules, file helpers and the comparison that decides what
 * to delete and download. Tests that touch files work in their own temporary folder, and those
 * that use PathResolver call Platform::Set first, because the resolver takes its roots from that
 * shared state. Expected log output is counted through temporary sinks. One test runs the Python
 * manifest tool and loads its output with the game's own classes, which holds the two sides to one
 * format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneRunner.h"
#include "TestFiles.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Log.h"
#include "game/content/updater/AssetsUpdater.h"
#include "game/content/updater/BundleList.h"
#include "game/content/updater/DownloadCache.h"
#include "game/content/updater/FileHelper.h"
#include "game/content/updater/PathResolver.h"
#include "game/content/updater/Platform.h"
#include "game/content/updater/ResourcesManifest.h"

using namespace game::bundlekit;
using namespace testing_support;

namespace {

// The UTF-8 byte order mark. The saved files are expected to begin with it, while loading has to
// work with or without it.
const std::string kBom = "\xEF\xBB\xBF";

// Counts the warnings logged while the action runs. The sink refers to a local counter, so it has
// to be removed before the function returns.
int CountWarnings(const std::function<void()>& action) {
    int warnings = 0;
    int handle = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Warning) ++warnings;
    });
    action();
    engine::Log::RemoveSink(handle);
    return warnings;
}

}  // namespace

TEST(ResourcesManifest, ReadsByNameSkipsUnknownMembersAndDefaultsMissingOnes) {
    TempFolder dir;
    // The members "extra" and "more" are unknown to the reader, and b.all leaves out isNative,
    // which must then read as false. Its size of 3000000000 is above 2147483647, so a signed
    // 32-bit field would not hold it.
    WriteFile(dir / "m.cfg", kBom + R"({"extra":[1,2],"version":7,"assetbundles":{
        "ui/a.all":{"assetBundleName":"ui/a.all","assets":["x.png","y.png"],"size":12,"isNative":true,"more":{}},
        "b.all":{"assetBundleName":"b.all","assets":["y.png"],"size":3000000000}}})");
    ResourcesManifest m;
    ASSERT_TRUE(m.Load((dir / "m.cfg").string()));
    EXPECT_EQ(m.data.version, 7u);
    ASSERT_NE(m.Find("b.all"), nullptr);
    EXPECT_FALSE(m.Find("b.all")->isNative);
    EXPECT_EQ(m.Find("b.all")->size, 3000000000);
    EXPECT_TRUE(m.Find("ui/a.all")->isNative);
    EXPECT_EQ(m.Find("nothing"), nullptr);
    // Both bundles list y.png, and the names come back in the order of the file, not of the
    // alphabet: ui/a.all before b.all.
    EXPECT_EQ(m.GetAllAssetBundleName("y.png"), (std::vector<std::string>{"ui/a.all", "b.all"}));
    EXPECT_EQ(m.GetAllAssetBundleName("x.png"), std::vector<std::string>{"ui/a.all"});
    // An asset that no bundle lists gives a result that tests as false, so callers must check it
    // before they use the names.
    EXPECT_FALSE(m.GetAllAssetBundleName("z.png"));
}

TEST(ResourcesManifest, SavesCompactWithAByteOrderMarkAndMembersInOrder) {
    TempFolder dir;
    ResourcesManifest m;
    m.data.version = 3;
    // z.all goes in before a.all so that the expected text shows insertion order being kept; a
    // sorting container would swap them.
    auto& e = m.data.assetbundles["z.all"];
    e.assetBundleName = "z.all";
    e.assets = {"p.png"};
    e.size = 5;
    e.isNative = true;
    // Just the name is set here, so the saved entry shows the defaults written out: an empty asset
    // list, size 0 and isNative false.
    m.data.assetbundles["a.all"].assetBundleName = "a.all";
    // The folder "out" does not exist yet, so Save has to create it.
    ASSERT_TRUE(m.Save((dir / "out/m.cfg").string()));
    EXPECT_EQ(ReadFile(dir / "out/m.cfg"),
              kBom + R"({"version":3,"assetbundles":{"z.all":{"assetBundleName":"z.all","assets":["p.png"],"size":5,)"
                     R"("isNative":true},"a.all":{"assetBundleName":"a.all","assets":[],"size":0,"isNative":false}}})");
}

TEST(ResourcesManifest, FailedLoadsKeepTheDataAndLoadByPathGivesNothing) {
    TempFolder dir;
    ResourcesManifest m;
    m.data.version = 9;
    // Four ways to fail: text that breaks off, a version of the wrong type, a root that is not an
    // object, and an empty file. Each must log exactly one warning and leave version 9 in place,
    // so a load may not clear the old data before it has succeeded.
    for (const std::string& text :
         {std::string("{\"version\":"), std::string("{\"version\":\"high\"}"), std::string("[1]"), std::string("")}) {
        WriteFile(dir / "bad.cfg", text);
        EXPECT_EQ(CountWarnings([&] { EXPECT_FALSE(m.Load((dir / "bad.cfg").string())) << text; }), 1) << text;
        EXPECT_EQ(m.data.version, 9u);
    }
    EXPECT_EQ(PathResolver::LoadResourceManifestByPath((dir / "none.cfg").string()), nullptr);
}

TEST(DownloadCache, MissingFileWarnsAndStaysEmptyWhileEitherFormIsRead) {
    TempFolder dir;
    DownloadCache cache;
    EXPECT_EQ(CountWarnings([&] { EXPECT_FALSE(cache.Load((dir / "none.cfg").string())); }), 1);
    EXPECT_TRUE(cache.IsEmpty());

    auto& e = cache.data.assetBundles["ui/a.all"];
    e.assetbundleName = "ui/a.all";
    e.hash = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(cache.Save((dir / "DownloadConfig.cfg").string()));
    std::string text = ReadFile(dir / "DownloadConfig.cfg");
    EXPECT_EQ(text, kBom + R"({"assetBundles":{"ui/a.all":{"assetbundleName":"ui/a.all",)"
                           R"("hash":"0123456789abcdef0123456789abcdef"}}})");
    // Dropping the first three bytes leaves the same JSON without its mark, and the loop expects
    // the same entries from both files.
    WriteFile(dir / "plain.cfg", text.substr(kBom.size()));
    for (const char* file : {"DownloadConfig.cfg", "plain.cfg"}) {
        DownloadCache read;
        ASSERT_TRUE(read.Load((dir / file).string()));
        EXPECT_TRUE(read.IsExist("ui/a.all"));
        EXPECT_EQ(read.GetHash("ui/a.all"), e.hash);
        // An unknown name gives an empty string, so a caller can compare hashes without asking
        // IsExist first.
        EXPECT_EQ(read.GetHash("other"), "");
    }
}

TEST(PathResolver, FoldersAndDownloadAddresses) {
    // The arguments are the package folder, the data folder, the platform's folder name and the
    // package file. The expected paths below are built from these four.
    Platform::Set("/pkg", "/data", "Fruit", "/app.apk");
    EXPECT_EQ(PathResolver::PATH(), "/data/Fruit/AssetBundle");
    EXPECT_EQ(PathResolver::INITIAL_PATH(), "/pkg/Fruit/AssetBundle");
    EXPECT_EQ(PathResolver::CACHE_PATH(), "/data/Fruit/AssetBundle/Cache");
    EXPECT_EQ(PathResolver::DOWNLOADCACHE_FILE_PATH(), "/data/Fruit/AssetBundle/Cache/DownloadConfig.cfg");
    EXPECT_EQ(PathResolver::GetCacheFileFullName("x/y"), "/data/Fruit/AssetBundle/Cache/x/y");
    // A file in the package has two notations: a jar address with "!/assets/" and a plain path
    // with "!assets/". The slash after the exclamation mark is the easy part to get wrong.
    EXPECT_EQ(PathResolver::GetBundleSourceFile("a.all", true), "jar:file:///app.apk!/assets/Fruit/AssetBundle/a.all");
    EXPECT_EQ(PathResolver::GetFileSourceFile("a.all", false), "/app.apk!assets/Fruit/AssetBundle/a.all");
    EXPECT_EQ(PathResolver::MainManifestFileName(), "AssetBundle.manifest");
    EXPECT_EQ(PathResolver::DependFileName(), "dep.all");
    // An empty address leaves a path that starts with a slash, and an address that already ends in
    // a slash does not get a second one.
    EXPECT_EQ(PathResolver::CalcAssetBundleDownloadURL(""), "/Fruit/AssetBundle/");
    EXPECT_EQ(PathResolver::CalcAssetBundleDownloadURL("http://h/c"), "http://h/c/Fruit/AssetBundle/");
    EXPECT_EQ(PathResolver::CalcAssetBundleDownloadURL("http://h/c/"), "http://h/c/Fruit/AssetBundle/");
}

TEST(FileHelper, NamesSizesAndWrites) {
    // The empty entry matches names without an extension. In "a.d/noext" the dot belongs to the
    // folder, so the file counts as having none. Matching is case-sensitive, and a null list
    // ignores nothing.
    std::vector<std::string> ignores = {".txt", ""};
    EXPECT_TRUE(FileHelper::IgnoreFile("a/b.txt", &ignores));
    EXPECT_FALSE(FileHelper::IgnoreFile("a/b.TXT", &ignores));
    EXPECT_TRUE(FileHelper::IgnoreFile("a.d/noext", &ignores));
    EXPECT_FALSE(FileHelper::IgnoreFile("b.txt", nullptr));
    // Drops the folder and just the last extension, so "name.tar.gz" becomes "name.tar".
    EXPECT_EQ(FileHelper::GetPathWithoutExtension("x/y/name.tar.gz"), "name.tar");

    TempFolder dir;
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    // Writes 3 of the 5 bytes, which shows that the count decides and not the array.
    FileHelper::WriteBytesToFile((dir / "deep/f.bin").string(), bytes, 3);
    EXPECT_EQ(ReadFile(dir / "deep/f.bin"), std::string("\x01\x02\x03"));
    EXPECT_EQ(FileHelper::GetFileSize((dir / "deep/f.bin").string()), 3);
    // Null data leaves an empty file whatever the count says: the size goes from 3 to 0.
    FileHelper::WriteBytesToFile((dir / "deep/f.bin").string(), nullptr, 5);
    EXPECT_EQ(FileHelper::GetFileSize((dir / "deep/f.bin").string()), 0);
    EXPECT_EQ(FileHelper::GetFileSize((dir / "none").string()), 0);

    // A missing source is reported by the return value, whereas an existing target without
    // permission to overwrite throws, as the last copy below shows.
    EXPECT_FALSE(FileHelper::CopyFile((dir / "none").string(), (dir / "c").string(), true));
    FileHelper::WriteTextToFile((dir / "t.txt").string(), "text");
    EXPECT_TRUE(FileHelper::CopyFile((dir / "t.txt").string(), (dir / "new/c.txt").string(), false));
    EXPECT_THROW(FileHelper::CopyFile((dir / "t.txt").string(), (dir / "new/c.txt").string(), false),
                 std::filesystem::filesystem_error);
    EXPECT_EQ(ReadFile(dir / "new/c.txt"), "text");
}

TEST(FileHelper, PackagedCopyLeavesTheTargetAloneWhenTheSourceIsMissing) {
    TempFolder dir;
    WriteFile(dir / "dest", "kept");
    // Starts as true so that the routine itself has to write the failure.
    bool ok = true;
    int errors = 0;
    int handle = engine::Log::AddSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errors;
    });
    // The scene has to exist before StartRoutine, since its constructor installs the routines.
    // Being declared after ok, it is also cleared before the flag that the routine points to goes
    // away.
    SceneRunner scene;
    auto& host = SceneRunner::Add<RoutineHost>("Copier");
    engine::StartRoutine(&host,
                         FileHelper::CopyPackagedFileToFile((dir / "none").string(), (dir / "dest").string(), &ok));
    EXPECT_EQ(engine::RunningRoutineCount(), 1u);  // the loader answers in a later frame
    SceneRunner::Frame();
    EXPECT_EQ(engine::RunningRoutineCount(), 0u);
    engine::Log::RemoveSink(handle);
    EXPECT_FALSE(ok);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ReadFile(dir / "dest"), "kept");
    // A packaged file, named by its address in the application package.
    WriteFile(dir / "app/P/AssetBundle/src", "fresh");
    // From here on, package addresses are looked up below this folder, so the address built next
    // leads to the file just written.
    engine::WebRequest::SetPackageRoot(dir / "app");
    std::string address = engine::WebRequest::PackageAssetsAddress() + "P/AssetBundle/src";
    engine::StartRoutine(&host, FileHelper::CopyPackagedFileToFile(address, (dir / "dest").string(), &ok));
    SceneRunner::Frame();
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadFile(dir / "dest"), "fresh");
}

TEST(ManifestTool, WritesManifestsThatTheUpdaterReads) {
    TempFolder dir;
    // Two real bundles, plus a file in the Cache folder and a partial download that the tool must
    // leave out. That is why the manifest is expected to hold 2 entries.
    WriteFile(dir / "ui/a.all", "aaa");
    WriteFile(dir / "b.all", "bb");
    WriteFile(dir / "Cache/skip.all", "x");
    WriteFile(dir / "c.all.download", "x");
    std::string tool = SourceDir() + "/tools/updater-manifest.py";
    ASSERT_EQ(RunCommand("python3 '" + tool + "' '" + dir.path().string() +
                         "' --version 4 --native 'ui/*' --assets ui/a.all=p.png,q.png"),
              0);
    ResourcesManifest m;
    ASSERT_TRUE(m.Load((dir / "ResourcesManifest.cfg").string()));
    EXPECT_EQ(m.data.version, 4u);
    EXPECT_EQ(m.data.assetbundles.Size(), 2u);
    EXPECT_TRUE(m.Find("ui/a.all")->isNative);
    EXPECT_FALSE(m.Find("b.all")->isNative);
    EXPECT_EQ(m.Find("ui/a.all")->size, 3);
    EXPECT_EQ(m.GetAllAssetBundleName("q.png"), std::vector<std::string>{"ui/a.all"});
    auto list = BundleList::Load((dir / "AssetBundle").string());
    ASSERT_TRUE(list);
    // Names come back sorted, although ui/a.all was written first.
    EXPECT_EQ(list->GetAllAssetBundles(), (std::vector<std::string>{"b.all", "ui/a.all"}));
    EXPECT_EQ(list->GetAssetBundleHash("ui/a.all"), "47bce5c74f589f4867dbd57e9ca9f808");  // MD5 of "aaa"
    EXPECT_TRUE(BundleList::IsValidHash(list->GetAssetBundleHash("b.all")));
    // The hash returned for an unknown bundle must not pass as valid, so the validity check also
    // detects a missing entry.
    EXPECT_FALSE(BundleList::IsValidHash(list->GetAssetBundleHash("none")));
}

namespace {

BundleList ListOf(std::initializer_list<std::pair<std::string, std::string>> items) {
    BundleList list;
    for (const auto& [name, hash] : items) list.bundles[name] = hash;
    return list;
}

// Builds a manifest whose entries are marked native, with sizes and asset lists left at their
// defaults.
ResourcesManifest NativesOf(std::initializer_list<std::string> names) {
    ResourcesManifest m;
    for (const auto& name : names) {
        auto& e = m.data.assetbundles[name];
        e.assetBundleName = name;
        e.isNative = true;
    }
    return m;
}

// Both have 32 hex digits, the length of an MD5 hash in text form.
const std::string kH1 = "11111111111111111111111111111111";
const std::string kH2 = "22222222222222222222222222222222";

}  // namespace

TEST(CompareAsset, DecidesWhatToDeleteAndDownload) {
    TempFolder dir;
    Platform::Set((dir / "pkg").string(), (dir / "data").string(), "P");
    // These four count as installed. changed-absent.all is left out on purpose, to show a changed
    // hash without a file on disk.
    for (const char* f : {"same.all", "changed.all", "gone.all", "nownative.all"})
        WriteFile(fs::path(PathResolver::GetFileFullName(f)), "x");
    auto oldList = ListOf({{"same.all", kH1},
                           {"changed.all", kH1},
                           {"changed-absent.all", kH1},
                           {"gone.all", kH1},
                           {"nownative.all", kH1},
                           {"../up.all", kH1},
                           {"/abs.all", kH1}});
    auto newList = ListOf({{"same.all", kH1},
                           {"changed.all", kH2},
                           {"changed-absent.all", kH2},
                           {"nownative.all", kH1},
                           {"added.all", kH1},
                           {"added-native.all", kH1},
                           {"../up.all", kH2},
                           {"x/../../climb.all", kH1}});
    auto oldNative = NativesOf({"same.all"});
    auto newNative = NativesOf({"same.all", "nownative.all", "added-native.all", "x/../../climb.all"});
    AssetsUpdater updater;
    std::vector<std::string> down, del;
    updater.CompareAsset(down, del, oldList, newList, &oldNative, &newNative);
    // nownative.all keeps its hash but has become native, added-native.all is new and native, and
    // changed.all goes from kH1 to kH2 with its file present. changed-absent.all has no file and
    // added.all is not native, so neither is fetched. climb.all is new and native too, but its
    // path leads out of the folder and it is refused.
    EXPECT_EQ(down, (std::vector<std::string>{"nownative.all", "added-native.all", "changed.all"}));
    // gone.all is on disk and missing from the new list. The changed bundle is not deleted, just
    // downloaded again.
    EXPECT_EQ(del, std::vector<std::string>{"gone.all"});
    EXPECT_EQ(updater.errorCode, ErrorCode::None);

    // Bundles that an unfinished update fetched with the new hash are skipped; with another hash they are not.
    DownloadCache cache;
    // The cached kH1 equals the new hash of nownative.all, so that one drops out. For changed.all
    // the new hash is kH2, so the cached copy is stale and it stays in the list.
    cache.data.assetBundles["nownative.all"] = {"nownative.all", kH1};
    cache.data.assetBundles["changed.all"] = {"changed.all", kH1};
    // The cache is not an argument of CompareAsset, so it has to be on disk at this path before
    // the call.
    ASSERT_TRUE(cache.Save(PathResolver::DOWNLOADCACHE_FILE_PATH()));
    updater.CompareAsset(down, del, oldList, newList, &oldNative, &newNative);
    EXPECT_EQ(down, (std::vector<std::string>{"added-native.all", "changed.all"}));

    // Without an old list nothing can be compared. The two names left in down by the previous call
    // must be gone, so the outputs are cleared even on failure.
    updater.CompareAsset(down, del, std::nullopt, newList, &oldNative, &newNative);
    EXPECT_TRUE(down.empty());
    EXPECT_TRUE(del.empty());
    EXPECT_EQ(updater.errorCode, ErrorCode::LoadMainManifestFailed);
}

// The values are combined bit by bit: 2 and 8 for "b" give 10. The second write to "b" does not
// move it behind "a".
TEST(AssetsUpdater, SetDictionaryBitOrsBitsInFirstSeenOrder) {
    OrderedMap<int> map;
    AssetsUpdater::SetDictionaryBit(map, "b", 2);
    AssetsUpdater::SetDictionaryBit(map, "a", 1);
    AssetsUpdater::SetDictionaryBit(map, "b", 8);
    std::vector<std::pair<std::string, int>> items(map.begin(), map.end());
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{"b", 10}, {"a", 1}}));
}

// The call is refused before any work begins, so the state is still None and the reason is found
// in errorCode.
TEST(AssetsUpdater, AnEmptyAddressListIsAParameterError) {
    AssetsUpdater updater;
    EXPECT_FALSE(updater.StartUpdate({}));
    EXPECT_EQ(updater.errorCode, ErrorCode::ParameterError);
    EXPECT_EQ(updater.currentState, AssetsUpdater::State::None);
}
