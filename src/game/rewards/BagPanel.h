#pragma once
// The recycled-list variant of the activity ranking: a scroll view that makes only the visible rows.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/core/CustomSV.h"
#include "game/rewards/HeroItemTest.h"

class BagPanel : public engine::Component {
    DESCRIBED(BagPanel, engine::Component)
public:
    static constexpr int kRowWidth = 834;
    static constexpr int kRowHeight = 160;
    static constexpr int kViewportHeight = 1077;

    engine::Ref<engine::RectTransform> content;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    CustomSV<UserRank, HeroItemTest> sv;
};

DESCRIBE_SHARED(BagPanel, content, OnCreate, OnEnable, OnUpdate)
