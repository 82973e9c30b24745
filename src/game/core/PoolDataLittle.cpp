/*
 * Keeps idle objects as a queue: PushObj appends, moves under the holder and hides, and GetObj
 * takes from the front and undoes both. References empty out when their objects are destroyed, so
 * GetObj and LiveCount pass over dead entries.
 */
#include "game/core/PoolDataLittle.h"

#include <algorithm>

PoolDataLittle::PoolDataLittle(engine::SceneObject* obj, engine::SceneObject* poolObj) {
    engine::SceneObject& father = engine::SceneObject::Create(obj ? obj->GetName() : "Pool");
    if (poolObj) father.transform().SetParent(&poolObj->transform());
    fatherObj = &father;
    PushObj(obj);
}

void PoolDataLittle::PushObj(engine::SceneObject* obj) {
    if (!obj) return;
    poolList.emplace_back(obj);
    if (fatherObj) obj->transform().SetParent(&fatherObj->transform());
    obj->SetActive(false);
}

engine::Ref<engine::SceneObject> PoolDataLittle::GetObj() {
    while (!poolList.empty()) {
        engine::Ref<engine::SceneObject> obj = poolList.front();
        poolList.erase(poolList.begin());
        // The dead entry is already erased, so a list of dead, dead, A returns A and ends empty.
        if (!obj) continue;
        obj->SetActive(true);
        obj->transform().SetParent(nullptr);
        return obj;
    }
    return {};
}

int PoolDataLittle::LiveCount() const {
    return static_cast<int>(
        std::count_if(poolList.begin(), poolList.end(), [](const auto& o) { return static_cast<bool>(o); }));
}
