/*
 * Drives the scene by hand, one frame at a time, and checks the order of life-cycle calls, how
 * activity passes down the tree, how copies rebind references, what counts as a fault and when
 * routines end. Probe logs its calls to a shared list that the tests compare as text. The scene,
 * the routines and the fault count are process-wide, so the fixture empties the list before each
 * test and the scene after it, and fault checks compare with a count taken beforehand.
 */
#include <gtest/gtest.h>

#include "engine/scene/Event.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Probe : public Component {
    DESCRIBED(Probe, Component)
public:
    int count = 0;
    Ref<SceneObject> buddy;
    Ref<Probe> other;
    void OnCreate() override { calls.push_back(GetName() + ".create"); }
    void OnEnable() override { calls.push_back(GetName() + ".enable"); }
    void OnStart() override { calls.push_back(GetName() + ".start"); }
    void OnDisable() override { calls.push_back(GetName() + ".disable"); }
    void OnDestroy() override { calls.push_back(GetName() + ".destroy"); }
    // Counted rather than logged: an entry here would follow the start entry in the same frame and
    // upset checks on the last call.
    void OnUpdate() override { ++count; }
    void Hit(std::string what) { calls.push_back(GetName() + ".hit " + what); }
};

}  // namespace

DESCRIBE(Probe, count, buddy, other, Hit)

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        InstallRoutines();
    }
    void TearDown() override { Scene::Current().Clear(); }
    void Frame() { Scene::Current().Frame(1.0f / 60); }
};

TEST_F(SceneTest, LifeCycleOrder) {
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Probe>();
    // Create and enable run inside AddComponent; start waits for the next frame, where it comes
    // ahead of the first update.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.create", "A.enable"}));
    Frame();
    EXPECT_EQ(calls.back(), "A.start");
    EXPECT_EQ(a.GetComponent<Probe>()->count, 1);
    a.SetActive(false);
    EXPECT_EQ(calls.back(), "A.disable");
    Frame();
    EXPECT_EQ(a.GetComponent<Probe>()->count, 1);
    // Outside a CallScope destruction happens at once. The object was already disabled, so no
    // second disable entry comes before the destroy entry.
    Scene::Current().Destroy(&a);
    EXPECT_EQ(calls.back(), "A.destroy");
    EXPECT_EQ(Scene::Current().Find("A"), nullptr);
}

// Activity is remembered between changes; each kind of change must be seen by the objects below.
TEST_F(SceneTest, ActivityFollowsEveryChangeAboveAnObject) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& child = SceneObject::Create("Child");
    SceneObject& leaf = SceneObject::Create("Leaf");
    child.transform().SetParent(&a.transform());
    leaf.transform().SetParent(&child.transform());
    EXPECT_TRUE(leaf.activeInHierarchy());
    a.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    // Find passes over an object hidden by a parent, even though its own switch is still on.
    EXPECT_EQ(Scene::Current().Find("Leaf"), nullptr);
    child.transform().SetParent(&b.transform());  // out from under the hidden parent
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_EQ(Scene::Current().Find("Leaf"), &leaf);
    child.transform().SetParent(&a.transform());
    EXPECT_FALSE(leaf.activeInHierarchy());
    a.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    {
        Scene::CallScope inFrame;  // destruction waits for the end of the frame, hidden at once
        Scene::Current().Destroy(&child);
        EXPECT_FALSE(leaf.activeInHierarchy());
    }
    auto free = Scene::CopyFree(a);
    // A copy made outside the scene is not active, although the object it was copied from is.
    EXPECT_FALSE(free->activeInHierarchy());
}

TEST_F(SceneTest, CopyRemapsReferencesInsideTheTree) {
    // Built with the constructor instead of Create, so the tree stays outside the scene and its
    // components get no life-cycle calls.
    SceneObject proto("Root");
    auto owned = std::make_unique<SceneObject>("Child");
    SceneObject* child = owned.get();
    // Ownership moves to the parent, but the object does not move in memory, so the raw pointer
    // taken beforehand stays valid.
    proto.AdoptChild(std::move(owned));
    Probe& p = proto.AddComponent<Probe>();
    Probe& q = child->AddComponent<Probe>();
    SceneObject outside("Outside");
    p.buddy = child;
    p.other = &q;
    q.buddy = &outside;
    p.count = 5;
    EXPECT_TRUE(calls.empty());  // prototypes are never alive

    SceneObject& copy = Scene::Current().Instantiate(proto);
    Probe* cp = copy.GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->count, 5);
    // References into the copied tree, to an object or to a component, now point at the matching
    // part of the copy. The one to the outside object keeps its target.
    EXPECT_EQ(cp->buddy.Get(), &copy.transform().GetChild(0)->gameObject());
    EXPECT_EQ(cp->other.Get(), copy.transform().GetChild(0)->gameObject().GetComponent<Probe>());
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<Probe>()->buddy.Get(), &outside);
    // The parent is created and enabled before its child is created.
    EXPECT_EQ(calls, (std::vector<std::string>{"Root.create", "Root.enable", "Child.create", "Child.enable"}));
}

TEST_F(SceneTest, RefReadsNoneAfterDestructionAndThrowsOnUse) {
    SceneObject& a = SceneObject::Create("A");
    Ref<Probe> r = &a.AddComponent<Probe>();
    Scene::Current().Destroy(&a);
    EXPECT_FALSE(r);
    // Using a reference whose target is gone throws NullRef instead of reaching into the dead
    // component.
    EXPECT_THROW(r->count++, NullRef);
}

TEST_F(SceneTest, ExceptionInUpdateIsAFaultAndTheFrameGoesOn) {
    struct Thrower : Component {
        void OnUpdate() override { throw std::runtime_error("boom"); }
    };
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Thrower>();
    Probe& p = SceneObject::Create("B").AddComponent<Probe>();
    int64_t before = Log::FaultCount();
    Frame();
    // The exception is counted once and p still gets its update in the same frame, so one failing
    // component does not hold up another object.
    EXPECT_EQ(Log::FaultCount(), before + 1);
    EXPECT_EQ(p.count, 1);
}

TEST_F(SceneTest, ABoundCallOrHostMessageThatReachesNothingIsAFault) {
    SceneObject& a = SceneObject::Create("Receiver");
    a.AddComponent<Probe>();
    Event clicked;
    clicked.calls.push_back({&a, "Hit", reflect::Value(std::string("x"))});
    clicked.calls.push_back({&a, "NoSuchMethod", {}});
    int64_t before = Log::FaultCount();
    // Targets are looked up by method name at the call, so the unknown name adds one fault without
    // stopping the other entry. The message to an object that does not exist adds the second.
    clicked.Invoke();
    EXPECT_EQ(calls.back(), "Receiver.hit x");  // the call that reaches its method still runs
    EXPECT_EQ(Log::FaultCount(), before + 1);
    HostBridge::Post("Nobody", "Hit", "x");
    HostBridge::Deliver();
    EXPECT_EQ(Log::FaultCount(), before + 2);
}

TEST_F(SceneTest, MessagesByObjectAndMethodName) {
    SceneObject& a = SceneObject::Create("Receiver");
    a.AddComponent<Probe>();
    std::string arg = "x";
    EXPECT_TRUE(Scene::Current().SendMessage("Receiver", "Hit", &arg));
    EXPECT_EQ(calls.back(), "Receiver.hit x");
    EXPECT_FALSE(Scene::Current().SendMessage("Nobody", "Hit", &arg));
}

TEST_F(SceneTest, StoppingEveryRoutineFreesTheFramesOfRoutinesStillWaiting) {
    SceneObject& a = SceneObject::Create("A");
    Probe& p = a.AddComponent<Probe>();
    auto held = std::make_shared<int>(7);
    // The pointer is a parameter, so each coroutine frame holds its own copy and use_count tells
    // how many frames are alive. A capture would live in the lambda instead and show nothing about
    // them.
    auto waits = []([[maybe_unused]] std::shared_ptr<int> keep) -> Routine {
        for (;;) {
            auto next = NextFrame();
            co_await next;
        }
    };
    StartRoutine(&p, waits(held));
    StartRoutine(&p, waits(held));
    // One for the local and one for each of the two waiting frames.
    EXPECT_EQ(held.use_count(), 3);
    // As the program shuts down: the objects go, and no frame follows to sweep their routines.
    Scene::Current().Clear();
    StopEveryRoutine();
    EXPECT_EQ(RunningRoutineCount(), 0u);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SceneTest, RoutinesRunToFirstWaitAndEndWithTheirObject) {
    SceneObject& a = SceneObject::Create("A");
    Probe& p = a.AddComponent<Probe>();
    int steps = 0;
    // Both lambdas capture by reference and their coroutines go on using those captures after a
    // wait, so steps and the lambdas must stay in scope while a routine runs.
    auto inner = [&]() -> Routine {
        ++steps;
        co_await NextFrame();
        ++steps;
    };
    auto outer = [&]() -> Routine {
        ++steps;
        auto child = inner();
        co_await std::move(child);
        ++steps;
        co_await WaitSeconds(1);
        ++steps;
    };
    RoutineId id = StartRoutine(&p, outer());
    // StartRoutine runs at once up to the first real wait: one step in outer and one in inner.
    EXPECT_EQ(steps, 2);
    Frame();
    // One frame ends the inner wait, and outer resumes within that same frame, so two steps are
    // added before the one-second wait.
    EXPECT_EQ(steps, 4);
    // Sixty frames of 1/60 make the second; the extra one leaves room for rounding in the sum.
    for (int i = 0; i < 61; ++i) Frame();
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(IsRoutineRunning(id));

    RoutineId second = StartRoutine(&p, outer());
    // Hiding the object ends its routine, and showing it again does not bring the routine back.
    a.SetActive(false);
    a.SetActive(true);
    Frame();
    EXPECT_FALSE(IsRoutineRunning(second));
    a.SetActive(false);
    // A routine is refused on an inactive object, with 0 as the id that stands for none.
    EXPECT_EQ(StartRoutine(&p, outer()), 0u);
}
