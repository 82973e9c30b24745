#pragma once
// A component that the host addresses by name; its handlers are empty.
#include "engine/scene/Component.h"

class CallJavaEvent : public engine::Component {
    DESCRIBED(CallJavaEvent, engine::Component)
public:
    void OnFinish() {}
    void GetCash() {}
};

DESCRIBE_SHARED(CallJavaEvent, OnFinish, GetCash)
