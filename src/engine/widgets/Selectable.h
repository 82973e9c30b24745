#pragma once
// The base of controls: it can be interactable or not (canvas groups above can lock it too), takes
// the selection when pressed, and shows its state (normal, highlighted, pressed, selected,
// disabled) on its target graphic by colour tint or sprite swap.
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

class Selectable : public Component, public PointerHandler {
    DESCRIBED(Selectable, Component)
public:
    enum Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    int transition = ColorTint;
    Ref<Graphic> targetGraphic;  // none: the graphic on this object
    ColorBlock colors;
    SpriteState spriteState;

    // Its own flag and every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    State currentState() const;
    Graphic* target() const;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    uint32_t PointerEvents() const override { return Enter | Exit | Down | Up; }
    void OnPointerEnter(PointerEventData&) override { pointerInside_ = true; }
    void OnPointerExit(PointerEventData&) override { pointerInside_ = false; }
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override { pointerDown_ = false; }

    // Shows the state on the target graphic; `instant` skips the fade.
    void UpdateTransition(float dt, bool instant);
    static void StepAll(float dt);
    static const std::vector<Selectable*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    Color from_{1, 1, 1, 1};
    Color shown_{1, 1, 1, 1};
    Color goal_{1, 1, 1, 1};
    float fadeLeft_ = 0;
    bool fresh_ = true;
};

}  // namespace engine

DESCRIBE_SHARED(engine::ColorBlock, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                colorMultiplier, fadeDuration)
DESCRIBE_SHARED(engine::SpriteState, highlightedSprite, pressedSprite, selectedSprite, disabledSprite)
DESCRIBE_SHARED(engine::Selectable, interactable, transition, targetGraphic, colors, spriteState, IsInteractable,
                IsPressed)
