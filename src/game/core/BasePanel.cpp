/*
 * Fills controlDic at creation with one scan of the hierarchy per control type, so GetControl
 * finds only what was there then, under the name it had then.
 */
#include "game/core/BasePanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

template <class T>
void BasePanel::FindChildrenControl() {
    for (T* control : gameObject().GetComponentsInChildren<T>(false))
        controlDic[control->gameObject().GetName()].emplace_back(control);
}

// An object with both a Button and an Image gets one entry, the Button first.
void BasePanel::OnCreate() {
    FindChildrenControl<engine::Button>();
    FindChildrenControl<engine::Image>();
    FindChildrenControl<engine::Text>();
    FindChildrenControl<engine::Toggle>();
    FindChildrenControl<engine::ScrollRect>();
    FindChildrenControl<engine::Slider>();
}

DEFINE_DESCRIPTION(BasePanel)
