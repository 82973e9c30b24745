/*
 * Polls four keys on each update and turns presses and releases into events; the listener stays
 * registered from construction on, and isStart decides whether an update does anything.
 */
#include "game/core/InputMgr.h"

#include "engine/window/Input.h"
#include "game/core/EventCenter.h"
#include "game/core/UpdateHostMgr.h"

namespace {

void CheckKeyCode(engine::Key key) {
    auto& events = ProjectBase::EventCenter::GetInstance();
    // Two separate tests, so a key reported both down and up in one update raises both events,
    // down first.
    if (engine::Input::GetKeyDown(key)) events.EventTrigger<engine::Key>("KeyisDown", key);
    if (engine::Input::GetKeyUp(key)) events.EventTrigger<engine::Key>("KeyisUp", key);
}

}  // namespace

InputMgr::InputMgr() {
    UpdateHostMgr::GetInstance().AddUpdateListener(Callback<>(this, &InputMgr::MyUpdate));
}

void InputMgr::StartOrEndCheck(bool isOpen) {
    isStart = isOpen;
}

void InputMgr::MyUpdate() {
    if (!isStart) return;
    for (engine::Key key : {engine::Key::A, engine::Key::D, engine::Key::W, engine::Key::S}) CheckKeyCode(key);
}
