#pragma once
// Holds the play screen's circle background image, which the play-screen controller takes over
// when it is created.
#include "engine/script/Hotfix.h"
#include "engine/widgets/Image.h"

class Background : public engine::Component {
    PATCHABLE(Background, engine::Component)
public:
    Background();

    engine::Ref<engine::Image> _circleBg;
};

DESCRIBE_SHARED(Background, _circleBg)
