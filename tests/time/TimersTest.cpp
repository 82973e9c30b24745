/*
 * Checks calls that are scheduled by method name on a component: once, repeated, cancelled, and
 * dropped with their owner. The component logs what reaches it, and the tests compare that log
 * after running frames of 1/60 s.
 */
#include <fmt/format.h>

#include "TimeFixture.h"
#include "engine/scene/Log.h"
#include "engine/time/Timers.h"

using namespace engine;

namespace {

class Caller : public Component {
    DESCRIBED(Caller, Component)
public:
    std::vector<std::string> log;
    void Ping() { log.push_back(fmt::format("ping {}", Time::frameCount())); }
    void Tick() { log.push_back("tick"); }
    void StopAll() { Timers::CancelInvoke(this); }

private:
    void Secret() { log.push_back("secret"); }
};

}  // namespace

// Names listed here are the ones that can be called by name, whatever their access.
DESCRIBE(Caller, Ping, Tick, StopAll, Secret)

TEST_F(TimeTest, InvokeByNameRunsOnceAfterItsDelayEvenWhenHidden) {
    Caller& c = SceneObject::Create("C").AddComponent<Caller>();
    Frames(1);
    int64_t start = Time::frameCount();
    Timers::Invoke(&c, "Ping", 0.5f);
    Timers::Invoke(&c, "Secret", 0.1f);  // private members are described too
    EXPECT_TRUE(Timers::IsInvoking(&c, "Ping"));
    EXPECT_TRUE(Timers::IsInvoking(&c));
    EXPECT_FALSE(Timers::IsInvoking(&c, "Tick"));
    c.gameObject().SetActive(false);
    Frames(40);
    // Half a second is 30 frames, hence start + 30. Secret was asked for later but is due first,
    // after 0.1 s. Both run although the object was hidden before either was due.
    EXPECT_EQ(c.log, (std::vector<std::string>{"secret", fmt::format("ping {}", start + 30)}));
    EXPECT_FALSE(Timers::IsInvoking(&c));
}

TEST_F(TimeTest, InvokeRepeatingUntilCancelled) {
    Caller& c = SceneObject::Create("C").AddComponent<Caller>();
    Timers::InvokeRepeating(&c, "Tick", 0.5f, 0.25f);
    Timers::Invoke(&c, "Ping", 10);
    // Slightly over a second, so that the tick due at 1.0 has surely run.
    Seconds(1.01);
    EXPECT_EQ(c.log.size(), 3u);  // 0.5, 0.75, 1.0
    Timers::CancelInvoke(&c, "Tick");
    EXPECT_TRUE(Timers::IsInvoking(&c, "Ping"));
    Seconds(1);
    EXPECT_EQ(c.log.size(), 3u);
    Timers::InvokeRepeating(&c, "Tick", 0, 0.1f);
    // Due between the ticks at 0.3 and 0.4, so the count does not hang on the order of calls
    // within a frame. It also drops the Ping that was set for 10 s.
    Timers::Invoke(&c, "StopAll", 0.35f);  // a call that cancels every call of its owner
    Seconds(1);
    EXPECT_EQ(c.log.size(), 3u + 4u);  // 0, 0.1, 0.2, 0.3
    EXPECT_FALSE(Timers::IsInvoking(&c));
}

TEST_F(TimeTest, DestroyedOwnerAndUnknownMethodCallNothing) {
    Caller& c = SceneObject::Create("C").AddComponent<Caller>();
    Timers::Invoke(&c, "Ping", 0.1f);
    int errors = 0, faults = 0;
    // The sink holds the two counters by reference, so it is removed before they go out of scope.
    int sink = Log::AddSink([&](LogLevel level, std::string_view) {
        errors += level == LogLevel::Error;
        faults += level == LogLevel::Fault;
    });
    Timers::Invoke(&c, "NoSuchMethod", 0.1f);  // a name that reaches nothing is a broken link
    // A repeat interval of zero is refused. Neither bad request is queued, so the first Ping alone
    // stays pending.
    Timers::InvokeRepeating(&c, "Tick", 0, 0);
    Log::RemoveSink(sink);
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Timers::PendingCount(), 1);
    Scene::Current().Destroy(&c.gameObject());
    // Twenty frames run past the 0.1 s delay: the call went away with its owner and was not merely
    // late.
    Frames(20);
    EXPECT_EQ(Timers::PendingCount(), 0);
}
