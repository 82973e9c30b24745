/*
 * Both buttons delegate to the knife manager, and closing first passes through the panel manager's
 * interstitial pacing. Each manager is tested separately, so a missing one skips its own step and
 * the others still run.
 */
#include "game/gameplay/ThreeKnifePanel.h"

#include "engine/storage/BuildSettings.h"
#include "game/core/Placed.h"
#include "game/gameplay/KnifeManager.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"

ThreeKnifePanel::ThreeKnifePanel() {
    HOTFIX_CTOR();
}

void ThreeKnifePanel::AddKnifeClick() {
    HOTFIX(AddKnifeClick);
    if (KnifeManager::Instance) KnifeManager::Instance->AddKnife();
}

void ThreeKnifePanel::CloseThreeKnifePanel() {
    HOTFIX(CloseThreeKnifePanel);
    // Stored before DealInsertAd, so that whatever the call starts finds the type already set.
    if (DataManager::Instance) DataManager::Instance->_intersAd_type = "Skill";
    if (PanelManager* panels = Placed(PanelManager::Instance))
        panels->DealInsertAd(kInterstitialRule, PanelManager::SkillCloseCountCon, PanelManager::Skillscenario());
    if (KnifeManager::Instance) KnifeManager::Instance->ShowKinfePanel(false);
}

DEFINE_DESCRIPTION(ThreeKnifePanel)
