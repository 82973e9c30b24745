#pragma once
// The weekly cash ranking list: rows made afresh from a JSON array of ranking rows.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/rewards/RankingItem.h"

class RankingControl : public engine::Component {
    DESCRIBED(RankingControl, engine::Component)
public:
    engine::Ref<engine::SceneObject> listUIPanelTrans;
    engine::Ref<engine::SceneObject> listElementTemplate;
    std::vector<engine::Ref<RankingItem>> rankingUIObject;

    void InitRankItem(const std::string& json);
    void UpdateRankItem();
};

DESCRIBE_SHARED(RankingControl, listUIPanelTrans, listElementTemplate, rankingUIObject, InitRankItem, UpdateRankItem)
