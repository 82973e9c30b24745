/*
 * Runs the knife shop: it tracks the selected tile, keeps the button in step with that skin's
 * state, and equips a skin or unlocks it through rewarded videos. SetWeaponTrans picks the tile,
 * the KnifeSelected event drives ControlBtn, and UseKnife either equips at once or waits for a
 * video that leads to TrialGranted. The state lives in settings: "KnifeSel" holds the number in
 * use, "KnifeSel" plus a number marks a granted skin, and "UseKnifeSel" plus a number counts its
 * videos.
 */
#include "game/gameplay/WeaponManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/RectMask2D.h"
#include "engine/widgets/ScrollRect.h"
#include "game/core/EventMgr.h"
#include "game/core/GameApplication.h"
#include "game/core/Placed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/KnifeSel.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlayScreen.h"
#include "game/gameplay/WeaponDataScriptable.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"

namespace {

using engine::Settings;

// The shop's template lays its tiles out in a scrolled grid, and nothing in the code names these
// components: naming them here links their descriptions into every program that has the game.
[[maybe_unused]] const engine::reflect::ClassInfo* const kShopComponents[] = {
    &engine::reflect::InfoOf<engine::GridLayoutGroup>(), &engine::reflect::InfoOf<engine::RectMask2D>(),
    &engine::reflect::InfoOf<engine::ScrollRect>()};

// Key("KnifeSel", 0) gives "KnifeSel0", which is a different entry from the bare "KnifeSel" that
// holds the number in use.
std::string Key(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

const WeaponDataScriptable* Table() {
    return WeaponDataScriptable::OfGame();
}

// The sprite name of a tile's picture, without the sheet that a bundle's sprite names carry.
std::string PictureName(engine::Transform* tile) {
    auto* picture = tile ? dynamic_cast<engine::Image*>(KnifeSel::Picture(tile->gameObject())) : nullptr;
    if (!picture || !picture->sprite) return {};
    const std::string& name = picture->sprite->GetName();
    // "sheet/knife" becomes "knife". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // so the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

// Every knife under the knife manager, hidden ones too, takes the chosen skin.
void EveryKnifeChangesItsSprite() {
    KnifeManager* knives = Placed(KnifeManager::Instance);
    if (!knives) return;
    for (engine::Transform* child : knives->transform().Children())
        if (auto* knife = child->gameObject().GetComponent<KnifeScript>()) knife->KnifeSpriteChange();
}

void CheckEveryTile(engine::Transform* container) {
    if (!container) return;
    for (engine::Transform* tile : container->Children())
        if (auto* sel = tile->gameObject().GetComponent<KnifeSel>()) sel->Check();
}

}  // namespace

WeaponManager::WeaponManager() {
    HOTFIX_CTOR();
}

void WeaponManager::OnCreate() {
    HOTFIX(OnCreate);
    SingletonOne<WeaponManager>::OnCreate();
    if (_btnCop) _btnCopImg = _btnCop->gameObject().GetComponent<engine::Image>();
    // The shop comes with the red-packet bar's template, and no loader stores it: it tells the panel
    // manager and the game-data manager (for the day change) where it is, and waits hidden until
    // it is opened.
    PanelManager* panels = PanelManager::Instance.Get();
    // Only the first shop registers; one that finds the slot taken leaves here and is not hidden.
    if (!panels || panels->_knifeShopObj) return;
    panels->_knifeShopObj = &gameObject();
    if (DataManager* data = DataManager::Instance.Get(); data && !data->_knifeParentTrans)
        data->_knifeParentTrans = _knifeParentTrans;
    gameObject().SetActive(false);
}

void WeaponManager::OnEnable() {
    HOTFIX(OnEnable);
    ControlBtn(kInUse);
    // Paired with the removal in OnDisable, so a hidden shop does not react to selections. Both
    // calls build the callback from the same object and method; keep them alike.
    EventMgr::AddListener(GameEvents::KnifeSelected, Callback<int>(this, &WeaponManager::ControlBtn));
}

void WeaponManager::OnDisable() {
    HOTFIX(OnDisable);
    EventMgr::RemoveListener(GameEvents::KnifeSelected, Callback<int>(this, &WeaponManager::ControlBtn));
}

// Stores the status and redraws the button, its label and the hint. An unknown status is stored
// but leaves the look unchanged.
void WeaponManager::ControlBtn(int status) {
    HOTFIX(ControlBtn, status);
    _status = status;
    auto look = [this](const char* sprite, bool interactable, const char* label, bool hint) {
        // A sheet that is not loaded yet leaves the button as the template draws it.
        GameApplication* loader = Placed(GameApplication::Instance);
        if (engine::Ref<engine::Sprite> plate = loader ? loader->GetMulSprites(sprite) : nullptr; plate && _btnCopImg)
            _btnCopImg->sprite = plate;
        if (_btnCop) _btnCop->interactable = interactable;
        if (_btnTxt) _btnTxt->text = label;
        if (_countTipsTxt) _countTipsTxt->gameObject().SetActive(hint);
    };
    switch (status) {
        case kInUse:
            look("Sprite.btn_gray", false, "正在使用", false);
            break;
        case kOwned:
            look("Sprite.btn_yellow", true, "使用", false);
            break;
        case kNotOwned: {
            look("Sprite.btn_yellow", true, "免费试用", true);
            const WeaponDataScriptable* table = Table();
            if (!table || !_weaponTrans || !_countTipsTxt) break;
            std::string name = PictureName(_weaponTrans.Get());
            int n = KnifeSel::NumberOf(_weaponTrans->gameObject());
            for (const WeaponData& row : table->weaponDatas) {
                if (row._weaponName != name) continue;
                // Videos still to watch: a row asking for 5 with 2 watched shows 3. The cast keeps
                // the subtraction signed, so a counter above the row's number gives a small
                // negative value and not a huge unsigned one.
                int64_t left = static_cast<int64_t>(row._adCount) - Settings::GetInt(Key("UseKnifeSel", n), 0);
                _countTipsTxt->text = fmt::format(
                    "<color=#955834>试用</color><color=#ff0000>{0}次</color><color=#955834>后解锁</color>", left);
            }
            break;
        }
        default:
            break;
    }
}

// Accepts null as "no tile": the log then gets an empty name, and DealSelected compares the tiles
// with an empty name.
void WeaponManager::SetWeaponTrans(engine::Transform* tile) {
    HOTFIX(SetWeaponTrans, tile);
    _weaponTrans = tile;
    Modules::LogErrorFormat("gameObject.name = {0}", tile ? tile->gameObject().GetName() : std::string());
    DealSelected();
}

void WeaponManager::DealSelected() {
    HOTFIX(DealSelected);
    if (!_knifeParentTrans) return;
    std::string selected = _weaponTrans ? _weaponTrans->gameObject().GetName() : std::string();
    // Tiles are compared by object name, not by pointer, so names must differ within the container
    // or several tiles light up together. Each tile is told its state, which also clears the
    // previous selection.
    for (engine::Transform* tile : _knifeParentTrans->Children())
        if (auto* sel = tile->gameObject().GetComponent<KnifeSel>())
            sel->Selected(tile->gameObject().GetName() == selected);
}

int WeaponManager::StateOfSelected() const {
    HOTFIX(StateOfSelected);
    // Without a tile the skin in use stands in for it, so an owned one reports kInUse.
    int n = _weaponTrans ? KnifeSel::NumberOf(_weaponTrans->gameObject()) : Settings::GetInt("KnifeSel", 0);
    if (!KnifeSel::Owned(n)) return kNotOwned;
    return Settings::GetInt("KnifeSel", 0) == n ? kInUse : kOwned;
}

void WeaponManager::UseKnife() {
    HOTFIX(UseKnife);
    // Greys the button out before anything else, so it cannot be pressed again while a video runs.
    // After a grant this look is already right; after a refusal the callback below restores the
    // real state.
    ControlBtn(kInUse);
    if (!_weaponTrans) return;
    int n = KnifeSel::NumberOf(_weaponTrans->gameObject());
    if (KnifeSel::Owned(n)) {
        // The number is saved before the tiles and knives are refreshed, so the refresh runs with
        // the new choice already in settings.
        Settings::SetInt("KnifeSel", n);
        PlayScreen::PlayAudioOf(&_weaponTrans->gameObject());
        CheckEveryTile(_knifeParentTrans.Get());
        EveryKnifeChangesItsSprite();
        if (auto* target = Placed(PopTip::Instance)) target->ShowPop("使用成功");
        return;
    }
    engine::Ref<WeaponManager> self = this;
    GetJavaManager::GetInstance().RewardAdShow(engine::BuildSettings::Get("ad-weapon-trial"), [self](bool granted) {
        // The answer arrives later, when the shop may be gone, so the reference is tested before
        // use.
        if (!self) return;
        if (granted) {
            self->TrialGranted();
            return;
        }
        // A video that did not pay leaves the skin as it was: the button shows that again.
        self->ControlBtn(self->StateOfSelected());
    });
}

// Books one watched video for the selected skin, then grants and equips it at once, even if more
// videos are needed to keep it. The counter is updated first, and the knives and tiles are
// refreshed last, after the settings they depend on are written.
void WeaponManager::TrialGranted() {
    HOTFIX(TrialGranted);
    if (!_weaponTrans) return;
    int n = KnifeSel::NumberOf(_weaponTrans->gameObject());
    if (DataManager* data = DataManager::Instance.Get()) {
        data->UpdateHbTaskAuto();
        data->AdHis("weapon");
    }
    if (auto* target = Placed(PopTip::Instance)) target->ShowPop("试用成功");
    // Skins are numbered from 0 here but reported from 1, so skin 0 is sent as "1".
    GetJavaManager::GetInstance().MobEvenetObj("free_useweapon_id", std::to_string(n + 1));
    std::string key = Key("UseKnifeSel", n);
    // The first video just creates the counter at 1; the table is consulted from the second one
    // on.
    if (!Settings::HasKey(key)) {
        Settings::SetInt(key, 1);
    } else if (const WeaponDataScriptable* table = Table()) {
        int watched = Settings::GetInt(key, 0);
        std::string name = PictureName(_weaponTrans.Get());
        for (const WeaponData& row : table->weaponDatas) {
            if (row._weaponName != name) continue;
            int64_t needed = row._adCount;
            if (watched == needed) break;
            // With 3 videos needed, a counter at 2 goes to 3 and opens the prize panel. A counter
            // already at 3 stays there, so the panel does not open again for that skin.
            if (watched < needed) {
                ++watched;
                Settings::SetInt(key, watched);
                if (watched == needed) {
                    auto* picture = dynamic_cast<engine::Image*>(KnifeSel::Picture(_weaponTrans->gameObject()));
                    // The prize picture is found by child position and not by name, so the order
                    // of children in the panel's template matters.
                    engine::SceneObject* shown = PlayScreen::Child(PlayScreen::Child(_knifeGetPanelObj.Get(), 1), 0);
                    if (auto* image = shown ? shown->GetComponent<engine::Image>() : nullptr; image && picture) {
                        image->sprite = picture->sprite;
                        image->SetNativeSize();
                    }
                    if (_knifeGetPanelObj) _knifeGetPanelObj->SetActive(true);
                }
            }
        }
    }
    if (_selectedImg) _selectedImg->color = engine::Color{1, 1, 1, 1};
    if (_knifeParentTrans) PlayScreen::PlayAudioOf(&_knifeParentTrans->gameObject());
    // The numbered entry marks the skin as granted and the bare one puts it in use; both are
    // needed, as DealAllWeapon can withdraw the first and reset the second.
    Settings::SetInt(Key("KnifeSel", n), 1);
    Settings::SetInt("KnifeSel", n);
    EveryKnifeChangesItsSprite();
    CheckEveryTile(_knifeParentTrans.Get());
    if (Fruit::GameManager* screen = Placed(PlayRules::Gm())) PlayScreen::PlayAudioOf(screen->audioNewWeapon.Get());
}

void WeaponManager::ClosePanel() {
    HOTFIX(ClosePanel);
    if (auto* target = Placed(PanelManager::Instance)) target->Show(PanelManager::PanelType::KnifeShopPanel, false);
}

// Takes back skins still on trial. A tile whose video counter lies from kTrialMin to kTrialMax
// loses its granted mark but keeps its counter, so the videos already watched still count towards
// the unlock. Skins outside that range are left alone.
void WeaponManager::DealAllWeapon() {
    HOTFIX(DealAllWeapon);
    if (!_knifeParentTrans) return;
    for (engine::Transform* tile : _knifeParentTrans->Children()) {
        int n = KnifeSel::NumberOf(tile->gameObject());
        int watched = Settings::GetInt(Key("UseKnifeSel", n), 0);
        if (watched < kTrialMin || watched > kTrialMax) continue;
        Settings::DeleteKey(Key("KnifeSel", n));
        // Only the skin in use needs a replacement: if skin 4 is withdrawn while "KnifeSel" is 4,
        // the game falls back to skin 0 and every knife is redrawn.
        if (Settings::GetInt("KnifeSel", 0) != n) continue;
        Settings::SetInt("KnifeSel", 0);
        EveryKnifeChangesItsSprite();
    }
}

DEFINE_DESCRIPTION(WeaponManager)
