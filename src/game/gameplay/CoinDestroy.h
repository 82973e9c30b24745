#pragma once
// The end of a coin's animation: the coin goes.
#include "engine/scene/Scene.h"

class CoinDestroy : public engine::Component {
    DESCRIBED(CoinDestroy, engine::Component)
public:
    void CoinDes() { engine::Scene::Current().Destroy(&gameObject()); }
};

DESCRIBE(CoinDestroy, CoinDes)
