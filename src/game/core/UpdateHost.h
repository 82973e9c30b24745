#pragma once
// The shared host object of UpdateHostMgr: it runs the per-frame callbacks of plain classes and
// owns the routines that they start, independent of any panel.
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Callback.h"

class UpdateHost : public engine::Component {
    DESCRIBED(UpdateHost, engine::Component)
public:
    std::vector<Callback<>> updateEvent;

    void AddUpdateListener(Callback<> func);
    // Takes out the last occurrence of a callback equal to `func` (same object and method).
    void RemoveUpdateListener(Callback<> func);

    void OnUpdate() override;

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(UpdateHost, OnUpdate)
