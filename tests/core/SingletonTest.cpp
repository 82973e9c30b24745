#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "game/core/ComponentSingleton.h"
#include "game/core/Modules.h"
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
}  // namespace

DESCRIBE(Manager, value)
DESCRIBE(Host)

TEST(SingletonOne, FirstRegistersDuplicateDestroysItsOwnObject) {
    EXPECT_FALSE(SingletonOne<Manager>::Instance);
    auto t = Template::Parse("name: M\ncomponents:\n  - type: Manager\n    value: 4\n", "M.yaml");
    SceneObject& first = Scene::Current().Instantiate(t->Root());
    Scene::Current().Instantiate(t->Root());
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
    EXPECT_EQ(ComponentSingleton<Host>::Instance(), nullptr);
    EXPECT_FALSE(ComponentSingleton<Host>::HaveInstance());
}

TEST(Modules, FormatsWithNumberedPlacesAndBooleansAsTrueFalse) {
    EXPECT_EQ(Modules::Format("levelNow == {0}", 3), "levelNow == 3");
    EXPECT_EQ(Modules::Format("{1}-{0}", true, "x"), "x-True");
    EXPECT_EQ(Modules::Format("ready {text}"), "ready {text}");
    Modules::SetScoreServer("http://127.0.0.1:1/");
    EXPECT_EQ(Modules::linkGetAvatar, "http://127.0.0.1:1/Ostrander/Pulpstrike/avatars/");
}
