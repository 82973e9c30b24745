#pragma once
// Overrides the sizes that layout groups read from an object (-1 leaves a size as the object's own
// graphics and groups give it), or takes the object out of its group's layout.
#include "engine/scene/SceneObject.h"

namespace engine {

class LayoutElement : public Component {
    DESCRIBED(LayoutElement, Component)
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine

DESCRIBE(engine::LayoutElement, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
         flexibleHeight)
