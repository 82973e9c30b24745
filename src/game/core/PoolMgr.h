#pragma once
// Pools of scene objects keyed by resource path, under one "Pool" object: a returned object is
// hidden and kept, and the next request for that path takes it back before loading a new copy.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/BaseManager.h"
#include "game/core/PoolDataLittle.h"

class PoolMgr : public BaseManager<PoolMgr> {
public:
    std::map<std::string, PoolDataLittle> pool1Dic;
    engine::Ref<engine::SceneObject> poolObj;

    // `callback` receives an idle object of the pool `name` at once, or else a new copy of the
    // template at path `name`, named `name`, when its load completes (none when it is missing).
    void GetObj(const std::string& name, std::function<void(engine::Ref<engine::SceneObject>)> callback);
    void PushObj(const std::string& name, engine::SceneObject* obj);
    // Forgets every pool and the root; the objects themselves go with the next scene load.
    void Clear();
};
