/*
 * Forwards the two buttons of the activity intro: one asks DataManager for the ranking, the other
 * hides the panel, and each does nothing while its manager is absent.
 */
#include "game/rewards/ActStartView.h"

#include "game/core/Placed.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"

void ActStartView::BtnKnowClick() {
    if (DataManager::Instance) DataManager::Instance->RankList();
}

void ActStartView::CloseBtnClick() {
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::ActStartView, false);
}

DEFINE_DESCRIPTION(ActStartView)
