#pragma once
// Walks described patchable classes: fills every patch slot with a recorder, makes an instance
// through the class description (a component on a hidden scene object) and calls every method, so
// that a method whose hook is missing or names another slot shows up as a problem.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/script/BindingConfig.h"

struct PatchWalkReport {
    int classes = 0;
    int slots = 0;
    std::vector<std::string> problems;
    std::vector<std::string> notDescribed;  // names on the hot-fix list that no class has yet
};

// Walks every class of the registry that the configuration may patch and `include` accepts.
PatchWalkReport WalkPatchable(const engine::script::BindingConfig& config,
                              const std::function<bool(const engine::reflect::ClassInfo&)>& include);
