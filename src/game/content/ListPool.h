#pragma once
// One pool of lists per element type; a released list comes back empty.
#include <vector>

#include "game/content/ObjectPool.h"

namespace game::bundlekit {

template <class T>
class ListPool {
public:
    static std::vector<T>* Get() { return Pool().Get(); }
    static void Release(std::vector<T>* toRelease) { Pool().Release(toRelease); }
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool(nullptr, [](std::vector<T>& l) { l.clear(); });
        return pool;
    }
};

}  // namespace game::bundlekit
