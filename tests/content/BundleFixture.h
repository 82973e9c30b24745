/*
 * Gives a test a throwaway content tree and the steps to play it through the bundle manager. The
 * calls have an order: bundles are added first, the records gathered on the way are written out as
 * the dependency list, and the manager then reads that list while frames run. A bundle added after
 * the list is written is not in it. Loads answer through a handler, so the helpers run frames, up
 * to a limit, until it has been called.
 */
#pragma once
// A package folder and a writable folder in a temporary place, bundles written into the package,
// and a bundle manager on a scene object, driven frame by frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DependencyFile.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Sha1.h"
#include "engine/storage/WholeFile.h"
#include "engine/time/Routine.h"
#include "game/content/AssetBundleFolders.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/HashUtil.h"

namespace fixture {

namespace fs = std::filesystem;
using namespace game::bundlekit;

inline std::vector<uint8_t> Bytes(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in the buffer it is given, so the pattern must
        // be a writable string.
        std::string pattern = (fs::temp_directory_path() / "content-test-XXXXXX").string();
        root = fs::path(mkdtemp(pattern.data()));
        package = root / "package";
        writable = root / "files";
        fs::create_directories(package / "Android/AssetBundles");
        fs::create_directories(writable);
        AssetBundleFolders::SetWritableFolder(writable.string());
        AssetBundleFolders::SetPackagePath(package.string());
        engine::storage::FileWorker::SetWaitForJobs(true);
        engine::InstallRoutines();
    }
    void TearDown() override {
        // The current scene is not owned by the test, so its objects are cleared here rather than
        // left for the next test.
        engine::Scene::Current().Clear();
        fs::remove_all(root);
    }

    static std::string Name(const std::string& asset) { return HashUtil::BundleFileName(asset); }
    fs::path Packaged(const std::string& asset) const { return package / "Android/AssetBundles" / Name(asset); }
    fs::path Cached(const std::string& asset) const { return writable / "Android/AssetBundles" / Name(asset); }

    // A bundle of one entry whose key is the asset name; `deps` are asset names.
    void AddBundle(const std::string& asset, const std::string& kind, std::string_view content,
                   std::vector<std::string> deps = {}) {
        engine::storage::BundleWriter w;
        w.Add(asset, kind, Bytes(content));
        w.WriteFile(Packaged(asset));
        contentbuild::DependencyFile::Record r{asset, Name(asset), HashUtil::Lower(asset), "h", 1, {}};
        // Dependencies are recorded by bundle file name, the same form as the record's own second
        // field. Name works from the text alone, so a dependency may be added later than the
        // bundle that needs it.
        for (auto& d : deps) r.dependencies.push_back(Name(d));
        dep.Add(r);
    }
    void WriteDependencies() {
        std::string text = dep.Text();
        ASSERT_TRUE(engine::storage::WholeFile::Write(package / "Android/AssetBundles/dep.all", text));
    }

    AssetBundleManager& MakeManager() {
        engine::SceneObject& boot = engine::SceneObject::Create("Boot");
        return boot.AddComponent<AssetBundleManager>();
    }
    AssetBundleManager& ReadyManager() {
        WriteDependencies();
        AssetBundleManager& m = MakeManager();
        bool ready = false;
        m.Init([&] { ready = true; });
        for (int i = 0; i < 10 && !ready; ++i) Frame();
        // EXPECT and not ASSERT, because a fatal assertion returns no value and this method must
        // return a reference.
        EXPECT_TRUE(ready);
        return m;
    }
    static void Frame(int n = 1) {
        // One step is a sixtieth of a second, so Frame(11 * 60) passes eleven seconds.
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(1.0f / 60);
    }
    // Loads and runs frames until the handler ran; the record, or none.
    std::shared_ptr<AssetBundleInfo> LoadNow(AssetBundleManager& m, const std::string& asset) {
        // The flag is separate from the record so that a handler given no record still ends the
        // wait, and differs from a handler that never ran, which fails the test.
        bool called = false;
        std::shared_ptr<AssetBundleInfo> got;
        m.Load(asset, [&](const std::shared_ptr<AssetBundleInfo>& info) {
            called = true;
            got = info;
        });
        for (int i = 0; i < 20 && !called; ++i) Frame();
        EXPECT_TRUE(called) << asset;
        return got;
    }

    fs::path root, package, writable;
    contentbuild::DependencyFile dep;
};

}  // namespace fixture
