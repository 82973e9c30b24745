/*
 * Serves a request from the idle objects of its path, or through ResMgr when none is alive.
 * PushObj creates the root and the pool on first need.
 */
#include "game/core/PoolMgr.h"

#include "game/core/ResMgr.h"

void PoolMgr::GetObj(const std::string& name, std::function<void(engine::Ref<engine::SceneObject>)> callback) {
    auto it = pool1Dic.find(name);
    // Counts live objects, not entries: a pool whose objects were all destroyed must fall through
    // to a load.
    if (it != pool1Dic.end() && it->second.LiveCount() > 0) {
        engine::Ref<engine::SceneObject> obj = it->second.GetObj();
        if (callback) callback(obj);
        return;
    }
    ResMgr::GetInstance().LoadAsync<engine::SceneObject>(
        name, [name, callback = std::move(callback)](engine::Ref<engine::SceneObject> obj) {
            if (obj) obj->SetName(name);
            if (callback) callback(obj);
        });
}

void PoolMgr::PushObj(const std::string& name, engine::SceneObject* obj) {
    if (!obj) return;
    if (!poolObj) poolObj = &engine::SceneObject::Create("Pool");
    auto it = pool1Dic.find(name);
    if (it == pool1Dic.end()) {
        // The PoolDataLittle constructor already takes `obj` in; a PushObj after it would list the
        // object twice.
        pool1Dic.emplace(name, PoolDataLittle(obj, poolObj.Get()));
        return;
    }
    // A scene load took the holder with the idle objects: the pool starts again under a new one.
    if (!it->second.fatherObj)
        it->second = PoolDataLittle(obj, poolObj.Get());
    else
        it->second.PushObj(obj);
}

void PoolMgr::Clear() {
    pool1Dic.clear();
    poolObj = nullptr;
}
