#pragma once
// One keyed pool of ObjectPoolCtrl: the template, the most idle copies kept, and the idle copies
// in the order they came back.
#include <deque>

#include "engine/scene/SceneObject.h"
#include "game/core/Poolable.h"

struct PoolData {
    engine::Ref<engine::SceneObject> perfab;
    int maxCount = 0;
    std::deque<engine::Ref<Poolable>> pool;
};
