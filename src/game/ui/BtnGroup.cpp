/*
 * Turns presses of the home screen's buttons into calls on the knife manager and the data manager.
 * Most handlers go through Press with a flag of their own, so one locked button leaves the others
 * usable. The end of a lock travels from Press through BtnControl and SetCommonTime to a timer,
 * whose callback raises the flag again. The managers are looked up at the moment of the press, and
 * a missing one turns the action into nothing.
 */
#include "game/ui/BtnGroup.h"

#include "engine/storage/Settings.h"
#include "engine/time/Tweens.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"

namespace {

// Without a data manager the step is dropped, yet the button is still locked, as Press does not
// learn the outcome.
void WithData(void (DataManager::*step)()) {
    if (DataManager* data = DataManager::Instance.Get()) (data->*step)();
}

// The press of a locked button: nothing while its flag is down; else the lock starts (its end
// raises the flag again), the action runs and the flag falls.
void Press(BtnGroup& group, bool BtnGroup::*flag, const std::function<void()>& action) {
    if (!(group.*flag)) return;
    // The callback runs after this call has returned, so it carries a Ref and does nothing if the
    // group is gone.
    engine::Ref<BtnGroup> self = &group;
    group.BtnControl([self, flag] {
        if (self) self.Get()->*flag = true;
    });
    if (action) action();
    group.*flag = false;
}

}  // namespace

BtnGroup::BtnGroup() {
    HOTFIX_CTOR();
}

void BtnGroup::BtnKnifeClick() {
    HOTFIX(BtnKnifeClick);
    // Tested ahead of Press, so a refused press shows the tip without starting a lock.
    if (Modules::user_ad_max) {
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("今日限制使用");
        return;
    }
    Press(*this, &BtnGroup::isCanClickBtnKnife, [] {
        if (auto* knives = Placed(KnifeManager::Instance)) knives->ShowKinfePanel(true);
    });
}

void BtnGroup::BtnWeaponShopClick() {
    HOTFIX(BtnWeaponShopClick);
    Press(*this, &BtnGroup::isCanClickBtnWeaponShop, [] { WithData(&DataManager::ShowWeaponShop); });
}

void BtnGroup::ButSBClick() {
    HOTFIX(ButSBClick);
    Press(*this, &BtnGroup::isCanClickButSB, [] { WithData(&DataManager::RankList); });
}

void BtnGroup::ButSubscribeClick() {
    HOTFIX(ButSubscribeClick);
    Press(*this, &BtnGroup::isCanClickButSubscribe, [] { WithData(&DataManager::OpenScbscribePanel); });
}

void BtnGroup::ButSignInClick() {
    HOTFIX(ButSignInClick);
    Press(*this, &BtnGroup::isCanClickButSignIn, [] { WithData(&DataManager::OpenSignInPanel); });
}

void BtnGroup::ButShareClick() {
    HOTFIX(ButShareClick);
    Press(*this, &BtnGroup::isCanClickButShare, [] { WithData(&DataManager::ShareWX); });
}

void BtnGroup::ButOpenSharePanel() {
    HOTFIX(ButOpenSharePanel);
    Press(*this, &BtnGroup::isCanOpenSharePanel, [] { WithData(&DataManager::OpenSharePanel); });
}

void BtnGroup::ButTxClick() {
    HOTFIX(ButTxClick);
    // Press tests the same flag, but the guide step below must not run for a press during the
    // lock.
    if (!isCanClickButTx) return;
    // Applies while the stored LevCount is 2 and the key is missing. Writing the key, even if no
    // guide object was found, makes later presses skip this step.
    if (engine::Settings::GetInt("LevCount", 0) == 2 && !engine::Settings::HasKey("TxGuide")) {
        if (Fruit::GameManager* gm = PlayRules::Gm().Get(); gm && gm->TxGuideObj) gm->TxGuideObj->SetActive(false);
        engine::Settings::SetInt("TxGuide", kTxGuideDone);
    }
    Press(*this, &BtnGroup::isCanClickButTx, [] { WithData(&DataManager::Despoit); });
}

void BtnGroup::AddKnifeClick() {
    HOTFIX(AddKnifeClick);
    Press(*this, &BtnGroup::isAddknife, [] {
        if (auto* knives = Placed(KnifeManager::Instance)) knives->AddKnife();
    });
}

void BtnGroup::CloseThreeKnifePanel() {
    HOTFIX(CloseThreeKnifePanel);
    if (auto* target = Placed(KnifeManager::Instance)) target->ShowKinfePanel(false);
}

void BtnGroup::BtnControl(std::function<void()> act) {
    HOTFIX(BtnControl, act);
    engine::Ref<BtnGroup> self = this;
    // SetCommonTime runs this at once, after resetting commonTime to kLockSeconds, so both timers
    // below get 2 whatever the field held before.
    SetCommonTime([self, act] {
        if (!self) return;
        if (PopTip* tip = Placed(PopTip::Instance)) {
            tip->TweenControl("", 0, self->commonTime, act);
            return;
        }
        // Without the start-up's toast tip the lock runs on a timer of the group's own.
        engine::Tweens::Delay(self.Get(), static_cast<float>(self->commonTime), act);
    });
}

void BtnGroup::SetCommonTime(std::function<void()> act) {
    HOTFIX(SetCommonTime, act);
    commonTime = kLockSeconds;
    if (act) act();
}

DEFINE_DESCRIPTION(BtnGroup)
