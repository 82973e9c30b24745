// Every patchable class of the game reaches each of its slots: a forgotten hook fails here.
#include <gtest/gtest.h>

#include "PatchWalk.h"
#include "game/content/LuaBindingConfig.h"

TEST(PatchWalk, EveryPatchableClassOfTheGameReachesEachSlot) {
    PatchWalkReport report =
        WalkPatchable(LuaBindingConfig::Make(), [](const engine::reflect::ClassInfo&) { return true; });
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    std::string waiting;
    for (const auto& name : report.notDescribed) waiting += " " + name;
    std::printf("%d patchable classes, %d slots; on the hot-fix list but not built yet:%s\n", report.classes,
                report.slots, waiting.c_str());
}
