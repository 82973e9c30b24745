#pragma once
// The activity intro: what the ranking contest is, with a button to the ranking and a close button.
#include "engine/scene/Component.h"

class ActStartView : public engine::Component {
    DESCRIBED(ActStartView, engine::Component)
public:
    void BtnKnowClick();
    void CloseBtnClick();
};

DESCRIBE_SHARED(ActStartView, BtnKnowClick, CloseBtnClick)
