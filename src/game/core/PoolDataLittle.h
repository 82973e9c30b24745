#pragma once
// One pool of PoolMgr: idle scene objects of one resource path, kept hidden under a holder object.
#include <vector>

#include "engine/scene/SceneObject.h"

class PoolDataLittle {
public:
    // Makes the holder, named like `obj`, under `poolObj`, and takes `obj` in.
    PoolDataLittle(engine::SceneObject* obj, engine::SceneObject* poolObj);

    engine::Ref<engine::SceneObject> fatherObj;
    std::vector<engine::Ref<engine::SceneObject>> poolList;  // idle objects, oldest first

    void PushObj(engine::SceneObject* obj);
    // The oldest idle object, shown and at the top of the scene; none when no idle one is left.
    engine::Ref<engine::SceneObject> GetObj();
    // Idle objects that still exist (a scene load destroys them with their holder).
    int LiveCount() const;
};
