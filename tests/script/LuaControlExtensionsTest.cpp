/*
 * Checks how plain functions are attached to scene objects by event name and to toggles. The
 * events are invoked by hand, so no input or frame loop is involved.
 */
#include <gtest/gtest.h>

#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Toggle.h"
#include "game/content/LuaControlExtensions.h"

using namespace engine;

TEST(LuaControlExtensions, PointerTypesAddEntriesAndOthersDoNothing) {
    SceneObject button("Button", true);
    int calls = 0;
    // A name that is no pointer event must not even add the trigger component.
    LuaControlExtensions::AddEventTrigger(&button, "OnClick", [&] { ++calls; });
    EXPECT_EQ(button.GetComponent<EventTrigger>(), nullptr);
    LuaControlExtensions::AddEventTrigger(&button, "OnPointerDown", [&] { ++calls; });
    LuaControlExtensions::AddEventTrigger(&button, "OnPointerDown", [&] { calls += 10; });
    auto* trigger = button.GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerEntry::PointerDown);
    // Both entries share one event name but keep separate functions: 1 + 10 = 11.
    for (auto& t : trigger->triggers) t.callback.Invoke();
    EXPECT_EQ(calls, 11);
    LuaControlExtensions::AddEventTrigger(nullptr, "OnPointerUp", [] {});
    LuaControlExtensions::AddEventTrigger(&button, "OnPointerUp", nullptr);
    EXPECT_EQ(trigger->triggers.size(), 2u);
}

TEST(LuaControlExtensions, AToggleListenerHearsEveryChange) {
    SceneObject box("Toggle", true);
    auto& toggle = box.AddComponent<Toggle>();
    int heard = 0;
    LuaControlExtensions::AddListener(&toggle, [&] { ++heard; });
    LuaControlExtensions::AddListener(&toggle, nullptr);
    // The value is false and the listener still runs, so it is not tied to switching on; the empty
    // listener added before it must not break the call.
    toggle.onValueChanged.Invoke(reflect::Value(false));
    EXPECT_EQ(heard, 1);
}
