/*
 * Checks three ways of holding a single component instance, along with the text formatting and
 * server address in Modules. The first kind is registered by instantiating a template, which finds
 * Manager and its field through their described names; the other two hand out an instance on
 * request. Instances, scene and quit count are static, and no fixture resets them between tests.
 */
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/window/App.h"
#include "game/core/ComponentSingleton.h"
#include "game/core/Modules.h"
#include "game/core/PersistentSingleton.h"
#include "game/core/SingletonOne.h"

using namespace engine;

namespace {
class Manager : public SingletonOne<Manager> {
    DESCRIBED(Manager, SingletonOne<Manager>)
public:
    int value = 0;
};
class Host : public ComponentSingleton<Host> {
    DESCRIBED(Host, ComponentSingleton<Host>)
};
class Keeper : public PersistentSingleton<Keeper> {};
class QuitCounter : public Component {
public:
    // One count shared by the instances, so the test can read it after the run without holding a
    // component.
    static inline int heard = 0;
    void OnApplicationQuit() override { ++heard; }
};
}  // namespace

DESCRIBE(Manager, value)
DESCRIBE(Host)

TEST(SingletonOne, FirstRegistersDuplicateDestroysItsOwnObject) {
    EXPECT_FALSE(SingletonOne<Manager>::Instance);
    auto t = Template::Parse("name: M\ncomponents:\n  - type: Manager\n    value: 4\n", "M.yaml");
    SceneObject& first = Scene::Current().Instantiate(t->Root());
    Scene::Current().Instantiate(t->Root());
    // The second copy is the duplicate: its whole object goes, leaving one root, and the instance
    // with its value of 4 is still the first.
    EXPECT_EQ(SingletonOne<Manager>::Instance.Get(), first.GetComponent<Manager>());
    EXPECT_EQ(SingletonOne<Manager>::Instance->value, 4);
    EXPECT_EQ(Scene::Current().Roots().size(), 1u);
    EXPECT_TRUE(first.SurvivesLoads());
}

TEST(ComponentSingleton, MadeOnceOnDemandAndNotAfterDestroyInstance) {
    Host* h = ComponentSingleton<Host>::Instance();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->gameObject().GetName(), "Host");
    EXPECT_EQ(ComponentSingleton<Host>::Instance(), h);
    ComponentSingleton<Host>::DestroyInstance();
    // Once destroyed on purpose, the accessor stays at null; a late call does not make a new Host.
    EXPECT_EQ(ComponentSingleton<Host>::Instance(), nullptr);
    EXPECT_FALSE(ComponentSingleton<Host>::HaveInstance());
}

TEST(Modules, FormatsWithNumberedPlacesAndBooleansAsTrueFalse) {
    EXPECT_EQ(Modules::Format("levelNow == {0}", 3), "levelNow == 3");
    // Arguments are picked by number, not by position: {1} takes "x" and {0} takes true. Braces
    // around a word, as in the next check, stay as written.
    EXPECT_EQ(Modules::Format("{1}-{0}", true, "x"), "x-True");
    EXPECT_EQ(Modules::Format("ready {text}"), "ready {text}");
    Modules::SetScoreServer("http://127.0.0.1:1/");
    EXPECT_EQ(Modules::linkGetAvatar, "http://127.0.0.1:1/Ostrander/Pulpstrike/avatars/");
}

// The end of a run's frames is a quit on purpose: every component of the active objects hears it
// once, hidden ones not, and a persistent singleton gives out nothing from then on.
TEST(PersistentSingleton, TheEndOfTheFramesQuitsAndNoInstanceIsGivenOutAfterwards) {
    // SDL reads the driver's name when it starts, so this has to come before App::Start. The final
    // 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    App::Options options;
    options.headless = true;
    options.frames = 3;
    ASSERT_TRUE(App::Start(options));
    ASSERT_NE(PersistentSingleton<Keeper>::GetInstance(), nullptr);
    SceneObject::Create("Shown").AddComponent<QuitCounter>();
    SceneObject::Create("Shown too").AddComponent<QuitCounter>();
    SceneObject& hidden = SceneObject::Create("Hidden");
    hidden.AddComponent<QuitCounter>();
    hidden.SetActive(false);
    EXPECT_EQ(App::Run(), 0);
    EXPECT_EQ(App::stats().frames, 3);
    EXPECT_EQ(QuitCounter::heard, 2);
    EXPECT_EQ(PersistentSingleton<Keeper>::GetInstance(), nullptr);
    App::Shutdown();
}
