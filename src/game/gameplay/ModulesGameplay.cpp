// The gameplay checks of the global game state (declared in game/core/Modules.h).
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/CoinScript.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/RandomWowAudio.h"
#include "game/gameplay/XSpeedController.h"
#include "game/webservices/FacebookController.h"

namespace {

constexpr int kCoinsPerVideo = 200;
constexpr int kCocktailFirstCups = 5;  // the first cocktail shows cups 1 to 5, each next one a cup more
constexpr int kSpeedBarLevel = 3;
constexpr double kInterstitialLogSeconds = 60;

enum RewardPurpose { kRevive = 0, kCoins = 1, kSpeedBoost = 2 };

// Without a loader the result is an empty reference, which DealAddSpr still adds, so the list
// keeps its length.
engine::Ref<engine::Sprite> CupSprite(int number) {
    GameApplication* loader = Placed(GameApplication::Instance);
    return loader ? loader->GetMulSprites("CocktailCups." + std::to_string(number)) : nullptr;
}

}  // namespace

// With timePlayWow at 3, two calls only count, and the third sets the counter back to 0 and plays.
// The counter restarts even when playWow is not placed.
void Modules::CheckPlayWow(bool reset) {
    if (reset) {
        countPlayWow = 0;
        return;
    }
    countPlayWow += 1;
    if (countPlayWow < timePlayWow) return;
    countPlayWow = 0;
    if (!Placed(playWow)) return;
    engine::Ref(playWow->GetComponent<RandomWowAudio>())->CallPlay();
}

void Modules::RewardVideo() {
    switch (typeReward) {
        case kRevive:
            RebornMe();
            countTimeAdAllow += 1;
            break;
        case kCoins: {
            timeReward += 1;
            // Stored before cointest runs, so a total read from the settings from then on already
            // includes the 200 coins.
            engine::Settings::SetInt("Coins", engine::Settings::GetInt("Coins") + kCoinsPerVideo);
            if (auto* coins = engine::Scene::Current().FindObjectOfType<CoinScript>()) coins->cointest();
            Fruit::GameManager* screen = Placed(PlayRules::Gm());
            if (engine::SceneObject* box = screen ? screen->boxShowVideo.Get() : nullptr) box->SetActive(false);
            break;
        }
        case kSpeedBoost:
            if (Placed(barXSpeed)) engine::Ref(barXSpeed->GetComponent<XSpeedController>())->CallStart();
            break;
        default:
            break;
    }
}

// Touches only the failure box and the first knife's renderer; Modules::isFailuer is not reset
// here.
void Modules::RebornMe() {
    if (boxFailed) boxFailed->SetActive(false);
    if (auto* knife = engine::Scene::Current().FindObjectOfType<KnifeScript>())
        if (auto* r = knife->gameObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(true);
}

// Rebuilds the whole list from the stored level. Each table entry reached adds its cups, and i
// ends at the last one reached, so the table is expected in ascending level order. At entry index
// 3 the list holds 5 + 3 = 8 cups.
void Modules::UpdateListCocktailNow() {
    int level = engine::Settings::GetInt("LevCount");
    listCocktailNow.clear();
    int i = 0;
    for (int k = 0; k < static_cast<int>(listLevelCocktail.size()); ++k) {
        if (level < listLevelCocktail[k].level) continue;
        DealAddSpr(k);
        i = k;
    }
    firstTime = false;
    oldIndexFinal = i;
    if (listLevelCocktail.empty()) return;
    const LevelCocktail& now = listLevelCocktail[i];
    cocktailNext = now.listCocktail.empty() ? engine::Ref<engine::Sprite>() : now.listCocktail[0];
    int a = now.level, b = a;
    if (i + 1 < static_cast<int>(listLevelCocktail.size())) {
        const LevelCocktail& next = listLevelCocktail[i + 1];
        cocktailNext = next.listCocktail.empty() ? engine::Ref<engine::Sprite>() : next.listCocktail[0];
        b = next.level;
    }
    // The share of the way from the current entry to the next: entries at levels 5 and 10 with
    // stored level 7 give 2 / 5 = 0.4.
    processCocktail = static_cast<float>(level - a) / static_cast<float>(b - a);
    if (a == b) endProcess = true;
}

void Modules::DealAddSpr(int index) {
    if (index == 0) {
        for (int n = 1; n <= kCocktailFirstCups; ++n) listCocktailNow.push_back(CupSprite(n));
    } else {
        // Index 1 adds cup 6, index 3 adds cup 8.
        listCocktailNow.push_back(CupSprite(index + kCocktailFirstCups));
    }
}

// A badge counts once the stored level is above its own: one listed at level 10 applies from 11.
// If none qualifies, index 0 stands. oldIndexBadge is renewed on each call, while the picture is
// set only on a call that finds firstTimeBadge true.
void Modules::CheckNewBadge() {
    int level = engine::Settings::GetInt("LevCount");
    int i = 0;
    for (int k = 0; k < static_cast<int>(listLevelBadge.size()); ++k)
        if (listLevelBadge[k].level < level) i = k;
    oldIndexBadge = i;
    if (!firstTimeBadge) return;
    firstTimeBadge = false;
    if (!myBadge || myBadge->transform().childCount() == 0 || listLevelBadge.empty()) return;
    if (auto* image = myBadge->transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
        image->sprite = listLevelBadge[i].badge;
}

// Follows the same strict rule as CheckNewBadge for a given level. An empty table gives an empty
// reference, and a level that has passed no badge gives the first one.
engine::Ref<engine::Sprite> Modules::GetBadgeForLevel(int level) {
    if (listLevelBadge.empty()) return {};
    int i = 0;
    for (int k = 0; k < static_cast<int>(listLevelBadge.size()); ++k)
        if (listLevelBadge[k].level < level) i = k;
    return listLevelBadge[i].badge;
}

bool Modules::CheckChristmas() {
    engine::DateTime now = engine::Clock::Now();
    // Both bounds are exclusive, so this holds from 22 to 27 December.
    return now.month == 12 && now.day > 21 && now.day < 28;
}

void Modules::CheckShowXSpeed() {
    // Needs a stored level of 4 or more; a bar that is already active is left alone.
    if (barXSpeed && !barXSpeed->activeSelf() && engine::Settings::GetInt("LevCount") > kSpeedBarLevel)
        barXSpeed->SetActive(true);
}

// Keeps two independent limits: the popup opens once timeInterAdShow calls have been counted, and
// the log event is sent when more than 60 s have passed since oldTime, whether or not the popup
// opened in that call.
void Modules::CheckShowInterAd() {
    countTimeInterAd += 1;
    if (countTimeInterAd >= timeInterAdShow) {
        if (interPopupBox) interPopupBox->SetActive(true);
        countTimeInterAd = 0;
    }
    double now = engine::Time::time();
    if (now - oldTime > kInterstitialLogSeconds) {
        oldTime = static_cast<float>(now);
        if (FBController)
            engine::Ref(FBController->GetComponent<FacebookController>())->LogAd_shown_interstitialEvent();
    }
}

void Modules::CheckShowVideoAd() {}

void Modules::ClickShareFB() {}

void Modules::CheckShowNewFruits() {
    int level = engine::Settings::GetInt("LevCount");
    for (const IndexLevelFruits& f : listIndexFruits)
        if (f.level == level && f.boxShow) break;
    for (const IndexLevelFruits& b : listIndexBooms)
        if (b.level == level && b.boxShow) break;
}
