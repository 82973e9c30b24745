#pragma once
// A row of the weekly cash ranking: medal or rank, name, days played and cash earned.
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/rewards/RankJson.h"

class RankingItem : public engine::Component {
    DESCRIBED(RankingItem, engine::Component)
public:
    engine::Ref<engine::Text> WeeksRankingsTxt;
    engine::Ref<engine::Image> TheTopImg;
    std::vector<engine::Ref<engine::Sprite>> ListImg;
    engine::Ref<engine::Text> NickNameTxt;
    engine::Ref<engine::Text> TotalGameDays;
    engine::Ref<engine::Text> GetTheAmount;

    void SetRankingItemUI(const RankJson& record);
};

DESCRIBE_SHARED(RankingItem, WeeksRankingsTxt, TheTopImg, ListImg, NickNameTxt, TotalGameDays, GetTheAmount,
                SetRankingItemUI)
