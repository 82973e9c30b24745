#pragma once
// Loads a scene, at once or over several frames with "Loading" progress events on the event
// centre. A scene is a template of that name: loading it replaces every object that does not
// survive loads with a copy of the template.
#include <functional>
#include <string>

#include "engine/time/Routine.h"
#include "game/core/BaseManager.h"

class SceneMgr : public BaseManager<SceneMgr> {
public:
    void LoadScene(const std::string& name, std::function<void()> func = {});
    void LoadSceneAsyn(const std::string& name, std::function<void()> func = {});

private:
    engine::Routine ReallyLoadSceneAsyn(std::string name, std::function<void()> func);
};
