/*
 * Gives a test its own temporary folder with a package of bundles, a live bundle manager and a
 * GameApplication to call. The Add methods write bundle files and collect a record for each in
 * dep; Ready writes those records out as dep.all, waits for the manager and returns the loader.
 * Bundles must therefore be added before Ready is called. Loads then move on as Frame runs the
 * scene, and the log text gathered in lines shows what was done.
 */
#pragma once
// Small bundles written by the test into a package folder, a ready bundle manager, and the
// start-up component's loader on an object that never starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "DependencyFile.h"
#include "engine/graphics/PictureAssets.h"
#include "engine/graphics/Texture.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/FileWorker.h"
#include "engine/storage/Profile.h"
#include "engine/storage/WholeFile.h"
#include "engine/time/Timers.h"
#include "game/content/AssetBundleFolders.h"
#include "game/content/HashUtil.h"
#include "game/core/GameApplication.h"

namespace loader {

namespace fs = std::filesystem;
using engine::SceneObject;
using game::bundlekit::HashUtil;

// Turns a panel path into its dotted asset name: A/B becomes
// Assets.BundleMaker.Prefab.View.A.B.prefab.
inline std::string PanelAsset(const std::string& path) {
    std::string dotted = path;
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return "Assets.BundleMaker.Prefab.View." + dotted + ".prefab";
}

class BundleScene : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("bundles-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(root);
        // Comes before the folder set-up below, which asks the profile for its FilesFolder.
        engine::Profile::Open(root / "profile");
        package = root / "package";
        fs::create_directories(package / "Android/AssetBundles");
        game::bundlekit::AssetBundleFolders::SetWritableFolder(engine::Profile::FilesFolder().string());
        game::bundlekit::AssetBundleFolders::SetPackagePath(package.string());
        engine::WebRequest::SetPackageRoot(package);
        engine::storage::FileWorker::SetWaitForJobs(true);
        engine::InstallRoutines();
        engine::InstallTimers();
        engine::PictureAssets::RegisterMakers();
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture, so it has to go before the fixture does; removed
        // ahead of Clear, it also collects nothing from the teardown.
        engine::Log::RemoveSink(sink);
        engine::Scene::Current().Clear();
        engine::Profile::Close();
        fs::remove_all(root);
    }

    // deps are asset names, turned into bundle file names for the record. The bundle is on disk
    // when this returns, but its record gets there in Ready.
    void AddBundle(const std::string& asset, std::vector<engine::storage::Bundle::Entry> entries,
                   std::vector<std::string> deps = {}) {
        engine::storage::BundleWriter w;
        for (auto& e : entries) w.Add(e.name, e.kind, e.bytes);
        w.WriteFile(package / "Android/AssetBundles" / HashUtil::BundleFileName(asset));
        contentbuild::DependencyFile::Record r{asset, HashUtil::BundleFileName(asset), HashUtil::Lower(asset), "h", 1,
                                               {}};
        for (auto& d : deps) r.dependencies.push_back(HashUtil::BundleFileName(d));
        dep.Add(r);
    }
    static engine::storage::Bundle::Entry Entry(std::string name, std::string kind, std::string_view bytes) {
        return {std::move(name), std::move(kind), std::vector<uint8_t>(bytes.begin(), bytes.end())};
    }
    // The bundle is filed under the dotted asset name, while the template inside it keeps the
    // slashed path, as in View/A/B.
    void AddPanel(const std::string& path, const std::string& yaml) {
        AddBundle(PanelAsset(path), {Entry("View/" + path, "template", yaml)});
    }
    // A sheet of `count` pictures named 1, 2, ...; picture n is n pixels wide.
    void AddSheet(const std::string& sheet, int count) {
        std::string yaml = "name: " + sheet + "\nchildren:\n";
        // The first entry is an empty place for the template, whose text is complete only after
        // the loop and is put in then.
        std::vector<engine::storage::Bundle::Entry> entries{{}};
        for (int n = 1; n <= count; ++n) {
            std::string name = std::to_string(n);
            // The quotes make YAML read the name as text, not as a number.
            yaml += "  - name: '" + name +
                    "'\n    components:\n      - type: SpriteRenderer\n        sprite: " + sheet + "/" + name + "\n";
            std::vector<uint8_t> png = engine::Texture(n, 2, engine::Color{1, 0, 0, 1}).EncodePng();
            entries.push_back({sheet + "/" + name, "picture", png});
        }
        yaml += "  - name: Plain\n";  // a child without a renderer gives no sprite
        entries[0] = Entry(sheet, "template", yaml);
        AddBundle("Assets.BundleMaker.Prefab." + sheet + ".prefab", entries);
    }

    // The loader on a start-up object that never starts, and a ready bundle manager.
    GameApplication& Ready() {
        std::string text = dep.Text();
        EXPECT_TRUE(engine::storage::WholeFile::Write(package / "Android/AssetBundles/dep.all", text));
        auto& manager = SceneObject::Create("Bundles").AddComponent<game::bundlekit::AssetBundleManager>();
        GameApplication::assetBundleManager = &manager;
        bool ready = false;
        manager.Init([&] { ready = true; });
        // Gives up after ten frames, so a manager that does not get ready fails the check below
        // instead of hanging the test.
        for (int i = 0; i < 10 && !ready; ++i) Frame();
        EXPECT_TRUE(ready);
        SceneObject& boot = SceneObject::Create("Boot");
        // Set inactive before the component is added, or GameApplication would be started and run
        // the game's own start-up.
        boot.SetActive(false);
        return boot.AddComponent<GameApplication>();
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(1.0f / 60);
    }
    static int CountNamed(const std::string& name) {
        int n = 0;
        for (auto& r : engine::Scene::Current().Roots())
            r->VisitTree(true, [&](const SceneObject& o) {
                // Objects already marked for destruction can still be in the tree and are not
                // counted.
                n += o.GetName() == name && !o.IsDestroyPending();
                return true;
            });
        return n;
    }
    int Logged(std::string_view text) const {
        int n = 0;
        // Compares whole lines, so a longer line that contains the text does not count.
        for (const auto& l : lines) n += l == text;
        return n;
    }

    fs::path root, package;
    contentbuild::DependencyFile dep;
    std::vector<std::string> lines;
    int sink = 0;
};

}  // namespace loader
