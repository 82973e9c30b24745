/*
 * Builds a slider, a toggle group, a scroll view and an input field from plain boxes and drives
 * them with injected pointer, wheel, key and text input. Injected input is followed by a frame
 * before its effect is checked, while direct calls such as SetValue are checked at once. Positions
 * are canvas coordinates with the origin in the middle and y pointing up; ScreenOf turns them into
 * the screen positions that Input takes. Each test is one running story, so later expectations
 * depend on the state earlier steps left.
 */
#include "UiFixture.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

using namespace engine;

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, SliderClampsShowsItsFillAndFollowsThePointer) {
    SceneObject& bar = Box("Bar", {0, 0}, {400, 40});
    bar.AddComponent<Image>();
    SceneObject& fill = Box("Fill", {0, 0}, {0, 0}, &bar);
    // Anchored from corner to corner with no size of its own, the fill is as wide as its anchors
    // span. The slider moves anchorMax.x to the value, so 0.25 of the 400 wide bar gives 100.
    fill.rectTransform()->anchorMin = {0, 0};
    fill.rectTransform()->anchorMax = {1, 1};
    auto& slider = bar.AddComponent<Slider>();
    slider.fillRect = fill.rectTransform();
    std::vector<double> heard;
    slider.onValueChanged.AddListener([&](const reflect::Value& v) { heard.push_back(v.AsNumber()); });
    // Clamped to 1 before listeners hear it: the list below holds 1, not 1.5.
    slider.SetValue(1.5f);
    EXPECT_EQ(slider.value, 1);
    EXPECT_EQ(fill.rectTransform()->anchorMax.x, 1);
    slider.SetValue(0.25f);
    EXPECT_EQ(fill.rectTransform()->rect().width, 100);
    slider.SetValue(0.25f);  // no change, no event
    EXPECT_EQ(heard, (std::vector<double>{1, 0.25}));
    slider.value = -3;  // written directly: held in range by the next frame
    Frame();
    EXPECT_EQ(slider.value, 0);
    EXPECT_EQ(fill.rectTransform()->anchorMax.x, 0);
    // The bar runs from -200 to 200, so x = 100 gives (100 + 200) / 400 = 0.75.
    Tap({100, 0});  // three quarters along
    EXPECT_NEAR(slider.value, 0.75f, 1e-4);
    slider.wholeNumbers = true;
    slider.maxValue = 10;
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.value, 3);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto& group = Box("Tabs", {0, 0}, {10, 10}).AddComponent<ToggleGroup>();
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at -300, 0 and 300 and are 200 wide, so a tap at the origin hits
        // only the middle one.
        SceneObject& o = Box("Tab", {-300.0f + 300 * i, 0}, {200, 100});
        o.AddComponent<Image>();
        SceneObject& check = Box("Check", {0, 0}, {50, 50}, &o);
        auto& mark = check.AddComponent<Image>();
        // Kept inactive while the toggle is added and wired, so it first becomes active with its
        // state, group and mark already set.
        o.SetActive(false);
        t[i] = &o.AddComponent<Toggle>();
        t[i]->isOn = i == 0;
        t[i]->group = &group;
        t[i]->graphic = &mark;
        o.SetActive(true);
    }
    int changes = 0;
    // Switching on adds 1 and switching off adds 100, so a single total shows both: 1 is one
    // switch on, 101 is one of each.
    t[1]->onValueChanged.AddListener([&](const reflect::Value& v) { changes += v.AsBool() ? 1 : 100; });
    Tap({0, 0});
    EXPECT_FALSE(t[0]->isOn);
    EXPECT_TRUE(t[1]->isOn);
    EXPECT_EQ(changes, 1);
    Tap({0, 0});  // the only one on cannot be switched off
    EXPECT_TRUE(t[1]->isOn);
    EXPECT_EQ(dynamic_cast<Graphic*>(t[1]->graphic.Get())->alphaFade(), 1);
    EXPECT_EQ(dynamic_cast<Graphic*>(t[0]->graphic.Get())->alphaFade(), 0);
    group.allowSwitchOff = true;
    Tap({0, 0});
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(changes, 101);
}

TEST_F(ControlsTest, ScrollViewDragsGlidesAndIsHeldWithinTheViewport) {
    SceneObject& view = Box("View", {0, 0}, {400, 400});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    SceneObject& content = Box("Content", {0, 0}, {400, 1000}, &view);
    // Anchor and pivot sit at the top edge, so anchoredPosition.y is the distance scrolled: 0 at
    // the top and 1000 - 400 = 600 at the bottom.
    content.rectTransform()->anchorMin = content.rectTransform()->anchorMax = {0.5f, 1};
    content.rectTransform()->pivot = {0.5f, 1};
    content.rectTransform()->anchoredPosition = {0, 0};
    scroll.content = content.rectTransform();
    scroll.horizontal = false;
    Frame();
    // Takes a planned movement and returns the correction that brings the content back within
    // bounds. Moving by 700 would pass the limit of 600 by 100, hence -100.
    EXPECT_EQ(scroll.CalculateOffset({0, 0}), Vec2(0, 0));
    EXPECT_EQ(scroll.CalculateOffset({0, -50}), Vec2(0, 50));    // pulled below the top
    EXPECT_EQ(scroll.CalculateOffset({0, 700}), Vec2(0, -100));  // pushed past the bottom
    // The normalized position runs the other way from the offset: 1 is the top and 0 the bottom.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4);

    // Drag up by 200 canvas pixels: the content follows from where the drag began (20 pixels in,
    // past the threshold).
    Input::InjectPointerDown(ScreenOf({0, 0}));
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointerMove(ScreenOf({0, 20.0f * i}));
        Frame();
    }
    // The pointer travelled 200, but the drag began at 20, so the content moved 180.
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 180, 0.5);
    Input::InjectPointerUp(ScreenOf({0, 200}));
    Frame();
    float released = content.rectTransform()->anchoredPosition.y;
    EXPECT_GT(scroll.velocity().y, 100);
    Frame(30);
    float glided = content.rectTransform()->anchoredPosition.y;
    EXPECT_GT(glided, released + 20);  // inertia carries it on
    // 600 is the end of the content; the extra 1 allows for a slight elastic overshoot.
    EXPECT_LE(glided, 600 + 1);
    Frame(200);
    // Exact equality: the glide has to come to a full stop, not just become very slow.
    EXPECT_EQ(scroll.velocity(), Vec2(0, 0));

    // Elastic: dragged past the top it stretches less than the pointer and springs back.
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 0, 0.01);
    Input::InjectPointerDown(ScreenOf({0, 0}));
    Frame();
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointerMove(ScreenOf({0, -30.0f * i}));
        Frame();
    }
    float stretched = content.rectTransform()->anchoredPosition.y;
    EXPECT_LT(stretched, 0);
    // The pointer went 300 down, so a plain drag would reach about -300; the elastic resistance
    // keeps it short of that.
    EXPECT_GT(stretched, -300);
    Input::InjectPointerUp(ScreenOf({0, -300}));
    Frame(120);
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 0, 0.5);

    // Clamped: the wheel cannot take it past the end.
    scroll.movementType = ScrollRect::Clamped;
    for (int i = 0; i < 40; ++i) {
        // The pointer is put over the view on each step, since it was last released elsewhere and
        // the wheel acts on what lies under it.
        Input::InjectPointerMove(ScreenOf({0, 0}));
        Input::InjectScroll({0, -1});
        Frame();
    }
    EXPECT_NEAR(content.rectTransform()->anchoredPosition.y, 600, 0.01);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(ControlsTest, InputFieldTakesTypingCompositionLimitAndEndsOnReturn) {
    SceneObject& box = Box("Name", {0, 0}, {600, 100});
    box.AddComponent<Image>();
    SceneObject& label = Box("Text", {0, 0}, {600, 100}, &box);
    auto& text = label.AddComponent<Text>();
    SceneObject& hint = Box("Hint", {0, 0}, {600, 100}, &box);
    auto& hintText = hint.AddComponent<Text>();
    hintText.text = "输入名字";
    auto& field = box.AddComponent<InputField>();
    field.textComponent = &text;
    field.placeholder = &hintText;
    field.characterLimit = 4;
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](const reflect::Value& v) { changes.push_back(v.AsText()); });
    field.onEndEdit.AddListener([&](const reflect::Value& v) { ends.push_back(v.AsText()); });
    Frame();
    EXPECT_EQ(hintText.alphaFade(), 1);
    Tap({0, 0});
    // Typing goes to the focused field, so nothing after this would mean anything without focus.
    ASSERT_TRUE(field.isFocused());
    Input::SetComposition("zhang");
    Frame();
    EXPECT_EQ(text.text, "zhang");  // shown while composing, not yet typed
    EXPECT_EQ(field.text, "");
    // Committing a composition: the final text arrives and the composition is emptied within the
    // same frame. Only then does field.text change and the placeholder fade out.
    Input::InjectText("张三");
    Input::SetComposition("");
    Frame();
    EXPECT_EQ(field.text, "张三");
    EXPECT_EQ(hintText.alphaFade(), 0);
    // Two of the four characters are taken, so only "<b" fits and the rest is dropped. The limit
    // counts characters, not bytes: the two already there take six bytes in UTF-8.
    Input::InjectText("<b>李四");
    Frame();
    EXPECT_EQ(field.text, "张三<b");  // four characters at most, tags are text
    Input::InjectKey(Key::Backspace, true);
    Input::InjectKey(Key::Backspace, false);
    Frame(2);
    EXPECT_EQ(field.text, "张三<");
    Input::InjectKey(Key::Return, true);
    Input::InjectKey(Key::Return, false);
    Frame(2);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"张三<"}));
    // One entry for each change of the text; the composed "zhang" is absent because it never
    // became part of field.text.
    EXPECT_EQ(changes, (std::vector<std::string>{"张三", "张三<b", "张三<"}));
    // A press elsewhere ends the edit too.
    Tap({0, 0});
    EXPECT_TRUE(field.isFocused());
    // y = 700 is well outside the field, which reaches only 50 above the centre.
    Tap({0, 700});
    EXPECT_FALSE(field.isFocused());
    // The second edit changed nothing, yet its end is still reported.
    EXPECT_EQ(ends.size(), 2u);
}
