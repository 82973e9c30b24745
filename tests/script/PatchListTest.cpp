// The classes that a hot-fix may patch are exactly the game's list: one missing would leave its
// methods out of reach of a fix, and one too many would let a fix into code that must not change.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/reflect/ClassInfo.h"
#include "game/content/LuaBindingConfig.h"

namespace {

const std::set<std::string> kPatchable = {
    // core framework and user interface
    "AudioManager", "AutoDeactive", "BtnGroup", "CountDown", "GameApplication", "LoadManager", "LoadingHelper",
    "PanelManager", "PopTip", "Singleton", "UIView",
    // content update
    "HotUpdate",
    // web services, host bridge and the reply records
    "DataManager", "ForData", "GetJavaManager", "HttpTool", "RecieveMessage", "ActDataPer", "ActInfo", "ActInfoList",
    "ActList", "ActListData", "ActRank", "ActRankData", "Act_Info", "Act_Info_Data", "AdData", "Draw_Task",
    "GetActiveHb", "GetActiveHbData", "HBData", "HBDataList", "HbTaskData", "Hb_info", "LoadConfigureData",
    "LoadConfigureJson", "MyHbData", "RewardData", "Sys_Config", "UpdateHbTask", "UpdateLevel", "UpdateLevelData",
    "UseCondition", "UserData", "UserHb", "UserInfoData", "UserInfoSS", "UserInit", "UserRank", "UserReward",
    "UserScore", "UserSelfRank", "WXBindData", "WXBindDatas", "XishuData",
    // gameplay
    "Background", "ButControlMgr", "ButtonManager", "GameManager", "KnifeManager", "KnifeMissed", "KnifeScript",
    "LevelComp", "MixerScript", "RandomFruits", "SpriteAnimation", "ThreeKnifePanel", "WeaponManager",
    // rewards
    "AtListPanel", "DayItem", "DaysMgr", "GuidePanel", "HeroItem", "JinDuHBPanel", "MyWallet", "OfflineRewardPanel",
    "PopManager", "SharePanel", "Subscribe", "TaskMg", "WorldHeroMgr"};

// A described name without its namespace or template arguments.
std::string Plain(std::string name) {
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace

// The class template Singleton<T> is described once for each of its instances in the program (the
// socket client's protocol handlers); each counts as Singleton.
TEST(PatchList, ThePatchableClassesAreTheGamesEightyOne) {
    ASSERT_EQ(kPatchable.size(), 81u);
    engine::script::BindingConfig config = LuaBindingConfig::Make();
    std::set<std::string> found;
    for (const engine::reflect::ClassInfo* cls : engine::reflect::Registry::All()) {
        std::string name = Plain(cls->name);
        if (!config.MayPatch(*cls)) continue;
        found.insert(name);
        EXPECT_TRUE(kPatchable.count(name)) << name << " may be patched but is not on the list";
    }
    for (const std::string& name : kPatchable) EXPECT_TRUE(found.count(name)) << name << " cannot be patched";
}
