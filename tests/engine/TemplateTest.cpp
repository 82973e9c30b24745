/*
 * Parses templates from inline YAML and checks the objects they produce. Parse builds a tree under
 * Root, finding component types and fields by their described names, and Instantiate copies that
 * tree into the current scene with its references pointing into the copy. Panel and Slot declare
 * the fields which the YAML sets, so renaming one means changing the text as well. The later tests
 * cover error messages and placing one template inside another.
 */
#include <gtest/gtest.h>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using namespace engine;

namespace {

struct Slot {
    int index = 0;
    std::string label;
};

class Panel : public Component {
    DESCRIBED(Panel, Component)
public:
    int count = 0;
    float speed = 1;
    std::string title;
    Color tint;
    Ref<Transform> bar;
    Ref<Panel> other;
    std::vector<Ref<SceneObject>> items;
    std::vector<Slot> slots;
    std::vector<int> numbers;
    Event onTap;
    // Left out of DESCRIBE, so a template cannot set it; it records the calls that reach Hear.
    std::vector<std::string> heard;
    void Hear(std::string what) { heard.push_back(what); }
};

}  // namespace

DESCRIBE(Slot, index, label)
DESCRIBE(Panel, count, speed, title, tint, bar, other, items, slots, numbers, onTap, Hear)

namespace {
// Paths start below the root object, so Bar/Inner is its grandchild, and ":Panel" after a path
// picks a component there. The fields of the root refer to children that are declared further
// down.
const char* kPanel = R"(
# a panel with one of everything
name: Dialog
rect: true
size: [400, 300]
components:
  - type: Panel
    count: 3
    speed: 2.5
    title: 你好
    tint: "#ff000080"
    bar: Bar
    other: "Bar/Inner:Panel"
    items: [Bar, Bar/Inner]
    slots:
      - {index: 1, label: one}
      - [2, two]
    numbers: [4, 5]
    onTap:
      calls:
        - {target: "Bar/Inner:Panel", method: Hear, argument: tapped}
children:
  - name: Bar
    rect: true
    anchorMin: [0, 0]
    anchorMax: [1, 0]
    children:
      - name: Inner
        active: false
        components:
          - type: Panel
)";
}

TEST(Template, ReadsEveryKindOfFieldAndCopiesIntoTheScene) {
    auto t = Template::Parse(kPanel, "Dialog.yaml");
    SceneObject& copy = Scene::Current().Instantiate(t->Root());
    Panel* p = copy.GetComponent<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->title, "你好");
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(p->tint.a, 128 / 255.0f);
    SceneObject& bar = copy.transform().GetChild(0)->gameObject();
    SceneObject& inner = bar.transform().GetChild(0)->gameObject();
    // The YAML names just the object; the field's type decides that its transform is taken.
    EXPECT_EQ(p->bar.Get(), &bar.transform());
    EXPECT_EQ(p->other.Get(), inner.GetComponent<Panel>());
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[1].Get(), &inner);
    ASSERT_EQ(p->slots.size(), 2u);
    // This slot was written as the bare list [2, two], whose values go to the fields in DESCRIBE
    // order: index, then label.
    EXPECT_EQ(p->slots[1].label, "two");
    EXPECT_EQ(p->numbers, (std::vector<int>{4, 5}));
    EXPECT_FALSE(inner.activeSelf());
    // Stretched along x with no size given, the bar fits the dialog's width; its height is a new
    // rectangle's 100.
    EXPECT_FLOAT_EQ(bar.rectTransform()->rect().width, 400);
    EXPECT_FLOAT_EQ(bar.rectTransform()->rect().height, 100);
    // Inner is inactive, yet the bound call still reaches its Panel.
    p->onTap.Invoke();
    EXPECT_EQ(inner.GetComponent<Panel>()->heard, (std::vector<std::string>{"tapped"}));
    Scene::Current().Clear();
}

TEST(Template, ErrorsNameFileAndLine) {
    struct Case {
        const char* yaml;
        const char* message;
    } cases[] = {
        {"name: A\ncomponents:\n  - type: Nope\n", "A.yaml:3: unknown component type 'Nope'"},
        {"name: A\ncomponents:\n  - type: Panel\n    cuont: 1\n", "A.yaml:4: 'Panel' has no field 'cuont'"},
        {"name: A\ncomponents:\n  - type: Panel\n    bar: Missing\n", "A.yaml:4: no object 'Missing' in this template"},
        {"name: A\nsize: [1, 2]\n", "A.yaml:2: 'size' needs a user-interface object (rect: true)"},
        {"name: A\ncomponents:\n  - type: Panel\n    count: many\n", "A.yaml:4: bad value"},
    };
    for (auto& c : cases) {
        try {
            Template::Parse(c.yaml, "A.yaml");
            // Reached when Parse accepts the text. It records the failure without throwing, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for " << c.yaml;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Template, UsePlacesAnotherTemplateWithOverrides) {
    auto button = Template::Parse("name: Button\ncomponents:\n  - type: Panel\n    title: plain\n", "Button.yaml");
    // The resolver captures button by reference and returns a raw pointer to it, so button must
    // outlive its use. Resetting it at the end keeps later tests from calling into a finished one.
    Template::SetTemplateResolver([&](std::string_view name) { return name == "Button" ? button.get() : nullptr; });
    // The key ".:Panel.title" reads as object path, component and field, with "." for the placed
    // object itself.
    auto dialog = Template::Parse(
        "name: D\nchildren:\n  - use: Button\n    name: Ok\n    set:\n      \".:Panel.title\": 确定\n", "D.yaml");
    const SceneObject& ok = dialog->Root().transform().GetChild(0)->gameObject();
    EXPECT_EQ(ok.GetName(), "Ok");
    EXPECT_EQ(ok.GetComponent<Panel>()->title, "确定");
    // The override went into the placed copy; the template it came from keeps its own title.
    EXPECT_EQ(button->Root().GetComponent<Panel>()->title, "plain");
    Template::SetTemplateResolver(nullptr);
}
