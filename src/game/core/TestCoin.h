#pragma once
// A developer's check: seeds the coin balance of the knife shop when it is created.
#include "engine/scene/Component.h"

class TestCoin : public engine::Component {
    DESCRIBED(TestCoin, engine::Component)
public:
    static constexpr const char* kCoinsKey = "Coins";

    int firstCoin = 0;

protected:
    void OnCreate() override;
};

DESCRIBE_SHARED(TestCoin, firstCoin)
