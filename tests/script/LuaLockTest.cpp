// Every call into Lua holds the environment's lock, so calls from several threads are serialised.
#include <gtest/gtest.h>

#include <thread>

#include "engine/script/LuaEnv.h"

namespace {

using engine::reflect::Value;

TEST(LuaLock, FunctionsCalledFromSeveralThreadsAreSerialised) {
    constexpr int kThreads = 4;
    constexpr int kCalls = 2000;
    engine::script::LuaEnv env;
    // The read, the yield to other Lua code and the write would lose counts if two threads ran at once.
    Value bump = env.DoString(R"(
        count = 0
        return function()
            local seen = count
            for _ = 1, 10 do local _ = {} end
            count = seen + 1
        end)",
                              "chunk")[0];
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kCalls; ++i) bump.AsFunction()({});
            env.Tick();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(env.Globals().Get("count").AsInt(), kThreads * kCalls);
}

}  // namespace
