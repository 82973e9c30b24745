/*
 * Loads a scene template through the bundle manager and swaps it in for the current scene. The
 * load callback stores the bundle info, and repeated Poll calls then schedule the activation,
 * which builds the new scene. Failures set both the failed and done flags, so whoever waits for
 * done must also check failed.
 */
#include "game/ui/SceneLoadOperation.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/Tweens.h"
#include "game/core/GameApplication.h"

std::shared_ptr<SceneLoadOperation> SceneLoadOperation::Start(const std::string& sceneName) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = sceneName;
    // The name fills the {0} of the path: "Main" gives
    // "Assets.BundleMaker.Prefab.Scenes.Main.prefab".
    std::string assetName = Modules::Format(kScenePath, sceneName);
    auto& manager = GameApplication::assetBundleManager;
    if (!manager) {
        Modules::LogError("no bundle manager for the scene " + sceneName);
        op->failed_ = op->done_ = true;
        return op;
    }
    // The callback holds the operation weakly: if the caller drops it before the bundle arrives,
    // the result is ignored.
    std::weak_ptr<SceneLoadOperation> weak = op;
    manager->Load(assetName, [weak, assetName](const std::shared_ptr<game::bundlekit::AssetBundleInfo>& info) {
        auto self = weak.lock();
        if (!self) return;
        if (!info || !dynamic_cast<engine::Template*>(info->mainObject().Get())) {
            Modules::LogError("找不到该资源：" + assetName);
            self->failed_ = self->done_ = true;
            return;
        }
        self->info_ = info;
        self->progress_ = kLoadedProgress;
    });
    return op;
}

void SceneLoadOperation::Poll() {
    if (done_ || !info_ || !allowSceneActivation) return;
    auto* scene = dynamic_cast<engine::Template*>(info_->mainObject().Get());
    if (!scene) {
        failed_ = done_ = true;
        return;
    }
    // Poll runs each frame until done, so this flag keeps a second activation from being
    // scheduled.
    if (activating_) return;
    activating_ = true;
    // The scene is replaced outside the routine that awaits it, which goes with the old scene.
    std::shared_ptr<game::bundlekit::AssetBundleInfo> info = info_;
    // The captured keep holds the operation alive until the delayed call has run, even if its
    // awaiting routine is gone. It needs shared_ptr ownership, as Start provides.
    auto activate = [info, this, keep = shared_from_this()] {
        auto* t = dynamic_cast<engine::Template*>(info->mainObject().Get());
        if (t) engine::Scene::Current().LoadScene([t] { Build(t->Root()); });
        progress_ = 1;
        done_ = true;
    };
    engine::Tweens::Delay(GameApplication::Instance.Get(), 0, activate);
}

void SceneLoadOperation::Build(const engine::SceneObject& sceneRoot) {
    // Copied whole, so that references between the scene's objects point at the copies; then each
    // object goes to the top of the scene, as a scene's objects stand.
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(sceneRoot);
    // The child list is taken before the moves, since each SetParent changes the root's children.
    // The emptied root copy is then removed.
    std::vector<engine::Transform*> children = copy.transform().Children();
    for (engine::Transform* child : children) child->SetParent(nullptr, true);
    engine::Scene::Current().DestroyImmediate(&copy);
}
