#pragma once
// The analytics component of the scene; the host does the analytics, so it has nothing to do.
#include "engine/scene/Component.h"

class GAController : public engine::Component {
    DESCRIBED(GAController, engine::Component)
};

DESCRIBE_SHARED(GAController)
