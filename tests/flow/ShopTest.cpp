// The knife shop: owned and trial skins, the use and free-trial button, the coin display, and the
// level and skin kept across a restart.
#include "../scenario/Scenario.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Outline.h"
#include "game/core/Modules.h"
#include "game/gameplay/ButtonManager.h"
#include "game/gameplay/CoinScript.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeSel.h"
#include "game/gameplay/WeaponDataScriptable.h"
#include "game/gameplay/WeaponManager.h"

namespace {

using engine::Settings;

// Opens the shop on a fresh profile with four skins. Skins 0 and 1 need no videos, skin 2 needs
// three and skin 3 needs ten.
class ShopTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        for (int n = 0; n < 4; ++n) {
            // Named as a bundle's sprites are, with their sheet.
            std::string key = "Game/knife_0" + std::to_string(n);
            AddSprite(key);
            engine::AssetCatalog::Find<engine::Sprite>(key)->SetName(key);
        }
        // The last column is the number of videos that unlock a skin. The blank line in the middle
        // checks that the reader skips it and still delivers the rows after it.
        auto table = std::make_shared<WeaponDataScriptable>(
            WeaponDataScriptable::ReadCsv("_weaponNum,_weaponName,_adCount\n0,knife_00,0\n1,knife_01,0\n\n"
                                          "2,knife_02,3\n3,knife_03,10\n"));
        // The table, the play screen and the tile template must all be in place before Shop.yaml
        // is placed, because the shop builds its tiles from them. The frame after that lets it
        // start.
        WeaponDataScriptable::Use(table);
        PlaceFile("PlayScreen.yaml");
        Register("ShopTile", "ShopTile.yaml");
        shopObj = &PlaceFile("Shop.yaml");
        Frames(1);
        shop = WeaponManager::Instance.Get();
        ASSERT_NE(shop, nullptr);
    }
    // Tiles are the children of the parent in table order, so child n is skin n.
    engine::SceneObject& Tile(int n) { return shop->_knifeParentTrans->GetChild(n)->gameObject(); }
    // The tint tells ownership: white shows the sprite in its own colours, black turns it into a
    // silhouette.
    engine::Color PictureColor(int n) { return dynamic_cast<engine::Image*>(KnifeSel::Picture(Tile(n)))->color; }
    void Select(int n) { Tile(n).GetComponent<ButtonManager>()->KnifeSelect(); }
    // One free-trial video for the selected tile, paid or not.
    void Trial(bool paid) {
        // For a skin not owned, UseKnife starts the video and the result arrives separately from
        // the host.
        shop->UseKnife();
        GetJavaManager::GetInstance().RewardAdResult(paid);
        // After a paid video the host also reports its close as not paid. That second result must
        // not take back what the first one gave.
        if (paid) GetJavaManager::GetInstance().RewardAdResult(false);  // the video's close follows
    }
    std::string Hint() { return shop->_countTipsTxt->text; }

    engine::SceneObject* shopObj = nullptr;
    WeaponManager* shop = nullptr;
};

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};

TEST_F(ShopTest, AFreshInstallOwnsTheFirstTwoSkinsAndUsesTheFirst) {
    // KnifeSel followed by a number marks that skin as owned; KnifeSel alone holds the number of
    // the skin in use.
    EXPECT_EQ(Settings::GetInt("KnifeSel0"), 1);
    EXPECT_EQ(Settings::GetInt("KnifeSel1"), 1);
    EXPECT_EQ(PictureColor(0), kWhite);
    EXPECT_EQ(PictureColor(1), kWhite);
    EXPECT_EQ(PictureColor(2), kBlack);
    EXPECT_EQ(PictureColor(3), kBlack);
    // The outline marks the skin in use. It is separate from the selection mark, which follows the
    // tile last pressed.
    EXPECT_TRUE(Tile(0).GetComponent<engine::Outline>()->enabled());
    EXPECT_FALSE(Tile(1).GetComponent<engine::Outline>()->enabled());
    EXPECT_EQ(shop->_status, WeaponManager::kInUse);
    EXPECT_EQ(shop->_btnTxt->text, "正在使用");
    // There is nothing to do for the skin already in use, so its button is off.
    EXPECT_FALSE(shop->_btnCop->interactable);
}

TEST_F(ShopTest, SelectingATileShowsWhatItsButtonWouldDo) {
    Select(1);
    // Owned but not in use: selecting moves the selection mark and changes the button, but not the
    // skin in use.
    EXPECT_EQ(shop->_status, WeaponManager::kOwned);
    EXPECT_EQ(shop->_btnTxt->text, "使用");
    EXPECT_TRUE(Tile(1).GetComponent<KnifeSel>()->_selectedImg->activeSelf());
    EXPECT_FALSE(Tile(0).GetComponent<KnifeSel>()->_selectedImg->activeSelf());
    Select(2);
    EXPECT_EQ(shop->_status, WeaponManager::kNotOwned);
    EXPECT_EQ(shop->_btnTxt->text, "免费试用");
    EXPECT_TRUE(shop->_countTipsTxt->gameObject().activeSelf());
    // Three videos needed and none watched yet, so the hint says 3.
    EXPECT_EQ(Hint(), "<color=#955834>试用</color><color=#ff0000>3次</color><color=#955834>后解锁</color>");
    // The large picture is found by its position, so this depends on the order of the children in
    // Shop.yaml. It is black like the tile, as skin 2 is not owned.
    EXPECT_EQ(shopObj->transform().GetChild(4)->gameObject().GetComponent<engine::Image>()->color, kBlack);
    // Using an owned skin needs no video.
    Select(1);
    shop->UseKnife();
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 1);
    // No video was requested from the host.
    EXPECT_EQ(HostCalls("RewardAdShow"), 0);
    EXPECT_TRUE(Tile(1).GetComponent<engine::Outline>()->enabled());
    EXPECT_FALSE(Tile(0).GetComponent<engine::Outline>()->enabled());
}

TEST_F(ShopTest, EveryPaidTrialUsesTheSkinAndTheLastOneUnlocksIt) {
    Select(2);
    Trial(true);
    // UseKnifeSel2 counts the paid videos, while KnifeSel2 says that the skin may be used now. The
    // count outlives the trial, the permission does not.
    EXPECT_EQ(Settings::GetInt("UseKnifeSel2"), 1);
    EXPECT_EQ(Settings::GetInt("KnifeSel2"), 1);
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 2);
    EXPECT_EQ(PictureColor(2), kWhite);
    EXPECT_EQ(shop->_status, WeaponManager::kInUse);
    // One event, although the host delivered two results for this video.
    EXPECT_EQ(HostCallsWith("MobOnEventObj", "free_useweapon_id"), 1);

    // A day change takes the trial skin back; the hint counts the videos still needed.
    shop->DealAllWeapon();
    // The permission is deleted, and since the trial skin was in use, skin 0 takes its place.
    EXPECT_FALSE(Settings::HasKey("KnifeSel2"));
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 0);
    Select(2);
    // The count of 1 was kept, so 3 - 1 = 2 videos remain.
    EXPECT_EQ(Hint(), "<color=#955834>试用</color><color=#ff0000>2次</color><color=#955834>后解锁</color>");
    Trial(true);
    EXPECT_EQ(Settings::GetInt("UseKnifeSel2"), 2);
    // The second of three videos only lends the skin again, so the panel for a gained skin stays
    // closed.
    EXPECT_FALSE(shop->_knifeGetPanelObj->activeSelf());

    shop->DealAllWeapon();
    Select(2);
    Trial(true);
    // The third video reaches the number in the table, and the panel opens with the picture of the
    // gained skin.
    EXPECT_EQ(Settings::GetInt("UseKnifeSel2"), 3);
    EXPECT_TRUE(shop->_knifeGetPanelObj->activeSelf());
    engine::Image& gained =
        *shop->_knifeGetPanelObj->transform().Find("Holder/Picture")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(gained.sprite->GetName(), "Game/knife_02");

    shop->DealAllWeapon();
    Select(2);
    Trial(true);
    // Once unlocked, another use leaves the count at 3 and puts the skin in use.
    EXPECT_EQ(Settings::GetInt("UseKnifeSel2"), 3);
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 2);
}

TEST_F(ShopTest, AVideoThatDidNotPayLeavesTheButtonAsTheSkinTrulyIs) {
    Select(3);
    // The button changes before the result is known, so a result without payment has to put it
    // back.
    shop->UseKnife();
    EXPECT_EQ(shop->_btnTxt->text, "正在使用");  // while the video plays
    GetJavaManager::GetInstance().RewardAdResult(false);
    EXPECT_EQ(shop->_status, WeaponManager::kNotOwned);
    EXPECT_EQ(shop->_btnTxt->text, "免费试用");
    EXPECT_TRUE(shop->_btnCop->interactable);
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 0);
    // The key is missing, not zero: an unpaid video writes no count at all.
    EXPECT_FALSE(Settings::HasKey("UseKnifeSel3"));
}

TEST_F(ShopTest, TheCoinDisplayShowsTheBalanceAndItsYuan) {
    auto& coins = *engine::Scene::Current().FindObjectOfType<CoinScript>();
    coins.CoinUpdate("15000");
    EXPECT_EQ(coins.CoinText->text, "15000");
    // 10000 coins make one yuan, shown with two decimals: 15000 / 10000 = 1.50.
    EXPECT_EQ(coins.TipText->text, "约1.50元");
    // After a local change it shows the stored balance, whatever the host last said.
    Settings::SetInt("Coins", 20000);
    coins.cointest();
    EXPECT_EQ(coins.CoinText->text, "20000");
    EXPECT_EQ(coins.TipText->text, "约2.00元");
    coins.GetUserCoinPassivity("800");
    EXPECT_EQ(CoinScript::CoinNumber, 800);
    EXPECT_EQ(coins.TipText->text, "约0.08元");
    // Text that is not a number is ignored and the last balance of 800 stays.
    coins.GetUserCoinPassivity("a lot");
    EXPECT_EQ(CoinScript::CoinNumber, 800);
}

TEST_F(ShopTest, ACoinBuysTheFirstAffordableSkinNotOwned) {
    // The purchase box starts hidden, so its becoming active shows that an offer was made. A and B
    // are empty and put Holder at index 2.
    engine::SceneObject& box = Place(
        "name: Buy\nactive: false\nchildren:\n  - {name: A}\n  - {name: B}\n  - name: Holder\n    children:\n"
        "      - {name: Picture, rect: true, components: [{type: Image}]}\n  - name: Ok\n    components: [{type: "
        "ButtonManager}]\n");
    auto& coins = *engine::Scene::Current().FindObjectOfType<CoinScript>();
    coins.containKnife = shop->_knifeParentTrans;
    coins.boxBuyKnife = &box;
    coins.checkBuyKnife = true;
    // Skins 0 and 1 are owned and so never offered. That leaves skin 2 for 50 and skin 3 for 30.
    Tile(2).GetComponent<ButtonManager>()->cost = 50;
    Tile(3).GetComponent<ButtonManager>()->cost = 30;
    // CoinNumber is static and could carry a value over from another test, so it is set here. 20
    // is less than either price.
    CoinScript::CoinNumber = 20;
    engine::SceneObject& first = Place("name: Coin\ntag: Coin\n");
    coins.OnTriggerEnter(*first.GetComponent<engine::Transform>());
    EXPECT_FALSE(box.activeSelf());  // nothing affordable

    // 40 does not cover the 50 for skin 2, so the search passes on to skin 3 for 30.
    CoinScript::CoinNumber = 40;
    engine::SceneObject& second = Place("name: Coin\ntag: Coin\n");
    coins.OnTriggerEnter(*second.GetComponent<engine::Transform>());
    ASSERT_TRUE(box.activeSelf());
    // The offer is kept in Modules, with the skin's number as text, and is picked up from there
    // when the purchase is confirmed.
    EXPECT_EQ(Modules::knifeName, "3");
    EXPECT_EQ(Modules::knifeCost, 30);
    EXPECT_EQ(box.transform().Find("Holder/Picture")->gameObject().GetComponent<engine::Image>()->sprite->GetName(),
              "Game/knife_03");

    // The price is taken from the stored balance, so that has to be set as well as CoinNumber: 40
    // - 30 = 10.
    Settings::SetInt("Coins", 40);
    // The Ok button was given no cost of its own; it buys what the coin's trigger left in Modules.
    box.transform().Find("Ok")->gameObject().GetComponent<ButtonManager>()->BuyKnife();
    EXPECT_FALSE(box.activeSelf());
    EXPECT_EQ(Settings::GetInt("Coins"), 10);
    EXPECT_EQ(Settings::GetInt("KnifeSel3"), 1);
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 3);
    EXPECT_EQ(coins.CoinText->text, "10");
}

TEST_F(ShopTest, TheLevelAndTheSkinSurviveARestart) {
    Select(1);
    shop->UseKnife();
    engine::SceneObject& next = Place("name: Next\ncomponents: [{type: ButtonManager}]\n");
    Settings::SetInt("LevCount", 4);
    // Moves the stored level from 4 to 5, the value the new start must find.
    next.GetComponent<ButtonManager>()->NextLevel();
    ASSERT_EQ(Settings::GetInt("LevCount"), 5);

    // The app ends; a new one opens the same profile.
    engine::Scene::Current().Clear();
    engine::Settings::Close();
    engine::Settings::Open(root / "settings.db");
    // The sprites, the table and the tile template from SetUp are still registered, so just the
    // two screens are placed again.
    PlaceFile("PlayScreen.yaml");
    PlaceFile("Shop.yaml");
    Frames(1);
    auto* gm = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
    gm->SliderLoad();
    EXPECT_EQ(gm->LevelText->text, "5");
    // Opening the shop a second time must not fall back to the defaults of a fresh install, which
    // would select skin 0.
    EXPECT_EQ(Settings::GetInt("KnifeSel"), 1);
    EXPECT_EQ(Settings::GetInt("first"), 1);
    // Fetched anew, as the fixture's shop belonged to the cleared scene.
    WeaponManager* reopened = WeaponManager::Instance.Get();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->_knifeParentTrans->GetChild(1)->gameObject().GetComponent<engine::Outline>()->enabled());
}

}  // namespace
