#pragma once
// The coin-shop button of the older coin economy; pressing it does nothing of its own.
#include "engine/scene/SceneObject.h"

class CoinShopClick : public engine::Component {
    DESCRIBED(CoinShopClick, engine::Component)
public:
    engine::Ref<engine::SceneObject> shopCoinBox;  // not read

    void ButShopCoinClick() {}
};

DESCRIBE(CoinShopClick, shopCoinBox, ButShopCoinClick)
