#include "game/rewards/ActStartView.h"

#include "game/webservices/DataManager.h"
#include "game/webservices/GameLinks.h"

void ActStartView::BtnKnowClick() {
    if (DataManager::Instance) DataManager::Instance->RankList();
}

void ActStartView::CloseBtnClick() {
    GameLinks::ShowPanel(LinkedPanelType::ActStartView, false);
}

DEFINE_DESCRIPTION(ActStartView)
