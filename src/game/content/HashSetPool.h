#pragma once
// One pool of sets per element type; a released set comes back empty.
#include <unordered_set>

#include "game/content/ObjectPool.h"

namespace game::bundlekit {

template <class T>
class HashSetPool {
public:
    static std::unordered_set<T>* Get() { return Pool().Get(); }
    static void Release(std::unordered_set<T>* toRelease) { Pool().Release(toRelease); }
    static ObjectPool<std::unordered_set<T>>& Pool() {
        static ObjectPool<std::unordered_set<T>> pool(nullptr, [](std::unordered_set<T>& s) { s.clear(); });
        return pool;
    }
};

}  // namespace game::bundlekit
