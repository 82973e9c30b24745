#pragma once
// The badge button: shows the badge of the level reached in its first child's image.
#include "engine/scene/SceneObject.h"

class ChangeBadge : public engine::Component {
    DESCRIBED(ChangeBadge, engine::Component)
public:
    void ChangeMyBadge();
};

DESCRIBE_SHARED(ChangeBadge, ChangeMyBadge)
