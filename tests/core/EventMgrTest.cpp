/*
 * Checks that an event's first listener fixes the argument type for that event, that removal takes
 * one listener at a time, and which misuses are logged as errors. Listeners and the captured log
 * lines outlive a single test, so the tests use different events and compare the latest line or a
 * change in the count.
 */
#include <gtest/gtest.h>

#include "engine/scene/Log.h"
#include "game/core/EventMgr.h"

namespace {
struct Listener {
    std::vector<int> heard;
    void OnInt(int v) { heard.push_back(v); }
    void OnBool(bool b) { heard.push_back(b ? 1 : 0); }
};
std::vector<std::string> Errors() {
    static std::vector<std::string> lines;
    // The static initialiser adds the sink once, on the first call. Tests therefore call this
    // before they provoke an error, or its line would be missed.
    static int sink = engine::Log::AddSink([](engine::LogLevel l, std::string_view t) {
        if (l == engine::LogLevel::Error) lines.emplace_back(t);
    });
    (void)sink;
    return lines;
}
}  // namespace

TEST(EventMgr, SignatureIsFixedByTheFirstListenerUntilNoneAreLeft) {
    Errors();
    Listener a, b;
    EventMgr::AddListener(GameEvents::KnifeShow, Callback<bool>(&a, &Listener::OnBool));
    EventMgr::AddListener(GameEvents::KnifeShow, Callback<int>(&b, &Listener::OnInt));
    EXPECT_EQ(Errors().back(), "Event Type of discrepancy handler!");
    EventMgr::Broadcast(GameEvents::KnifeShow, true);
    // An int does not fit the bool listener, so nothing is delivered and an error is logged.
    EventMgr::Broadcast(GameEvents::KnifeShow, 5);
    EXPECT_EQ(Errors().back(), "EventType Is Null!");
    EXPECT_EQ(a.heard, std::vector<int>{1});
    EXPECT_TRUE(b.heard.empty());

    EventMgr::RemoveListener(GameEvents::KnifeShow, Callback<bool>(&a, &Listener::OnBool));
    EventMgr::AddListener(GameEvents::KnifeShow, Callback<int>(&b, &Listener::OnInt));
    EventMgr::Broadcast(GameEvents::KnifeShow, 7);
    EXPECT_EQ(b.heard, std::vector<int>{7});
}

TEST(EventMgr, RemovingTakesTheLastEqualListenerAndLogsOnAMissingEvent) {
    Errors();
    Listener a;
    EventMgr::RemoveListener(GameEvents::KnifeSelected, Callback<int>(&a, &Listener::OnInt));
    EXPECT_EQ(Errors().back(), "EventType is Null!");
    EventMgr::AddListener(GameEvents::KnifeSelected, Callback<int>(&a, &Listener::OnInt));
    EventMgr::AddListener(GameEvents::KnifeSelected, Callback<int>(&a, &Listener::OnInt));
    EventMgr::Broadcast(GameEvents::KnifeSelected, 2);
    EXPECT_EQ(a.heard.size(), 2u);
    EventMgr::RemoveListener(GameEvents::KnifeSelected, Callback<int>(&a, &Listener::OnInt));
    EventMgr::Broadcast(GameEvents::KnifeSelected, 1);
    // Two equal listeners heard the first broadcast and one was left for the second: 2 + 1 = 3.
    EXPECT_EQ(a.heard.size(), 3u);
    size_t before = Errors().size();
    // Unlike removal, a broadcast without listeners logs no error.
    EventMgr::Broadcast(GameEvents::GoodBoom);
    EXPECT_EQ(Errors().size(), before);
}
