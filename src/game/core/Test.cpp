#include "game/core/Test.h"

#include "engine/graphics/Screen.h"
#include "engine/time/Random.h"
#include "engine/window/Input.h"
#include "game/core/Modules.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/core/SceneMgr.h"

namespace {

// Where a dequeued copy is put, bounds included.
const engine::Vec3 kSpreadMin{1, 2, 0};
const engine::Vec3 kSpreadMax{10, 5, 5};

}  // namespace

void Test::OnStart() {
    if (ObjectPoolCtrl::AddEntry(key, prefab.Get(), perNum, maxNUm))
        Modules::Log("cxzcxzcxzc");
    else
        Modules::Log("dsasff");
}

bool Test::Button(engine::Rect rect) {
    if (!engine::Input::GetPointerDown()) return false;
    engine::Vec2 screen = engine::Input::pointerPosition();
    // Screen positions count from the bottom, interface rectangles from the top.
    engine::Vec2 gui{screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
    return rect.Contains(gui);
}

void Test::OnGUI() {
    if (Button({kButtonX, kEnqueueY, kButtonWidth, kButtonHeight})) Enqueue();
    if (Button({kButtonX, kDequeueY, kButtonWidth, kButtonHeight})) Dequeue();
    if (Button({kButtonX, kFirstSceneY, kButtonWidth, kButtonHeight})) FristScenes();
    if (Button({kButtonX, kSecondSceneY, kButtonWidth, kButtonHeight})) sendScenes();
}

void Test::Enqueue() {
    if (list.empty()) return;
    ObjectPoolCtrl::EngueueGobj(list.front().Get());
    list.erase(list.begin());
}

void Test::Dequeue() {
    Poolable* copy = ObjectPoolCtrl::DequeueGobj(key);
    if (!copy) return;
    list.emplace_back(copy);
    copy->transform().SetLocalPosition({engine::Random::Range(kSpreadMin.x, kSpreadMax.x),
                                        engine::Random::Range(kSpreadMin.y, kSpreadMax.y),
                                        engine::Random::Range(kSpreadMin.z, kSpreadMax.z)});
    copy->gameObject().SetActive(true);
}

void Test::FristScenes() {
    SceneMgr::GetInstance().LoadScene(kFirstScene);
}

void Test::sendScenes() {
    ReleadeInstances();
    SceneMgr::GetInstance().LoadScene(kSecondScene);
}

void Test::ReleadeInstances() {
    for (const auto& copy : list) ObjectPoolCtrl::EngueueGobj(copy.Get());
    list.clear();
}

DEFINE_DESCRIPTION(Test)
