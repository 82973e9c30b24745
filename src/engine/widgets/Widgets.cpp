/*
 * Makes the widget classes known to the reflection registry and hooks their per-frame work into
 * the current scene. Registration is repeated on each call, while the hooks are added once per
 * process, behind a static flag. From then on the scene drives the widgets through static entry
 * points: pointer events in one phase, layout and control motion in another.
 */
#include "engine/widgets/Widgets.h"

#include "engine/graphics/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/LayoutSystem.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/VerticalLayoutGroup.h"

namespace engine {

void Widgets::Install() {
    // Comes before the widgets' own steps are added, so that layout and controls follow the
    // graphics steps in the animate phase.
    Graphics::Install();
    using reflect::RegisterDescription;
    RegisterDescription<Canvas>();
    RegisterDescription<CanvasGroup>();
    RegisterDescription<Graphic>();
    RegisterDescription<Image>();
    RegisterDescription<RawImage>();
    RegisterDescription<Text>();
    RegisterDescription<Selectable>();
    RegisterDescription<Button>();
    RegisterDescription<Toggle>();
    RegisterDescription<ToggleGroup>();
    RegisterDescription<Slider>();
    RegisterDescription<ScrollRect>();
    RegisterDescription<InputField>();
    RegisterDescription<RectMask2D>();
    RegisterDescription<Mask>();
    RegisterDescription<Shadow>();
    RegisterDescription<Outline>();
    RegisterDescription<LayoutElement>();
    RegisterDescription<LayoutGroup>();
    RegisterDescription<HorizontalOrVerticalLayoutGroup>();
    RegisterDescription<HorizontalLayoutGroup>();
    RegisterDescription<VerticalLayoutGroup>();
    RegisterDescription<GridLayoutGroup>();
    RegisterDescription<ContentSizeFitter>();
    RegisterDescription<EventTrigger>();
    RegisterDescription<EventSystem>();
    // App::Start calls this on each start; without the flag a second call would add the steps
    // again and move every control twice a frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Scene& scene = Scene::Current();
    scene.AddSystem(Phase::Pointer, [](float) { EventSystem::Process(); });
    // Controls move on real time, so that a paused game's panels still answer.
    scene.AddSystem(Phase::Animate, [](float) { LayoutSystem::Run(); });
    scene.AddSystem(Phase::Animate, [](float dt) {
        // Undoes the time scale: at scale 0.5 a step of 0.01 becomes 0.02. At scale 0 there is
        // nothing to divide by, so dt passes through unchanged.
        float real = Time::timeScale() > 0 ? dt / Time::timeScale() : dt;
        ScrollRect::StepAll(real);
        Slider::StepAll();
        InputField::StepAll(real);
        Selectable::StepAll(real);
    });
}

}  // namespace engine
