#pragma once
// The close handler of a red-packet bomb panel; the panel manager knows no such panel, so closing
// asks it to hide a panel type that it leaves as it is.
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

class RedBoom : public engine::Component {
    DESCRIBED(RedBoom, engine::Component)
public:
    engine::Ref<engine::Button> btnClose;

    void ClosePanel();
};

DESCRIBE_SHARED(RedBoom, btnClose, ClosePanel)
