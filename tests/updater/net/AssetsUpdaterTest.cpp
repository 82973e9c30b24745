#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LogLines.h"
#include "Nginx.h"
#include "SceneRunner.h"
#include "TestFiles.h"
#include "TestServer.h"
#include "engine/scene/Log.h"
#include "game/content/updater/AssetsUpdater.h"
#include "game/content/updater/DownloadCache.h"
#include "game/content/updater/HttpAsyDownload.h"
#include "game/content/updater/PathResolver.h"
#include "game/content/updater/Platform.h"

using namespace game::bundlekit;
using namespace testing_support;
using State = AssetsUpdater::State;

namespace {

const char* kProduct = "Fruit";
using Tree = std::map<std::string, std::string>;

Tree ReadTree(const fs::path& folder) {
    Tree tree;
    if (!fs::is_directory(folder)) return tree;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) tree[fs::relative(e.path(), folder).string()] = ReadFile(e.path());
    return tree;
}

void WriteManifests(const fs::path& folder, int version, const std::string& extra = "") {
    std::string tool = SourceDir() + "/tools/updater-manifest.py";
    ASSERT_EQ(RunCommand("python3 '" + tool + "' '" + folder.string() + "' --version " + std::to_string(version) + " " +
                         extra),
              0);
}

// Version 1 ships in the package, every bundle native; version 2 on the server changes two bundles, drops one
// and adds a native one.
struct Versions {
    TempFolder packaged, data, server;
    fs::path v1 = packaged / (std::string(kProduct) + "/AssetBundle");
    fs::path v2 = server / (std::string(kProduct) + "/AssetBundle");
    fs::path installed = data / (std::string(kProduct) + "/AssetBundle");

    Versions() {
        WriteFile(v1 / "ui/main.all", RandomBytes(3000, 1));
        WriteFile(v1 / "ui/shop.all", RandomBytes(5000, 2));
        WriteFile(v1 / "levels/l1.all", RandomBytes(40000, 3));
        WriteFile(v1 / "old.all", RandomBytes(2000, 4));
        WriteManifests(v1, 1);
        WriteFile(v2 / "ui/main.all", ReadFile(v1 / "ui/main.all"));
        WriteFile(v2 / "ui/shop.all", RandomBytes(6000, 12));
        WriteFile(v2 / "levels/l1.all", RandomBytes(300000, 13));
        WriteFile(v2 / "levels/l2.all", RandomBytes(20000, 15));
        WriteManifests(v2, 2);
        Platform::Set(packaged.path().string(), data.path().string(), kProduct);
    }
};

// Runs frames until the update has ended, with no fault on the way.
bool RunFrames(AssetsUpdater& updater, std::chrono::milliseconds limit = std::chrono::milliseconds(20000)) {
    int64_t faults = engine::Log::FaultCount();
    bool ended = SceneRunner::FramesUntil([&] { return updater.isDone; }, limit);
    EXPECT_EQ(engine::Log::FaultCount(), faults);
    return ended;
}

struct Events {
    std::vector<State> states;
    int done = 0;
    void Attach(AssetsUpdater& u) {
        u.OnUpdate.push_back([this](AssetsUpdater& x) {
            if (states.empty() || states.back() != x.currentState) states.push_back(x.currentState);
        });
        u.OnDone.push_back([this](AssetsUpdater&) { ++done; });
    }
};

std::vector<std::string> Paths(const std::vector<TestServer::Seen>& seen) {
    std::vector<std::string> out;
    for (const auto& s : seen) out.push_back(s.path);
    return out;
}

const std::string kBase = std::string(kProduct) + "/AssetBundle/";

}  // namespace

TEST(AssetsUpdater, UpdatesFromOneContentVersionToTheNextByteForByte) {
    Versions v;
    TestServer server(v.server.path());
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    Events events;
    events.Attach(updater);
    ASSERT_TRUE(updater.StartUpdate({server.Url().substr(0, server.Url().size() - 1)}));
    EXPECT_FALSE(updater.StartUpdate({server.Url()}));  // one at a time
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_EQ(updater.errorCode, ErrorCode::None);
    EXPECT_EQ(events.done, 1);
    EXPECT_EQ(events.states,
              (std::vector<State>{State::Preprocess, State::Initialize, State::VerifyUrl, State::DownloadMainConfig,
                                  State::UpdateAssetBundle, State::CopyCacheFile, State::Dispose, State::Completed}));
    EXPECT_EQ(ReadTree(v.installed), ReadTree(v.v2));
    EXPECT_FALSE(fs::exists(v.installed / "Cache"));
    EXPECT_EQ(updater.CurUrl(), server.Url() + kBase);
    EXPECT_EQ(Paths(server.Requests()),
              (std::vector<std::string>{kBase + "ResourcesManifest.cfg", kBase + "AssetBundle", kBase + "levels/l2.all",
                                        kBase + "levels/l1.all", kBase + "ui/shop.all"}));

    // Up to date: only the two manifests are fetched.
    server.ClearRequests();
    updater.Reset();
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(ReadTree(v.installed), ReadTree(v.v2));
}

TEST(AssetsUpdater, UpdatesAgainstNginx) {
    Versions v;
    Nginx nginx(v.server.path());
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    ASSERT_TRUE(updater.StartUpdate({nginx.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_EQ(ReadTree(v.installed), ReadTree(v.v2));
}

TEST(AssetsUpdater, AFailedLastBundleFailsAtOnceAndTheNextUpdateSkipsWhatWasFetched) {
    Versions v;
    TestServer server(v.server.path());
    server.AnswerStatus(kBase + "ui/shop.all", 404);
    LogLines log;
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Failed);
    EXPECT_EQ(updater.errorCode, ErrorCode::DonwloadAssetBundleFailed);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "DonwloadAssetBundleFailed"), 1);
    // The installed manifests stay those of version 1; the fetched bundles and the record of them stay.
    EXPECT_EQ(ReadFile(v.installed / "ResourcesManifest.cfg"), ReadFile(v.v1 / "ResourcesManifest.cfg"));
    EXPECT_EQ(ReadFile(v.installed / "ui/shop.all"), ReadFile(v.v1 / "ui/shop.all"));
    DownloadCache cache;
    ASSERT_TRUE(cache.Load(PathResolver::DOWNLOADCACHE_FILE_PATH()));
    auto list = BundleList::Load((v.v2 / "AssetBundle").string());
    EXPECT_EQ(cache.data.assetBundles.Size(), 2u);
    EXPECT_EQ(cache.GetHash("levels/l1.all"), list->GetAssetBundleHash("levels/l1.all"));
    EXPECT_EQ(cache.GetHash("levels/l2.all"), list->GetAssetBundleHash("levels/l2.all"));

    server.AnswerStatus(kBase + "ui/shop.all", 0);
    server.ClearRequests();
    updater.Reset();
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_EQ(Paths(server.Requests()), (std::vector<std::string>{kBase + "ResourcesManifest.cfg",
                                                                  kBase + "AssetBundle", kBase + "ui/shop.all"}));
    EXPECT_EQ(ReadTree(v.installed), ReadTree(v.v2));
}

TEST(AssetsUpdater, CancelDuringTheBundlesRecordsTheFinishedOnesAndAbortDamagesNoFile) {
    for (bool abort : {false, true}) {
        SCOPED_TRACE(abort ? "abort" : "cancel");
        Versions v;
        TestServer server(v.server.path());
        server.StallAfter(kBase + "ui/shop.all", 1000);
        SceneRunner scene;
        auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
        Events events;
        events.Attach(updater);
        ASSERT_TRUE(updater.StartUpdate({server.Url()}));
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(updater.Downloader() && updater.Downloader()->completeDownloads().size() == 2 &&
                 updater.Downloader()->completedSize() >= 320000 + 1000) &&
               std::chrono::steady_clock::now() < end) {
            SceneRunner::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        abort ? updater.AbortUpdate() : updater.CancelUpdate();
        EXPECT_EQ(updater.currentState, abort ? State::Abort : State::Cancel);
        EXPECT_TRUE(updater.isDone);
        EXPECT_EQ(events.done, 1);
        for (int i = 0; i < 5; ++i) SceneRunner::Frame();  // nothing runs any more
        EXPECT_EQ(events.done, 1);
        server.Release();
        DownloadCache cache;
        ASSERT_TRUE(cache.Load(PathResolver::DOWNLOADCACHE_FILE_PATH()));
        EXPECT_EQ(cache.data.assetBundles.Size(), 2u);
        // Every installed file is whole, of the one version or the other.
        for (const auto& [name, bytes] : ReadTree(v.installed)) {
            if (name.rfind("Cache/", 0) == 0 || (name.size() > 9 && name.substr(name.size() - 9) == ".download"))
                continue;
            bool old = fs::exists(v.v1 / name) && ReadFile(v.v1 / name) == bytes;
            bool fresh = fs::exists(v.v2 / name) && ReadFile(v.v2 / name) == bytes;
            EXPECT_TRUE(old || fresh) << name;
        }
        EXPECT_EQ(ReadFile(v.installed / "ui/shop.all"), ReadFile(v.v1 / "ui/shop.all"));
        EXPECT_EQ(fs::file_size(v.installed / "ui/shop.all.download"), 1000u + 32u);
    }
}

TEST(AssetsUpdater, CancelBeforeTheBundleStepWritesNoRecord) {
    Versions v;
    TestServer server(v.server.path());
    server.StallAfter(kBase + "AssetBundle", 10);
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(WaitFor([&] {
        SceneRunner::Frame();
        return server.Requests().size() == 2;
    }));
    updater.CancelUpdate();
    server.Release();
    EXPECT_EQ(updater.currentState, State::Cancel);
    EXPECT_FALSE(fs::exists(PathResolver::DOWNLOADCACHE_FILE_PATH()));
    EXPECT_EQ(ReadFile(v.installed / "AssetBundle"), ReadFile(v.v1 / "AssetBundle"));
}

TEST(AssetsUpdater, AListenerMayCancelFromInsideTheUpdate) {
    Versions v;
    TestServer server(v.server.path());
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    Events events;
    events.Attach(updater);
    updater.OnUpdate.push_back([](AssetsUpdater& u) {
        if (u.currentState == State::VerifyUrl) u.CancelUpdate();
    });
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    for (int i = 0; i < 5; ++i) SceneRunner::Frame();
    EXPECT_EQ(updater.currentState, State::Cancel);
    EXPECT_EQ(events.done, 1);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(AssetsUpdater, TheInitialCopyRunsOnFirstUseAndWhenThePackageIsNewer) {
    struct Case {
        const char* name;
        int installedVersion;  // 0: nothing installed
        bool copies;
    };
    for (const auto& c : std::vector<Case>{{"first run", 0, true}, {"same version", 1, false}, {"older", 0, true}}) {
        SCOPED_TRACE(c.name);
        Versions v;
        if (std::string(c.name) != "first run") {
            WriteFile(v.installed / "ui/main.all", "changed by hand");
            WriteFile(v.installed / "ignored.all", "x");
            WriteManifests(v.installed, std::string(c.name) == "older" ? 0 : 1);
        }
        int closedPort;
        {
            TestServer gone(v.server.path());
            closedPort = gone.Port();
        }
        SceneRunner scene;
        auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
        ASSERT_TRUE(updater.StartUpdate({"http://127.0.0.1:" + std::to_string(closedPort)}));
        ASSERT_TRUE(RunFrames(updater));
        EXPECT_EQ(updater.currentState, State::Failed);
        EXPECT_EQ(updater.errorCode, ErrorCode::DownloadMainConfigFileFailed);
        std::string main = ReadFile(v.installed / "ui/main.all");
        EXPECT_EQ(main == ReadFile(v.v1 / "ui/main.all"), c.copies);
        if (c.copies) {
            EXPECT_EQ(ReadFile(v.installed / "ResourcesManifest.cfg"), ReadFile(v.v1 / "ResourcesManifest.cfg"));
            EXPECT_EQ(ReadFile(v.installed / "levels/l1.all"), ReadFile(v.v1 / "levels/l1.all"));
        }
    }
}

TEST(AssetsUpdater, NamesThatClimbAreIgnoredByTheInitialCopyAndTheComparison) {
    Versions v;
    // A packaged manifest that names a native bundle above the bundle folder, and a bundle list that deletes one.
    WriteFile(v.packaged / (std::string(kProduct) + "/escape.all"), "outside");
    std::string manifest = ReadFile(v.v1 / "ResourcesManifest.cfg");
    manifest.replace(manifest.find("\"assetbundles\":{") + 16, 0,
                     R"("../escape.all":{"assetBundleName":"../escape.all","assets":[],"size":7,"isNative":true},)");
    WriteFile(v.v1 / "ResourcesManifest.cfg", manifest);
    WriteFile(v.data / (std::string(kProduct) + "/victim.all"), "keep me");
    std::string list = ReadFile(v.v1 / "AssetBundle");
    list.replace(list.find("\"bundles\":{") + 11, 0, R"("../victim.all":"11111111111111111111111111111111",)");
    WriteFile(v.v1 / "AssetBundle", list);
    TestServer server(v.server.path());
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_FALSE(fs::exists(v.data / (std::string(kProduct) + "/escape.all")));
    EXPECT_EQ(ReadFile(v.data / (std::string(kProduct) + "/victim.all")), "keep me");
    EXPECT_EQ(ReadTree(v.installed), ReadTree(v.v2));
}

TEST(AssetsUpdater, MissingNewManifestsAndAFailedInstallOfThemFail) {
    struct Case {
        const char* name;
        std::string status404;  // a main configuration file that the server lacks
        ErrorCode code;
    };
    for (const auto& c : std::vector<Case>{
             {"bundle list", kBase + "AssetBundle", ErrorCode::DownloadMainConfigFileFailed},
             {"resources manifest", kBase + "ResourcesManifest.cfg", ErrorCode::DownloadMainConfigFileFailed}}) {
        SCOPED_TRACE(c.name);
        Versions v;
        TestServer server(v.server.path());
        server.AnswerStatus(c.status404, 404);
        SceneRunner scene;
        auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
        ASSERT_TRUE(updater.StartUpdate({server.Url()}));
        ASSERT_TRUE(RunFrames(updater));
        EXPECT_EQ(updater.currentState, State::Failed);
        EXPECT_EQ(updater.errorCode, c.code);
    }
    // The cached bundle list vanishes before it is installed: the update does not complete.
    Versions v;
    TestServer server(v.server.path());
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    updater.OnUpdate.push_back([](AssetsUpdater& u) {
        if (u.currentState == State::CopyCacheFile && u.currentStateCompleteValue == 1)
            fs::remove(PathResolver::GetCacheFileFullName("AssetBundle"));
    });
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Failed);
    EXPECT_EQ(updater.errorCode, ErrorCode::DownloadMainConfigFileFailed);
}

TEST(AssetsUpdater, AFinishedUpdaterStartsAgainWithItsOldErrorUnlessReset) {
    Versions v;
    TestServer server(v.server.path());
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    updater.Error(ErrorCode::TimeOut);
    updater.isDone = true;
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    // isDone stays set from before, so the end shows in the state alone.
    ASSERT_TRUE(WaitFor([&] {
        SceneRunner::Frame();
        return updater.currentState == State::Failed;
    }));
    EXPECT_TRUE(server.Requests().empty());
    updater.Reset();
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
}

namespace {

// Makes a file that even root cannot remove (the immutable attribute), for as long as it lives.
class Unremovable {
public:
    explicit Unremovable(fs::path file) : file_(std::move(file)) {
        ok_ = RunCommand("chattr +i '" + file_.string() + "' 2>/dev/null") == 0;
    }
    ~Unremovable() { Release(); }
    bool ok() const { return ok_; }
    void Release() {
        if (ok_) RunCommand("chattr -i '" + file_.string() + "'");
        ok_ = false;
    }

private:
    fs::path file_;
    bool ok_ = false;
};

void InstallVersionOne(const Versions& v) {
    fs::create_directories(v.installed);
    fs::copy(v.v1, v.installed, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The installed tree without the updater's own leftovers.
Tree Installed(const Versions& v) {
    Tree tree = ReadTree(v.installed);
    std::erase_if(tree,
                  [](const auto& e) { return e.first.rfind("Cache/", 0) == 0 || e.first.ends_with(".download"); });
    return tree;
}

}  // namespace

// A folder that is a file, or a file that cannot be removed: the update ends Failed with a code and OnDone,
// leaves the installed files as they were, and once the fault is gone the next update completes.
TEST(AssetsUpdater, AFileSystemErrorEndsTheUpdateAsFailedWithOnDone) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Unremovable>(const Versions&)> breakIt;
        std::function<void(const Versions&)> mend;
        ErrorCode code;
    };
    const std::vector<Case> cases = {
        {"the bundle folder is a file",
         [](const Versions& v) {
             WriteFile(v.installed, "a file");
             return nullptr;
         },
         [](const Versions& v) { fs::remove(v.installed); }, ErrorCode::PreprocessError},
        {"the cache folder is a file",
         [](const Versions& v) {
             InstallVersionOne(v);
             WriteFile(v.installed / "Cache", "a file");
             return nullptr;
         },
         [](const Versions& v) { fs::remove(v.installed / "Cache"); }, ErrorCode::PreprocessError},
        {"a bundle to delete cannot be removed",
         [](const Versions& v) {
             InstallVersionOne(v);
             return std::make_unique<Unremovable>(v.installed / "old.all");
         },
         [](const Versions&) {}, ErrorCode::DonwloadAssetBundleFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Versions v;
        auto lock = c.breakIt(v);
        if (lock && !lock->ok()) GTEST_SKIP() << "no way to make a file unremovable here";
        Tree before = Installed(v);
        TestServer server(v.server.path());
        SceneRunner scene;
        auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
        Events events;
        events.Attach(updater);
        ASSERT_TRUE(updater.StartUpdate({server.Url()}));
        ASSERT_TRUE(RunFrames(updater));
        EXPECT_EQ(updater.currentState, State::Failed);
        EXPECT_EQ(updater.errorCode, c.code);
        EXPECT_EQ(events.done, 1);
        EXPECT_EQ(events.states.back(), State::Failed);
        if (!before.empty()) {
            EXPECT_EQ(ReadFile(v.installed / "ResourcesManifest.cfg"), ReadFile(v.v1 / "ResourcesManifest.cfg"));
            EXPECT_EQ(ReadFile(v.installed / "levels/l1.all"), ReadFile(v.v1 / "levels/l1.all"));
        }

        if (lock) lock->Release();
        c.mend(v);
        updater.Reset();
        ASSERT_TRUE(updater.StartUpdate({server.Url()}));
        ASSERT_TRUE(RunFrames(updater));
        EXPECT_EQ(updater.currentState, State::Completed);
        EXPECT_EQ(Installed(v), ReadTree(v.v2));
    }
}

// The installed content is whole once the cache folder is reached: a cache that cannot be cleaned up is logged.
TEST(AssetsUpdater, ACacheFolderThatCannotBeCleanedUpLeavesTheUpdateComplete) {
    Versions v;
    InstallVersionOne(v);
    WriteFile(v.installed / "Cache/stuck", "x");
    Unremovable lock(v.installed / "Cache/stuck");
    if (!lock.ok()) GTEST_SKIP() << "no way to make a file unremovable here";
    TestServer server(v.server.path());
    LogLines log;
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    Events events;
    events.Attach(updater);
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_EQ(events.done, 1);
    EXPECT_EQ(Installed(v), ReadTree(v.v2));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "AssetsUpdater clean-up failed"));
}

// A bundle whose body stalls fails after the read time-out; one replaced on the server under the same date is
// caught by its hash; at every step each installed bundle is the old one or, byte for byte, the server's.
TEST(AssetsUpdater, AStalledOrSplicedBundleIsNeverInstalledAndTheNextUpdateCompletes) {
    HttpAsyDownload::SetReadTimeout(std::chrono::milliseconds(300));
    Versions v;
    InstallVersionOne(v);
    TestServer server(v.server.path());
    server.StallAfter(kBase + "levels/l1.all", 100000);
    SceneRunner scene;
    auto& updater = SceneRunner::Add<AssetsUpdater>("Updater");
    Events events;
    events.Attach(updater);
    auto wholeOfEither = [&] {
        for (const auto& [name, bytes] : Installed(v)) {
            bool old = fs::exists(v.v1 / name) && ReadFile(v.v1 / name) == bytes;
            bool fresh = fs::exists(v.v2 / name) && ReadFile(v.v2 / name) == bytes;
            EXPECT_TRUE(old || fresh) << name;
        }
    };
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Failed);
    EXPECT_EQ(updater.errorCode, ErrorCode::DonwloadAssetBundleFailed);
    EXPECT_EQ(events.done, 1);
    EXPECT_EQ(ReadFile(v.installed / "levels/l1.all"), ReadFile(v.v1 / "levels/l1.all"));
    EXPECT_EQ(fs::file_size(v.installed / "levels/l1.all.download"), 100000u + 32u);
    wholeOfEither();

    // The server's l1 changes under the same date; its new hash is in the new bundle list.
    auto sameTime = fs::last_write_time(v.v2 / "levels/l1.all");
    WriteFile(v.v2 / "levels/l1.all", RandomBytes(300000, 77));
    fs::last_write_time(v.v2 / "levels/l1.all", sameTime);
    WriteManifests(v.v2, 2);
    server.Release();
    updater.Reset();
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    EXPECT_EQ(updater.currentState, State::Failed);
    EXPECT_EQ(ReadFile(v.installed / "levels/l1.all"), ReadFile(v.v1 / "levels/l1.all"));
    EXPECT_FALSE(fs::exists(v.installed / "levels/l1.all.download"));
    wholeOfEither();

    updater.Reset();
    ASSERT_TRUE(updater.StartUpdate({server.Url()}));
    ASSERT_TRUE(RunFrames(updater));
    HttpAsyDownload::SetReadTimeout(std::chrono::milliseconds(HttpAsyDownload::READ_TIMEOUT_TIME));
    EXPECT_EQ(updater.currentState, State::Completed);
    EXPECT_EQ(ReadTree(v.installed), ReadTree(v.v2));
}
