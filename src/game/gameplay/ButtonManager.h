#pragma once
// The handlers of the play screen's buttons and of its panels' buttons: the revives after a lost
// run, the older decline and next-level steps, the knife-shop tiles and the older knife menu, the
// leaderboard, the exit dialog and the pauses around the host's red-packet views. A button's parent
// is the panel it closes; its grandparent carries the panel's click sound.
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "game/gameplay/GameManager.h"

class ButtonManager : public engine::Component {
    PATCHABLE(ButtonManager, engine::Component)
public:
    // A revive by coins costs this much times the revives of the level so far plus one.
    static constexpr int kRevivePrice = 10;

    ButtonManager();

    engine::Ref<engine::SceneObject> KnifeSel;  // the older knife menu
    engine::Ref<engine::SceneObject> rankManager;
    int cost = 0;
    bool knifeMenAct = false;
    bool isKnife = false;
    engine::Ref<Fruit::GameManager> gm;

    void OnUpdate() override;

    // ---- revives and the older flow ----
    void WatchVideo();
    void ContinueBuyCoin(engine::Ref<engine::SceneObject> audioCoin);
    void ContinueBuyRed();
    void NoThanks();
    void Continue();
    void NextLevel();
    void WatchVideoGetCoin();
    void WatchBanner();
    void WatchFeed();

    // ---- knife shop and the older knife menu ----
    void KnifeSelect();
    bool CheckBought();
    void BuyKnife();
    void UpdateRotateKnife(engine::Ref<engine::SceneObject> element, bool shown);
    void KnifeCustomize();
    void KnifeCustomizeBack();

    // ---- panels, leaderboard, exit and the host's views ----
    void CloseMe();
    void CloseObject(engine::Ref<engine::SceneObject> parent);
    void RankClick();
    void ExitNo();
    void ExitYes();
    void QuitGame();
    void OpenMyRedAndRankingPanel();
    void AuthorView();
    void CloseMyRedAndRankingPanel();
    void CloseLuckRedPackagePanel();
    void GetLuckCashPreview();
    void GetCashClick();
    void PostRandomCashBonus();
    void ShareFacebook();

    // ---- without an effect of their own ----
    void CoinClick();
    void Entrance();
    void ClickGuestTheIdiom();
    void ClickScratchCard();
    void ClickPrizeWheel();
    void ClickDeposit();
    void ClickPause();
    void ClickRedPackageBtn();
    void CallJavaAuthor();
    void DailyRedPackageTip();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    // The button's n-th ancestor (1 its parent).
    engine::SceneObject* Ancestor(int generations) const;
};

DESCRIBE_SHARED(ButtonManager, KnifeSel, rankManager, cost, knifeMenAct, isKnife, gm, OnUpdate, WatchVideo,
                ContinueBuyCoin, ContinueBuyRed, NoThanks, Continue, NextLevel, WatchVideoGetCoin, WatchBanner,
                WatchFeed, KnifeSelect, CheckBought, BuyKnife, UpdateRotateKnife, KnifeCustomize, KnifeCustomizeBack,
                CloseMe, CloseObject, RankClick, ExitNo, ExitYes, QuitGame, OpenMyRedAndRankingPanel, AuthorView,
                CloseMyRedAndRankingPanel, CloseLuckRedPackagePanel, GetLuckCashPreview, GetCashClick,
                PostRandomCashBonus, ShareFacebook, CoinClick, Entrance, ClickGuestTheIdiom, ClickScratchCard,
                ClickPrizeWheel, ClickDeposit, ClickPause, ClickRedPackageBtn, CallJavaAuthor, DailyRedPackageTip,
                OnCreate, OnEnable, Ancestor)
