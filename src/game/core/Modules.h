#pragma once
// The game's global state: static flags, counters, device and login values, server switches and
// scene references shared by every part of the game, with the log wrappers. Never instantiated.
// Its gameplay checks and score-server routines live in the gameplay and rewards sources.
#include <fmt/args.h>
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

enum class MyFriutType { None = 0, Rotate = 1, Launch = 2 };
enum class WithdrawalType { TaskWithdrawal = 0, SubscribeWithdrawal = 1, SignInWithdrawal = 2, ArticleWithdrawal = 3 };

// From which level a fruit or bomb template may appear.
struct IndexLevelFruits {
    int index = 0;
    int level = 0;
    engine::Ref<engine::SceneObject> boxShow;
    IndexLevelFruits() = default;
    IndexLevelFruits(int indexInput, int levelInput, engine::Ref<engine::SceneObject> boxShowInput)
        : index(indexInput), level(levelInput), boxShow(std::move(boxShowInput)) {}
};

// The level from which on a badge is earned.
struct LevelBadge {
    int level = 0;
    engine::Ref<engine::Sprite> badge;
    LevelBadge() = default;
    LevelBadge(int levelInput, engine::Ref<engine::Sprite> badgeInput)
        : level(levelInput), badge(std::move(badgeInput)) {}
};

// The level from which on a cocktail is reached; entry 0 of listCocktail is its picture.
struct LevelCocktail {
    int level = 0;
    std::vector<engine::Ref<engine::Sprite>> listCocktail;
    LevelCocktail() = default;
    LevelCocktail(int levelInput, std::vector<engine::Ref<engine::Sprite>> cocktailInput)
        : level(levelInput), listCocktail(std::move(cocktailInput)) {}
};

class Modules {
    DESCRIBED(Modules)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // Play permission.
    static inline bool _gameIsCanStart = false;

    // Device and login values, from the host's answer to the registration-token request.
    static inline std::string _uc_token;
    static inline std::string channel;
    static inline std::string DEVICEBRAND;
    static inline std::string deviceId;
    static inline std::string model;
    static inline std::string platform;
    static inline std::string network;
    static inline std::string metrics;
    static inline int _userId = 0;

    // Server switches and account state.
    static inline bool isHbVersion = true;
    static inline int total_amount = 1222;
    static inline int _offline_reward_day_num = 0;
    static inline int _offlineRewardCount = 0;
    static inline bool user_ad_max = false;
    static inline int wx_bang = 0;
    static inline WithdrawalType withdrawalType = WithdrawalType::TaskWithdrawal;
    static inline bool isHaveHb = true;
    static inline float hb_num = 0.3f;
    static inline int ad_count = 0;
    static inline int _closeJinDuCount = 0;
    static inline int _closeKnifeMissCount = 0;  // mirrors the stored "CloseKnifeMissCount"

    // Play state.
    static inline bool _isGame = false;
    static inline bool isGameOver = false;
    static inline bool isVictory = false;
    static inline bool isFailuer = false;
    static inline bool isBoom = false;
    static inline bool isGo = true;
    static inline bool isThreeKnife = false;
    static inline bool isAuthor = false;
    static inline bool isOpenSdkPopWindow = false;
    static inline bool isShowGetRedPackage = false;
    static inline MyFriutType fruitType = MyFriutType::None;

    // Counters of the level and the combo.
    static inline int TotalFruit = 0;
    static inline int fruitCutCount = 0;
    static inline int evenTheCutCount = 0;
    static inline int MaxCutCount = 0;
    static inline int levelFruitCount = 0;
    static inline std::string nameTag;
    static inline int boomCount = 0;
    static inline int difName = 0;

    // Pacing and rewards.
    static inline int timePlayWow = 8;
    static inline int countPlayWow = 0;
    static inline int timeChangeBG = 1;
    static inline int countTimeChangeBG = 0;
    static inline int timeInterAdShow = 1;
    static inline int countTimeInterAd = 0;
    static inline float oldTime = 0;
    static inline int timeWatchAdAllow = 15;
    static inline int countTimeAdAllow = 0;
    static inline int countTimeRebornCoin = 0;
    static inline int typeReward = 0;
    static inline int timeReward = 0;
    static inline std::string knifeName = "0";
    static inline int knifeCost = 0;

    // Avatar.
    static inline int indexAvatar = 1;
    static inline int useMyAvatar = 0;
    static inline engine::Ref<engine::Texture> imageAvatar;

    // Cocktail and badge progress.
    static inline float processCocktail = 0;
    static inline bool endProcess = false;
    static inline int oldIndexFinal = 0;
    static inline bool firstTime = true;
    static inline int oldIndexBadge = 0;
    static inline bool firstTimeBadge = true;
    static inline std::vector<engine::Ref<engine::Sprite>> listCocktailNow;
    static inline engine::Ref<engine::Sprite> cocktailNext;

    // Scene references, copied in by the play-screen controller when it is created.
    static inline std::vector<ObjectRef> listFriuts;
    static inline std::vector<ObjectRef> listBooms;
    static inline ObjectRef fruitGuideBoom;
    static inline std::vector<IndexLevelFruits> listIndexFruits;
    static inline std::vector<IndexLevelFruits> listIndexBooms;
    static inline std::vector<LevelCocktail> listLevelCocktail;
    static inline std::vector<LevelBadge> listLevelBadge;
    static inline ObjectRef barCocktail;
    static inline ObjectRef boxCocktail;
    static inline ObjectRef barXSpeed;
    static inline ObjectRef interPopupBox;
    static inline ObjectRef boxFailed;
    static inline ObjectRef myBadge;
    static inline ObjectRef boxShowVideo;
    static inline ObjectRef playWow;
    static inline ObjectRef effectExlosion;
    static inline ObjectRef FBController;

    // Score-server settings; the links are the score-server address (a build setting) followed by
    // the script's path, set at start by SetScoreServer.
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10;
    static inline int maxScoreGet = 30;
    static inline std::string linkGetMyScore;
    static inline std::string linkGetScores;
    static inline std::string linkPostScore;
    static inline std::string linkPostAvatar;
    static inline std::string linkGetAvatar;
    static void SetScoreServer(const std::string& address);
    // The player's record post; `callback` learns whether the server answered exactly "Done"
    // (source: rewards/ModulesScore.cpp).
    static engine::Routine PostScore(std::function<void(bool)> callback);
    // The picture upload, as JPEG named after the device; its result is not used.
    static engine::Routine UpAvatar(engine::Ref<engine::Texture> picture);

    // Gameplay checks: the cheer after a run of scoring throws, rewarded-video payouts, the revive,
    // cocktail and badge progress, the Christmas check (sources: gameplay/ModulesGameplay.cpp).
    static void CheckPlayWow(bool reset);
    static void RewardVideo();
    static void RebornMe();
    static void UpdateListCocktailNow();
    static void DealAddSpr(int index);
    static void CheckNewBadge();
    static engine::Ref<engine::Sprite> GetBadgeForLevel(int level);
    static bool CheckChristmas();
    static void CheckShowXSpeed();
    static void CheckShowInterAd();
    static void CheckShowVideoAd();
    static void ClickShareFB();
    static void CheckShowNewFruits();

    // Log wrappers: the engine's log at info, warning and error level, without a prefix. The
    // format is a composite format with numbered places, {0}, {1}, ...
    template <class T>
    static void Log(const T& xx) {
        engine::Log::Info(Text(xx));
    }
    template <class... A>
    static void LogFormat(std::string_view format, const A&... args) {
        engine::Log::Info(Format(format, args...));
    }
    template <class T>
    static void LogWarning(const T& xx) {
        engine::Log::Warning(Text(xx));
    }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        engine::Log::Warning(Format(format, args...));
    }
    template <class T>
    static void LogError(const T& xx) {
        engine::Log::Error(Text(xx));
    }
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        engine::Log::Error(Format(format, args...));
    }

    // A value's text form as the log shows it: booleans as True and False.
    template <class T>
    static std::string Text(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(v));
        } else {
            return engine::reflect::ToValue(v).ToText();
        }
    }
    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        (store.push_back(Text(args)), ...);
        try {
            return fmt::vformat(format, store);
        } catch (const fmt::format_error&) {
            return std::string(format);  // a ready text passed as the format
        }
    }
};

DESCRIBE_SHARED(IndexLevelFruits, index, level, boxShow)
DESCRIBE_SHARED(LevelBadge, level, badge)
DESCRIBE_SHARED(LevelCocktail, level, listCocktail)
