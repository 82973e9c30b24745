#pragma once
// Marks a copy made by ObjectPoolCtrl: the key of its pool and whether it lies idle in it.
#include <string>

#include "engine/scene/Component.h"

class Poolable : public engine::Component {
    DESCRIBED(Poolable, engine::Component)
public:
    std::string key;
    bool isPooled = false;
};

DESCRIBE(Poolable, key, isPooled)
