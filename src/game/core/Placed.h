#pragma once
// What the start-up places (the panel manager, the loader, the toast tip, the bar, the play screen
// with its cup, knives and timer) is there whenever the game runs, shown or hidden, so a missing
// one is a fault. A scene made without the start-up (a bare play field) has none of them: there a
// step that needs one is left out.
#include "engine/scene/Ref.h"

// Whether the start-up component of the first scene exists.
bool StartupPlaced();

template <class T>
T* Placed(const engine::Ref<T>& target) {
    if (!target && StartupPlaced()) throw engine::NullRef("the start-up placed no such object");
    return target.Get();
}
