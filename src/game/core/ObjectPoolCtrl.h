#pragma once
// Keyed pools of scene objects for short-lived effects: each key has a template, copies made in
// advance and a maximum of idle copies; idle copies wait hidden under the holder's object.
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/PoolData.h"
#include "game/core/Poolable.h"

class ObjectPoolCtrl : public engine::Component {
    DESCRIBED(ObjectPoolCtrl, engine::Component)
public:
    static inline std::map<std::string, PoolData> pools;

    // The holder; read while none is set, a new object "ObjectPoolCtrl" that survives loads.
    static ObjectPoolCtrl& m_Instance();
    static void m_Instance(ObjectPoolCtrl* holder);

    // Registers `key` once and fills it with `prepuplateNum` copies; false when `key` exists.
    static bool AddEntry(const std::string& key, engine::SceneObject* perfab, int prepuplateNum, int maxCount);
    // An idle copy, marked not pooled and still hidden under the holder, or a new copy when none is
    // idle; none for a key without a pool.
    static Poolable* DequeueGobj(const std::string& key);
    // Back to its pool (destroyed when the pool is full); none, idle and unknown keys are ignored.
    static void EngueueGobj(Poolable* sender);
    static Poolable* CreateObject(const std::string& key, engine::SceneObject* perfab);

private:
    static inline engine::Ref<ObjectPoolCtrl> holder_;
};

DESCRIBE_SHARED(ObjectPoolCtrl)
