#pragma once
// Sizes its own rectangle to what its content needs: the minimum or preferred size of its group,
// text or image, per axis.
#include "engine/scene/SceneObject.h"

namespace engine {

class ContentSizeFitter : public Component {
    DESCRIBED(ContentSizeFitter, Component)
public:
    enum Fit { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    int horizontalFit = Unconstrained;
    int verticalFit = Unconstrained;
};

}  // namespace engine

DESCRIBE(engine::ContentSizeFitter, horizontalFit, verticalFit)
