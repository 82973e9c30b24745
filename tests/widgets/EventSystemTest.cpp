#include "UiFixture.h"
#include "engine/scene/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/RectMask2D.h"

using namespace engine;

namespace {
// Records, in its OnUpdate, what was selected when the frame's updates began.
class SelectionProbe : public Component {
    DESCRIBED(SelectionProbe, Component)
public:
    std::vector<std::string> seen;
    void OnUpdate() override {
        if (!Input::GetPointerDown()) return;
        SceneObject* s = EventSystem::currentSelectedGameObject();
        seen.push_back(s ? s->GetName() : "none");
    }
};
}  // namespace

DESCRIBE(SelectionProbe, seen)

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, TopmostTargetIsHitThroughClipsAndGroupsButNeverHidden) {
    SceneObject& back = Box("Back", {0, 0}, {400, 400});
    back.AddComponent<Image>();
    SceneObject& front = Box("Front", {100, 0}, {200, 200});
    front.AddComponent<Image>();
    SceneObject& deco = Box("Deco", {-100, 0}, {200, 200});
    deco.AddComponent<Image>().raycastTarget = false;
    auto at = [](Vec2 p) {
        Graphic* g = EventSystem::Raycast(ScreenOf(p));
        return g ? g->GetName() : std::string("none");
    };
    EXPECT_EQ(at({150, 0}), "Front");
    EXPECT_EQ(at({-150, 0}), "Back");  // through the non-target
    EXPECT_EQ(at({300, 0}), "none");
    front.SetActive(false);
    EXPECT_EQ(at({150, 0}), "Back");
    front.SetActive(true);
    front.AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(at({150, 0}), "Back");
    // A clipped child is hit only inside its mask.
    SceneObject& mask = Box("Mask", {0, 300}, {100, 100});
    mask.AddComponent<RectMask2D>();
    SceneObject& inner = Box("Inner", {0, 0}, {300, 100}, &mask);
    inner.AddComponent<Image>();
    EXPECT_EQ(at({0, 300}), "Inner");
    EXPECT_EQ(at({120, 300}), "none");
    // Turned and scaled objects are hit where they are drawn.
    SceneObject& turned = Box("Turned", {0, -400}, {200, 20});
    turned.AddComponent<Image>();
    turned.transform().SetLocalRotationZ(90);
    EXPECT_EQ(at({0, -480}), "Turned");
    EXPECT_EQ(at({90, -400}), "none");
}

TEST_F(EventSystemTest, PressSelectsBeforeUpdatesClicksOnReleaseAndEmptySpaceClears) {
    SceneObject& backdrop = Box("Backdrop", {0, 0}, {1080, 1920});
    backdrop.AddComponent<Image>().color = Color{0, 0, 0, 0.5f};
    SceneObject& ok = Box("Ok", {0, -200}, {300, 120});
    ok.AddComponent<Image>();
    auto& button = ok.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& probe = SceneObject::Create("Probe").AddComponent<SelectionProbe>();
    Frame();

    Tap({0, -200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"Ok"}));
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), &ok);
    // A tap on a plain picture (no control) clears the selection, before updates too.
    Tap({0, 400});
    EXPECT_EQ(probe.seen.back(), "none");
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
    // A panel's backdrop made a control keeps taps on it from reaching the game.
    backdrop.AddComponent<Button>();
    Tap({0, 400});
    EXPECT_EQ(probe.seen.back(), "Backdrop");

    // Released elsewhere: no click. A locked button neither clicks nor takes the selection.
    Input::InjectPointerDown(ScreenOf({0, -200}));
    Frame();
    EXPECT_TRUE(button.IsPressed());
    Input::InjectPointerMove(ScreenOf({0, 300}));
    Input::InjectPointerUp(ScreenOf({0, 300}));
    Frame(2);
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    Tap({0, -200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(probe.seen.back(), "none");
    ok.AddComponent<CanvasGroup>().interactable = false;
    button.interactable = true;
    Tap({0, -200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST_F(EventSystemTest, EventTriggerEntriesAndTintWhilePressed) {
    SceneObject& o = Box("Hot", {0, 0}, {300, 300});
    auto& img = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    auto& trigger = o.AddComponent<EventTrigger>();
    std::vector<int> heard;
    for (int id : {EventTriggerEntry::PointerEnter, EventTriggerEntry::PointerDown, EventTriggerEntry::PointerUp,
                   EventTriggerEntry::PointerClick, EventTriggerEntry::PointerExit})
        trigger.triggers.push_back({id, {}});
    // Listeners belong to the code that added them and do not travel with copies: add them last.
    for (auto& t : trigger.triggers) {
        int id = t.eventID;
        t.callback.AddListener([&heard, id] { heard.push_back(id); });
    }
    Frame();
    Input::InjectPointerDown(ScreenOf({0, 0}));
    Frame(2);
    Color midway = img.transitionTint();
    EXPECT_GT(midway.r, button.colors.pressedColor.r);  // fading over a tenth of a second
    Frame(8);
    EXPECT_EQ(img.transitionTint(), button.colors.pressedColor);
    Input::InjectPointerUp(ScreenOf({0, 0}));
    Input::InjectPointerMove(ScreenOf({500, 900}));
    Frame(10);
    EXPECT_EQ(heard, (std::vector<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(img.transitionTint(), button.colors.selectedColor);
}
