#pragma once
// Walks described patchable classes: fills every patch slot with a recorder, makes an instance
// through the class description (a component on a hidden scene object) and calls every method, so
// that a method whose hook is missing or names another slot shows up as a problem.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/script/BindingConfig.h"

struct PatchWalkReport {
    int classes = 0;  // a class template counts once
    int slots = 0;    // of every class and every instance of a template
    std::vector<std::string> problems;
    std::vector<std::string> notDescribed;  // names on the hot-fix list that no class has yet
};

// Makers of classes that their description cannot make (a class that cannot be copied is described
// without one): a class that cannot be made itself, such as a base whose constructor only derived
// classes call, is made as a derived class that can be.
using PatchWalkMakers = std::map<const engine::reflect::ClassInfo*, std::function<engine::reflect::Boxed()>>;

// Walks every class of the registry that the configuration may patch and `include` accepts.
PatchWalkReport WalkPatchable(const engine::script::BindingConfig& config,
                              const std::function<bool(const engine::reflect::ClassInfo&)>& include,
                              const PatchWalkMakers& makers = {});
