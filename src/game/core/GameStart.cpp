#include "game/core/GameStart.h"

#include <charconv>
#include <memory>

#include "engine/net/WebRequest.h"
#include "engine/scene/Log.h"
#include "engine/scene/Template.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/Package.h"
#include "engine/storage/Profile.h"
#include "engine/storage/WholeFile.h"
#include "engine/time/Timers.h"
#include "game/content/AssetBundleFolders.h"
#include "game/content/AssetBundlePathResolver.h"
#include "game/content/HashUtil.h"
#include "game/core/GameApplication.h"
#include "game/ui/SceneLoadOperation.h"

namespace {

constexpr const char* kFirstScene = "Main";

// The build number that the content build wrote into the package's settings; 0 when there is none.
int PackageBuildNumber() {
    std::string text = engine::BuildSettings::Get("build-number");
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

bool LoadFirstScene() {
    // The first scene comes with the package, like a player's built-in scene: an update archive
    // cannot replace it, and the first-run wipe cannot be outrun by a stale copy.
    std::string assetName = Modules::Format(SceneLoadOperation::kScenePath, kFirstScene);
    game::bundlekit::AssetBundlePathResolver resolver;
    std::filesystem::path file = engine::storage::Package::Folder() / resolver.BundleSaveDirName() /
                                 game::bundlekit::HashUtil::BundleFileName(assetName);
    auto bytes = engine::storage::WholeFile::Read(file);
    if (!bytes) {
        engine::Log::Error("cannot read the first scene " + file.string());
        return false;
    }
    // Kept for the process: the scene's objects came from it.
    static std::unique_ptr<engine::storage::Bundle> bundle;
    try {
        bundle = engine::storage::Bundle::Open(*bytes, file.string());
        bundle->List();
        auto* scene = dynamic_cast<engine::Template*>(bundle->LoadAsset(bundle->MainName()).get());
        if (!scene) throw std::runtime_error("its main asset is not a template");
        SceneLoadOperation::Build(scene->Root());
    } catch (const std::exception& e) {
        engine::Log::Error("cannot place the first scene " + assetName + ": " + e.what());
        return false;
    }
    return true;
}

bool StartGame() {
    game::bundlekit::AssetBundleFolders::SetWritableFolder(engine::Profile::FilesFolder().string());
    game::bundlekit::AssetBundleFolders::SetPackagePath(engine::storage::Package::Path());
    engine::WebRequest::SetPackageRoot(engine::storage::Package::Folder());
    engine::storage::Bundle::UseForTemplates();
    engine::InstallTimers();
    if (!LoadFirstScene()) return false;
    // The scene leaves the build number to the package, whose build number follows its content.
    if (GameApplication::Instance && GameApplication::Instance->player_build == 0)
        GameApplication::Instance->player_build = PackageBuildNumber();
    return true;
}
