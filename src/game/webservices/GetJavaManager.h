#pragma once
// The one bridge through which the game calls the host activity (advertisements, analytics,
// WeChat, store page, registration token). Each call returns at once; answers come back as host
// messages to RecieveMessage, which hands the three awaited kinds back here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/script/Hotfix.h"

// The host activity object: calls one named host method with its arguments.
class HostActivity {
    DESCRIBED(HostActivity)
public:
    void Call(const std::string& method, const std::vector<engine::reflect::Value>& args = {});
};

class GetJavaManager {
    PATCHABLE(GetJavaManager)
public:
    using RewardCallback = std::function<void(bool)>;
    using TextCallback = std::function<void(const std::string&)>;

    GetJavaManager() { HOTFIX_CTOR(); }

    // The single bridge; every host call goes to its activity, whatever object it was called on.
    // A patched accessor hands out the object that its patch returns.
    static GetJavaManager instance;
    static GetJavaManager& GetInstance() {
        HOTFIX_STATIC_ACCESSOR(GetJavaManager, GetInstance);
        return instance;
    }
    HostActivity& jo() {
        HOTFIX_ACCESSOR(jo);
        return instance.s_jo;
    }
    // The host activity's class name, a build setting (the host addresses it by that name).
    static std::string jcalssName();
    // A new object of the host activity's class, made on first use; the game itself calls the
    // current activity through jo() instead.
    static HostActivity& javaObject() {
        HOTFIX_STATIC_ACCESSOR(GetJavaManager, javaObject);
        if (!s_javaObject) s_javaObject = std::make_unique<HostActivity>();
        return *s_javaObject;
    }

    void SetChannel(const std::string& channel);
    void SetSubChannel(const std::string& channel);
    void InitCustomMap(const std::string& maps);
    void RewardAdInit();
    void RewardAdShow(const std::string& scenario, RewardCallback act);
    void ControlAdShow(bool isShow);
    void SetRewardAdExtra(const std::string& json);
    void IntersAdInit();
    void IntersAdShow(const std::string& scenario);
    void IntersAdHide();
    void ShowDownload(const std::string& url);
    void SetIntersAdExtra(const std::string& json);
    void NativeAdInit();
    void NativeAdShow();
    void NativeAdHide();
    void NativeAdCache();
    void SplashAdShow();
    void BannerAdShow();
    void MobEvent(const std::string& eventkey);
    void MobEvenetObj(const std::string& eventkey, const std::string& val);
    void BindWechat(TextCallback act);
    void ShareWX(const std::string& path, const std::string& title, const std::string& wxTip,
                 const std::string& imgUrl);
    void ShareWXLine(const std::string& path, const std::string& title, const std::string& lineTip,
                     const std::string& imgUrl);
    void GetRegisterToken(TextCallback act);

    // Results, called only by the host-message receiver. A callback stays in its slot after a call.
    void RewardAdResult(bool getreward);
    void WXBindResult(const std::string& result);
    void RegisterCallBack(const std::string& token);

    RewardCallback rewardAct;
    TextCallback bindWxAct;
    TextCallback mTokenAct;

private:
    HostActivity s_jo;
    static inline std::unique_ptr<HostActivity> s_javaObject;
};

inline GetJavaManager GetJavaManager::instance;

DESCRIBE_SHARED(HostActivity, Call)
DESCRIBE_SHARED(GetJavaManager, instance, GetInstance, jo, jcalssName, javaObject, SetChannel, SetSubChannel,
                InitCustomMap, RewardAdInit, RewardAdShow, ControlAdShow, SetRewardAdExtra, IntersAdInit, IntersAdShow,
                IntersAdHide, ShowDownload, SetIntersAdExtra, NativeAdInit, NativeAdShow, NativeAdHide, NativeAdCache,
                SplashAdShow, BannerAdShow, MobEvent, MobEvenetObj, BindWechat, ShareWX, ShareWXLine, GetRegisterToken,
                RewardAdResult, WXBindResult, RegisterCallBack, rewardAct, bindWxAct, mTokenAct)
