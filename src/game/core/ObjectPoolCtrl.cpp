/*
 * Recycles copies of template objects, with one queue per key. AddEntry must register a key before
 * copies can be taken; DequeueGobj hands out a waiting copy or makes a new one, and EngueueGobj
 * takes it back, hidden under the holder object. Each copy carries its key and an isPooled flag in
 * a Poolable component.
 */
#include "game/core/ObjectPoolCtrl.h"

#include "engine/scene/Scene.h"

ObjectPoolCtrl& ObjectPoolCtrl::m_Instance() {
    if (!holder_) {
        engine::SceneObject& obj = engine::SceneObject::Create("ObjectPoolCtrl");
        obj.DontDestroyOnLoad();
        holder_ = &obj.AddComponent<ObjectPoolCtrl>();
    }
    return *holder_;
}

void ObjectPoolCtrl::m_Instance(ObjectPoolCtrl* holder) {
    holder_ = holder;
}

bool ObjectPoolCtrl::AddEntry(const std::string& key, engine::SceneObject* perfab, int prepuplateNum, int maxCount) {
    if (pools.count(key)) return false;
    PoolData data;
    data.perfab = perfab;
    data.maxCount = maxCount;
    pools.emplace(key, std::move(data));
    // The entry has to be in the map already, because EngueueGobj ignores unknown keys. With
    // prepuplateNum 5 and maxCount 3, five copies are made and the last two destroyed.
    for (int i = 0; i < prepuplateNum; ++i) EngueueGobj(CreateObject(key, perfab));
    return true;
}

Poolable* ObjectPoolCtrl::DequeueGobj(const std::string& key) {
    auto it = pools.find(key);
    if (it == pools.end()) return nullptr;
    auto& queue = it->second.pool;
    // Copies that went with their holder (a scene load) are no longer there to be taken.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return CreateObject(key, it->second.perfab.Get());
    Poolable* p = queue.front().Get();
    queue.pop_front();
    // A reused copy is still inactive and under the holder; the caller has to activate and place
    // it.
    p->isPooled = false;
    return p;
}

void ObjectPoolCtrl::EngueueGobj(Poolable* sender) {
    // The flag stops a copy from being queued twice and so handed to two users.
    if (!sender || sender->isPooled) return;
    auto it = pools.find(sender->key);
    if (it == pools.end()) return;
    PoolData& data = it->second;
    // Dead references go first so that they do not count towards maxCount.
    std::erase_if(data.pool, [](const engine::Ref<Poolable>& p) { return !p; });
    if (static_cast<int>(data.pool.size()) >= data.maxCount) {
        engine::Scene::Current().Destroy(&sender->gameObject());
        return;
    }
    data.pool.emplace_back(sender);
    sender->isPooled = true;
    sender->transform().SetParent(&m_Instance().transform());
    sender->gameObject().SetActive(false);
}

Poolable* ObjectPoolCtrl::CreateObject(const std::string& key, engine::SceneObject* perfab) {
    if (!perfab) return nullptr;
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(*perfab);
    Poolable& p = copy.AddComponent<Poolable>();
    p.key = key;
    return &p;
}

DEFINE_DESCRIPTION(ObjectPoolCtrl)
