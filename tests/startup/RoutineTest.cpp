// The start-up's first routine starts the bundle manager's routines while it runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace {

class Starter : public engine::Component {
    DESCRIBED(Starter, engine::Component)
public:
    std::vector<int> done;

    engine::Routine Child(int n) {
        engine::WaitUntil next = engine::NextFrame();
        co_await next;
        done.push_back(n);
    }
    engine::Routine Parent() {
        // Enough new routines to move the scheduler's list while this one runs.
        for (int i = 0; i < 64; ++i) engine::StartRoutine(this, Child(i));
        engine::WaitUntil next = engine::NextFrame();
        co_await next;
        for (int i = 64; i < 128; ++i) engine::StartRoutine(this, Child(i));
        done.push_back(-1);
    }
};

}  // namespace

DESCRIBE(Starter, done)

TEST(Routines, ARoutineThatStartsRoutinesWhileItRunsGoesOn) {
    engine::InstallRoutines();
    Starter& s = engine::SceneObject::Create("Starter").AddComponent<Starter>();
    engine::StartRoutine(&s, s.Parent());
    for (int i = 0; i < 4; ++i) engine::Scene::Current().Frame(1.0f / 60);
    ASSERT_EQ(s.done.size(), 129u);
    EXPECT_EQ(std::count(s.done.begin(), s.done.end(), -1), 1);
    EXPECT_EQ(engine::RunningRoutineCount(), 0u);
    engine::Scene::Current().Clear();
}
