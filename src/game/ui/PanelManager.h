#pragma once
// Knows the placed reward, shop and guide panels: shows and hides them by type with their sounds,
// keeps knives from being thrown while a panel is up, and paces the interstitial advertisement
// that follows the closing of some panels. It also holds the play-screen objects of the start-up.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Tween.h"
#include "game/core/SingletonOne.h"
#include "game/webservices/ConfigRecords.h"

class PanelManager : public SingletonOne<PanelManager> {
    PATCHABLE(PanelManager, SingletonOne<PanelManager>)
public:
    enum class PanelType {
        TreeKinfe = 0,
        RedBoom = 1,
        TaskPanel = 2,
        WorldHeroPanel = 3,
        JinDuHBPanel = 4,
        KnifeShopPanel = 5,
        AtListPanel = 6,
        OfflineRewardPanel = 7,
        Subscribe = 8,
        SignInPanel = 9,
        GuidePanel = 10,
        ActStartView = 11,
        SharePanel = 12,
        MyWallet = 13,
    };
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using ComponentRef = engine::Ref<engine::Component>;

    // Close counters: literal stored-settings keys. Rules 5 and 8 share one counter.
    static constexpr const char* SignInCloseCountCon = "SignInCloseCount";
    static constexpr const char* ShareWxCloseCountCon = "ShareWxCloseCount";
    static constexpr const char* SBActivityCloseCountCon = "SBActivityCloseCount";
    static constexpr const char* SkillCloseCountCon = "SkillCloseCount";
    static constexpr const char* WithDrawalCloseCountCon = "WithDrawalCloseCount";
    static constexpr const char* SubscribeViewCloseCountCon = "SubscribeViewCloseCount";
    static constexpr const char* WithDrawalViewCloseCountCon = "WithDrawalCloseCount";
    // Advertising placement identifiers, from the build settings.
    static std::string SignInscenario();
    static std::string ShareWxscenario();
    static std::string SBActivityscenario();
    static std::string Skillscenario();
    static std::string WithDrawalscenario();
    static std::string SubscribeViewscenesrio();
    static std::string WithDrawalViewscenario();

    PanelManager() { HOTFIX_CTOR(); }

    // Panels by type, stored by whoever places them before they are first shown.
    ObjectRef _taskPalObj;
    ObjectRef _worldHeroPalObj;
    ObjectRef _jinDuHBPalObj;
    ObjectRef _knifeShopObj;
    ObjectRef _atListPalObj;
    ObjectRef _offlineRewardPalObj;
    ObjectRef _subscribe;
    ObjectRef _signInPalObj;
    ObjectRef _guidePalObj;
    ObjectRef _actStartViewObj;
    ObjectRef _sharePanelObj;
    ObjectRef _myWalletObj;
    // Controllers of the ranking, sign-in and share panels.
    ComponentRef _worldHeroMgr;
    ComponentRef _daysMgr;
    ComponentRef _sharePanel;
    // The play screen, stored by the start-up.
    ObjectRef _backgroundObj;
    ObjectRef _loadingObj;
    ObjectRef _gameManagerObj;
    ObjectRef _mixerObj;
    ComponentRef gm;           // the play-screen controller
    ComponentRef mixerScript;  // the blender cup
    ObjectRef _vignetteObj;
    ObjectRef _knifeMissedObj;
    ObjectRef _levelCompObj;
    ObjectRef _threeKnifePanelObj;
    ObjectRef _popPanelObj;

    std::vector<engine::Ref<engine::AudioClip>> _listAudios;  // 0 opens, 1 closes
    engine::Ref<engine::AudioSource> _myAudioSource;
    engine::Tween InsertTween;  // the one pending delayed interstitial

    // The show flag of the last PanelShow; knives are not thrown while it is set.
    static inline bool _panelShow = false;

    void Show(PanelType type, bool isShow);
    void PanelShow(ObjectRef obj, bool isShow);
    void PlayAudio(bool isShow);
    void DealInsertAd(int id, const std::string& CloseCountCon, const std::string& scenario);
    // The first rule of the server's list with this id; none when there is none.
    std::shared_ptr<InsertData> GetInsertData(int id);
    void LoadPanel();

protected:
    void OnStart() override;
};

DESCRIBE_SHARED(PanelManager, _taskPalObj, _worldHeroPalObj, _jinDuHBPalObj, _knifeShopObj, _atListPalObj,
                _offlineRewardPalObj, _subscribe, _signInPalObj, _guidePalObj, _actStartViewObj, _sharePanelObj,
                _myWalletObj, _worldHeroMgr, _daysMgr, _sharePanel, _backgroundObj, _loadingObj, _gameManagerObj,
                _mixerObj, gm, mixerScript, _vignetteObj, _knifeMissedObj, _levelCompObj, _threeKnifePanelObj,
                _popPanelObj, _listAudios, _myAudioSource, InsertTween, _panelShow, SignInscenario, ShareWxscenario,
                SBActivityscenario, Skillscenario, WithDrawalscenario, SubscribeViewscenesrio, WithDrawalViewscenario,
                Show, PanelShow, PlayAudio, DealInsertAd, GetInsertData, LoadPanel, OnStart)
