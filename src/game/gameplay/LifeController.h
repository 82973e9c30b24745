#pragma once
// The row of life icons: each child is one life, whose animation shows it full ("BGLifeIdle") or
// lost ("BGLifePlay"). A missed knife takes one; when none is left the run is over.
#include "engine/scene/Component.h"

class LifeController : public engine::Component {
    DESCRIBED(LifeController, engine::Component)
public:
    static constexpr const char* kIdleState = "BGLifeIdle";
    static constexpr const char* kLostState = "BGLifePlay";

    LifeController() = default;

    int maxLife = 2;   // not read: the lives are the child icons
    int indexNow = 0;  // lives lost so far, the next icon to lose

    void ResetLife();
    void ReductLife(int numReduct);
    bool CheckGameOver() const;
};

DESCRIBE_SHARED(LifeController, maxLife, indexNow, ResetLife, ReductLife, CheckGameOver)
