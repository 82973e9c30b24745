#pragma once
// A scene loaded in the background from its template ("Scenes/<name>" among the bundles): progress
// runs to 0.9 while the template arrives and stays there until activation is allowed; activating
// replaces every object that does not survive scene loads with the scene's objects.
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace game::bundlekit {
class AssetBundleInfo;
}

class SceneLoadOperation : public std::enable_shared_from_this<SceneLoadOperation> {
public:
    static constexpr const char* kScenePath = "Assets.BundleMaker.Prefab.Scenes.{0}.prefab";
    static constexpr float kLoadedProgress = 0.9f;

    // Starts loading through the start-up's bundle manager.
    static std::shared_ptr<SceneLoadOperation> Start(const std::string& sceneName);
    // Places a scene template: each child of its root becomes an object at the top of the scene.
    static void Build(const engine::SceneObject& sceneRoot);

    bool allowSceneActivation = true;
    // 0 until the template is there, then 0.9; 1 once the scene is active.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    // Activates the scene once it is loaded and allowed to; the routine that awaits the load calls
    // it once a frame.
    void Poll();

private:
    std::string name_;
    std::shared_ptr<game::bundlekit::AssetBundleInfo> info_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool activating_ = false;
};
