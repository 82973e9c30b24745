#pragma once
// The home screen's row of buttons: three knives, the knife shop, the ranking, the reservation,
// the sign-in, sharing, the share panel, the withdrawal and the extra knife. Each button is locked
// for two seconds after a press.
#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"

class BtnGroup : public engine::Component {
    PATCHABLE(BtnGroup, engine::Component)
public:
    static constexpr int kLockSeconds = 2;
    // "TxGuide" holds this once the withdrawal guide was dismissed.
    static constexpr int kTxGuideDone = 10;

    BtnGroup();

    bool isCanClickBtnKnife = true;
    bool isCanClickBtnWeaponShop = true;
    bool isCanClickButSB = true;
    bool isCanClickButSubscribe = true;
    bool isCanClickButSignIn = true;
    bool isCanClickButShare = true;
    bool isCanOpenSharePanel = true;
    bool isCanClickButTx = true;
    bool isAddknife = true;
    int commonTime = kLockSeconds;
    engine::Ref<engine::Transform> _endGoldIconPosTrans;

    void BtnKnifeClick();
    void BtnWeaponShopClick();
    void ButSBClick();
    void ButSubscribeClick();
    void ButSignInClick();
    void ButShareClick();
    void ButOpenSharePanel();
    void ButTxClick();
    void AddKnifeClick();
    void CloseThreeKnifePanel();
    // Starts a lock of commonTime seconds whose end runs `act`.
    void BtnControl(std::function<void()> act);
    void SetCommonTime(std::function<void()> act);
};

DESCRIBE_SHARED(BtnGroup, isCanClickBtnKnife, isCanClickBtnWeaponShop, isCanClickButSB, isCanClickButSubscribe,
                isCanClickButSignIn, isCanClickButShare, isCanOpenSharePanel, isCanClickButTx, isAddknife, commonTime,
                _endGoldIconPosTrans, BtnKnifeClick, BtnWeaponShopClick, ButSBClick, ButSubscribeClick, ButSignInClick,
                ButShareClick, ButOpenSharePanel, ButTxClick, AddKnifeClick, CloseThreeKnifePanel, BtnControl,
                SetCommonTime)
