#pragma once
// A named scene object handed to a script.
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

struct Injection {
    std::string name;
    engine::Ref<engine::SceneObject> value;
};

DESCRIBE(Injection, name, value)
