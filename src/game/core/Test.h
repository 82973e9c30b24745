#pragma once
// A developer's check of the keyed object pools: registers a pool when it starts, and four
// on-screen buttons take copies out, put them back and switch between the two test scenes. The
// buttons are drawn by the objects "Buttons/<label>" below the component's object, when it has
// them; each pass keeps every drawing over its button's rectangle.
#include <string>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Poolable.h"

class Test : public engine::Component {
    DESCRIBED(Test, engine::Component)
public:
    // Buttons in interface pixels from the top-left corner of the screen.
    static constexpr float kButtonWidth = 100;
    static constexpr float kButtonHeight = 30;
    static constexpr float kButtonX = 0;
    static constexpr float kEnqueueY = 10;
    static constexpr float kDequeueY = 50;
    static constexpr float kFirstSceneY = 90;
    static constexpr float kSecondSceneY = 130;
    static constexpr const char* kFirstScene = "Untitled1";
    static constexpr const char* kSecondScene = "Untitled2";

    engine::Ref<engine::SceneObject> prefab;
    std::string key = "Test";
    int perNum = 10;
    int maxNUm = 15;
    std::vector<engine::Ref<Poolable>> list;

    void ReleadeInstances();
    // The four buttons' actions.
    void Enqueue();
    void Dequeue();
    void FristScenes();
    void sendScenes();
    // One pass of the on-screen buttons: runs the action of the button tapped in this frame.
    void OnGUI();
    void OnUpdate() override { OnGUI(); }
    // Whether the pointer went down inside `rect` (interface pixels) in this frame.
    static bool Button(engine::Rect rect);
    // Puts the drawing of the button labelled `label` over `rect` (interface pixels).
    void DrawButton(engine::Rect rect, const char* label);

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(Test, prefab, key, perNum, maxNUm, list, ReleadeInstances, Enqueue, Dequeue, FristScenes, sendScenes,
                OnGUI)
