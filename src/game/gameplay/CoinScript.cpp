/*
 * Shows a coin balance with its yuan estimate and lets a coin pick-up open the buy box. The stored
 * "Coins" setting and a balance pushed in as text both end in CoinUpdate, but only the pushed one
 * changes the static CoinNumber. The pick-up compares knife prices with CoinNumber, so it goes by
 * the last pushed balance and not by the stored one.
 */
#include "game/gameplay/CoinScript.h"

#include <charconv>

#include "engine/graphics/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "game/core/Modules.h"
#include "game/gameplay/ButtonManager.h"
#include "game/gameplay/KnifeSel.h"
#include "game/gameplay/PlayScreen.h"
#include "game/rewards/BarNumbers.h"

namespace {

// The buy box's picture: child 0 of its child 2.
constexpr int kBuyBoxPictureHolder = 2;

bool ParseNumber(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        // The whole text has to be a number: "12a" stops after two characters and is refused.
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void CoinScript::CoinUpdate(std::string coinNum) {
    if (CoinText) CoinText->text = coinNum;
    double coins = 0;
    // 25000 coins come to 2.5 before formatting; text that is no number leaves the old estimate
    // standing.
    if (TipText && ParseNumber(coinNum, coins))
        TipText->text = "约" + BarNumbers::Fixed2(coins / kCoinsPerYuan, BarNumbers::kDoubleDigits) + "元";
}

void CoinScript::GetUserCoinPassivity(std::string str) {
    int value = 0;
    auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    // Text that is not wholly an int, such as "12 " or a number too large, is dropped before
    // CoinNumber changes.
    if (error != std::errc() || end != str.data() + str.size()) return;
    CoinNumber = value;
    // A negative balance is stored but not shown.
    if (CoinNumber >= 0) CoinUpdate(str);
}

void CoinScript::cointest() {
    CoinUpdate(std::to_string(engine::Settings::GetInt("Coins", 0)));
}

void CoinScript::OnStart() {
    cointest();
}

void CoinScript::DisableClick(std::string) {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = false;
    if (addIcon) addIcon->SetActive(false);
}

void CoinScript::EnableClick(std::string) {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->interactable = true;
    if (addIcon) addIcon->SetActive(true);
}

void CoinScript::OnTriggerEnter(engine::Component& other) {
    if (other.gameObject().tag != "Coin") return;
    if (CoinSound) {
        engine::SceneObject& sound = engine::Scene::Current().Instantiate(*CoinSound);
        sound.transform().SetPosition(transform().position());
        engine::Ref<engine::SceneObject> keep = &sound;
        // The delayed call tests the reference first, since the sound object may be gone by then.
        engine::Tweens::Delay(&sound, kPickUpSoundSeconds, [keep] {
            if (keep) engine::Scene::Current().Destroy(keep.Get());
        });
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("CoinCollected");
    engine::Scene::Current().Destroy(&other.gameObject());
    if (!checkBuyKnife || !containKnife) return;
    // Child 0 is not offered.
    for (int i = 1; i < containKnife->childCount(); ++i) {
        engine::SceneObject& tile = containKnife->GetChild(i)->gameObject();
        auto* buttons = tile.GetComponent<ButtonManager>();
        // Child order decides, not price: the first tile not yet bought that costs at most
        // CoinNumber is offered, and the search ends there.
        if (!buttons || buttons->CheckBought() || buttons->cost > CoinNumber) continue;
        Modules::knifeName = tile.GetName();
        Modules::knifeCost = buttons->cost;
        auto* picture = dynamic_cast<engine::Image*>(KnifeSel::Picture(tile));
        engine::SceneObject* shown = PlayScreen::Child(PlayScreen::Child(boxBuyKnife.Get(), kBuyBoxPictureHolder), 0);
        if (auto* image = shown ? shown->GetComponent<engine::Image>() : nullptr; image && picture)
            image->sprite = picture->sprite;
        buttons->UpdateRotateKnife(&tile, true);
        if (boxBuyKnife) boxBuyKnife->SetActive(true);
        return;
    }
}

DEFINE_DESCRIPTION(CoinScript)
