/*
 * Rebuilds the ranking list from JSON: old rows are destroyed, the text is parsed into records,
 * and each record fills a copy of the template.
 */
#include "game/rewards/RankingControl.h"

#include "engine/scene/Scene.h"
#include "game/core/Modules.h"
#include "game/core/UtilRecords.h"

void RankingControl::InitRankItem(const std::string& json) {
    if (listUIPanelTrans) {
        // Children are gathered first, so destroying them cannot disturb the loop.
        std::vector<engine::Transform*> old = listUIPanelTrans->transform().Children();
        for (engine::Transform* child : old) engine::Scene::Current().Destroy(&child->gameObject());
    }
    rankingUIObject.clear();
    std::vector<RankJson> rows;
    // The old rows are already gone here, so unreadable text is logged and leaves the list empty.
    try {
        Util::Json array = Util::GetJsonArray(json);
        if (!array.is_array()) throw std::invalid_argument("not a JSON array");
        json_record::ReadValue(array, rows, "list");
    } catch (const std::exception& e) {
        Modules::LogError(std::string("RankingControl: the weekly list is not readable: ") + e.what());
        return;
    }
    if (!listElementTemplate || !listUIPanelTrans) return;
    for (const RankJson& row : rows) {
        engine::SceneObject& copy =
            engine::Scene::Current().Instantiate(*listElementTemplate, &listUIPanelTrans->transform(), false);
        RankingItem* item = copy.GetComponent<RankingItem>();
        // Filled before activation, so the template's own texts do not show.
        if (item) item->SetRankingItemUI(row);
        copy.SetActive(true);
        if (item) rankingUIObject.push_back(item);
    }
}

void RankingControl::UpdateRankItem() {}

DEFINE_DESCRIPTION(RankingControl)
