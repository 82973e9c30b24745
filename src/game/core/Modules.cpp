/*
 * Builds the score server's links from one base address and lists the static members of Modules,
 * along with the descriptions of its three record types, for the reflection macros. The five links
 * are empty strings until SetScoreServer has run, so it has to come before any request that uses
 * them.
 */
#include "game/core/Modules.h"

void Modules::SetScoreServer(const std::string& address) {
    // The address is joined as it stands, so it must bring its own trailing slash: "host/" gives
    // "host/Ostrander/Pulpstrike/GetScore.php", while "host" would give "hostOstrander/...".
    // Calling this again replaces all five links.
    const std::string base = address + "Ostrander/Pulpstrike/";
    linkGetMyScore = base + "GetMyScore.php";
    linkGetScores = base + "GetScore.php";
    linkPostScore = base + "PostScore.php";
    linkPostAvatar = base + "UpAvatar.php";
    // A folder rather than a script: it ends in a slash so that a file name can be appended
    // directly.
    linkGetAvatar = base + "avatars/";
}

DESCRIBE(Modules, _gameIsCanStart, _uc_token, channel, DEVICEBRAND, deviceId, model, platform, network, metrics,
         _userId, isHbVersion, total_amount, _offline_reward_day_num, _offlineRewardCount, user_ad_max, wx_bang,
         withdrawalType, isHaveHb, hb_num, ad_count, _closeJinDuCount, _closeKnifeMissCount, _isGame, isGameOver,
         isVictory, isFailuer, isBoom, isGo, isThreeKnife, isAuthor, isOpenSdkPopWindow, isShowGetRedPackage, fruitType,
         TotalFruit, fruitCutCount, evenTheCutCount, MaxCutCount, levelFruitCount, nameTag, boomCount, difName,
         timePlayWow, countPlayWow, timeChangeBG, countTimeChangeBG, timeInterAdShow, countTimeInterAd, oldTime,
         timeWatchAdAllow, countTimeAdAllow, countTimeRebornCoin, typeReward, timeReward, knifeName, knifeCost,
         indexAvatar, useMyAvatar, imageAvatar, listCocktailNow, cocktailNext, listLevelCocktail, listLevelBadge,
         processCocktail, endProcess, oldIndexFinal, firstTime, oldIndexBadge, firstTimeBadge, listFriuts, listBooms,
         fruitGuideBoom, listIndexFruits, listIndexBooms, barCocktail, boxCocktail, barXSpeed, interPopupBox, boxFailed,
         myBadge, boxShowVideo, playWow, effectExlosion, FBController, requestTime, maxTime, maxScoreGet,
         linkGetMyScore, linkGetScores, linkPostScore, linkPostAvatar, linkGetAvatar, SetScoreServer, CheckPlayWow,
         RewardVideo, RebornMe, UpdateListCocktailNow, DealAddSpr, CheckNewBadge, GetBadgeForLevel, CheckChristmas,
         CheckShowXSpeed, CheckShowInterAd, CheckShowVideoAd, ClickShareFB, CheckShowNewFruits)

DEFINE_DESCRIPTION(IndexLevelFruits)
DEFINE_DESCRIPTION(LevelBadge)
DEFINE_DESCRIPTION(LevelCocktail)
