// Patched routine methods: a script's routine waits frames, seconds and C++ routines; a patch can
// hand on the routine of another method.
#include <gtest/gtest.h>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/script/Hotfix.h"
#include "engine/script/LuaEnv.h"
#include "engine/time/Routine.h"

namespace {

// Every method opens with its hook, so a patch takes over before the C++ body adds its own note.
// The tests read the order of the entries in notes as the trace of what ran.
class Oven : public engine::Component {
    PATCHABLE(Oven, engine::Component)
public:
    engine::Routine Bake(int minutes) {
        HOTFIX_ROUTINE(Bake, minutes);
        Note("bake " + std::to_string(minutes));
    }
    engine::Routine Cool() {
        HOTFIX_ROUTINE(Cool);
        Note("cool");
        engine::WaitUntil frame = engine::NextFrame();
        co_await frame;
        Note("cooled");
    }
    // Another component passed by reference, as contact handlers receive it.
    void Feed(engine::Component& fuel) {
        HOTFIX(Feed, fuel);
        Note("fed " + fuel.GetName());
    }
    void Note(std::string what) {
        HOTFIX(Note, what);
        notes.push_back(std::move(what));
    }
    std::vector<std::string> notes;
};

}  // namespace

DESCRIBE(Oven, notes, Bake, Cool, Feed, Note)

namespace {

using Notes = std::vector<std::string>;

class RoutinePatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallRoutines();
        oven = &engine::SceneObject::Create("Oven").AddComponent<Oven>();
    }
    void TearDown() override {
        // A patch sits in the class's slot, not in one Oven, so one left behind would act on the
        // Oven of the next test. Passing nil takes it out, and this must happen here while env
        // still exists. Cool and Note need no such call because no test patches them.
        env.DoString("hotfix(Classes.Oven, 'Bake', nil) hotfix(Classes.Oven, 'Feed', nil)", "cleanup");
        engine::Scene::Current().Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(1.0f / 60);
    }
    engine::script::LuaEnv env;
    Oven* oven = nullptr;
};

TEST_F(RoutinePatchTest, ScriptRoutineWaitsFramesSecondsAndCppRoutines) {
    env.DoString(R"(
        hotfix(Classes.Oven, 'Bake', function(self, minutes)
            return routine(function(label)
                self:Note(label .. minutes)
                coroutine.yield()
                self:Note('a frame later')
                coroutine.yield(1)
                self:Note('a second later')
                coroutine.yield(self:Cool())
                self:Note('done')
            end, 'patched ')
        end))",
                 "chunk");
    // Starting the routine runs it up to its first wait, so the first note is there before any
    // frame. The extra argument 'patched ' arrives as label and is joined to minutes, giving
    // "patched 3".
    auto id = engine::StartRoutine(oven, oven->Bake(3));
    EXPECT_EQ(oven->notes, (Notes{"patched 3"}));
    Frames(1);
    EXPECT_EQ(oven->notes, (Notes{"patched 3", "a frame later"}));
    // The one-second wait began in the frame above. 59 more frames make 59/60 s, just short of it,
    // so the count stays at two.
    Frames(59);
    EXPECT_EQ(oven->notes.size(), 2u);
    Frames(1);  // 60 frames of 1/60 s since the wait began
    EXPECT_EQ(oven->notes, (Notes{"patched 3", "a frame later", "a second later", "cool"}));
    // Cool ends in this frame and the script waiting on it goes on in the same one, so "cooled"
    // and "done" arrive together.
    Frames(1);
    EXPECT_EQ(oven->notes, (Notes{"patched 3", "a frame later", "a second later", "cool", "cooled", "done"}));
    EXPECT_FALSE(engine::IsRoutineRunning(id));
}

TEST_F(RoutinePatchTest, PatchHandsOnAnotherMethodsRoutine) {
    // The patch calls no routine() of its own: the C++ routine that Cool returns becomes Bake's
    // result, and the caller starts it like any other.
    env.DoString("hotfix(Classes.Oven, 'Bake', function(self) return self:Cool() end)", "chunk");
    engine::StartRoutine(oven, oven->Bake(1));
    EXPECT_EQ(oven->notes, (Notes{"cool"}));
    Frames(1);
    EXPECT_EQ(oven->notes, (Notes{"cool", "cooled"}));
}

TEST_F(RoutinePatchTest, ObjectPassedByReferenceReachesThePatchAndScripts) {
    env.Globals().Set("oven", engine::reflect::Value(engine::Ref<engine::Object>(oven)));
    // Still unpatched, so this call from Lua runs the C++ body and leaves "fed Oven". The call
    // from C++ further down meets the patch, where fuel must be the same object to Lua as self.
    env.DoString("oven:Feed(oven)", "chunk");
    env.DoString("hotfix(Classes.Oven, 'Feed', function(self, fuel) self:Note('same ' .. tostring(fuel == self)) end)",
                 "chunk");
    oven->Feed(*oven);
    EXPECT_EQ(oven->notes, (Notes{"fed Oven", "same true"}));
    // A reference cannot be bound to nil, so the call must raise an error, which pcall turns into
    // a false first result.
    auto r = env.DoString("return pcall(oven.Feed, oven, nil)", "chunk");
    EXPECT_FALSE(r[0].AsBool());
}

TEST_F(RoutinePatchTest, ErrorInAScriptRoutineIsAFaultOfThatRoutine) {
    env.DoString(
        "hotfix(Classes.Oven, 'Bake', function(self) return routine(function() "
        "coroutine.yield() error('burnt') end) end)",
        "chunk");
    // The count is compared with its value beforehand, so faults from earlier tests do not matter.
    auto faults = engine::Log::FaultCount();
    auto id = engine::StartRoutine(oven, oven->Bake(1));
    // The yield puts the error off to the next frame. The routine is therefore seen running first,
    // and then seen ended by its own fault.
    EXPECT_TRUE(engine::IsRoutineRunning(id));
    Frames(1);
    EXPECT_EQ(engine::Log::FaultCount(), faults + 1);
    EXPECT_FALSE(engine::IsRoutineRunning(id));
}

}  // namespace
