// Every patchable class of the program reaches each of its slots: a forgotten hook fails here. The
// program's 81 patchable classes count the class template Singleton<T> once; the walk reaches the
// slots of each of its instances, the socket client's protocol handlers' bases among them.
#include <gtest/gtest.h>

#include "PatchWalk.h"
#include "game/content/LuaBindingConfig.h"
#include "game/socket/BankProtocol.h"
#include "game/socket/GameProtocol.h"

namespace {

// The protocol handlers cannot be copied, so their descriptions cannot make them.
template <class T>
std::pair<const engine::reflect::ClassInfo* const, std::function<engine::reflect::Boxed()>> Maker() {
    return {&engine::reflect::InfoOf<T>(), [] {
                return engine::reflect::Boxed{std::make_shared<T>(), &engine::reflect::InfoOf<T>()};
            }};
}

}  // namespace

TEST(PatchWalk, EveryPatchableClassOfTheGameReachesEachSlot) {
    using namespace com::Drovik::Pardix::Services::Corvane;
    PatchWalkReport report =
        WalkPatchable(LuaBindingConfig::Make(), [](const engine::reflect::ClassInfo&) { return true; },
                      {Maker<GameProtocol>(), Maker<BankProtocol>()});
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(report.classes, 81);
    std::string waiting;
    for (const auto& name : report.notDescribed) waiting += " " + name;
    std::printf("%d patchable classes, %d slots; on the hot-fix list but not built yet:%s\n", report.classes,
                report.slots, waiting.c_str());
}
