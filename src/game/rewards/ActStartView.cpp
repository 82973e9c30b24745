#include "game/rewards/ActStartView.h"

#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"

void ActStartView::BtnKnowClick() {
    if (DataManager::Instance) DataManager::Instance->RankList();
}

void ActStartView::CloseBtnClick() {
    PanelManager::Instance->Show(PanelManager::PanelType::ActStartView, false);
}

DEFINE_DESCRIPTION(ActStartView)
