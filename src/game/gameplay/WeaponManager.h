#pragma once
// The knife shop: the use / free-trial button for the selected tile, its trial-count hint, the
// free trial by rewarded video with the knife-gained panel at the unlock, and the day change that
// takes trial skins back.
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/SingletonOne.h"

class WeaponManager : public SingletonOne<WeaponManager> {
    PATCHABLE(WeaponManager, SingletonOne<WeaponManager>)
public:
    // Button states.
    static constexpr int kInUse = 0;
    static constexpr int kOwned = 1;
    static constexpr int kNotOwned = 2;
    // A trial count under "UseKnifeSel" in this range is taken back at the change of day.
    static constexpr int kTrialMin = 1;
    static constexpr int kTrialMax = 9;

    WeaponManager();

    engine::Ref<engine::Image> _selectedImg;
    engine::Ref<engine::Button> _btnCop;
    engine::Ref<engine::Text> _btnTxt;
    engine::Ref<engine::Image> _btnCopImg;
    engine::Ref<engine::Text> _countTipsTxt;
    std::vector<engine::Ref<engine::Sprite>> _listSprs;
    engine::Ref<engine::Transform> _knifeParentTrans;
    int _status = kInUse;
    engine::Ref<engine::Transform> _weaponTrans;
    engine::Ref<engine::SceneObject> _knifeGetPanelObj;

    void ControlBtn(int status);
    void SetWeaponTrans(engine::Transform* tile);
    void DealSelected();
    void UseKnife();
    void ClosePanel();
    void DealAllWeapon();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A granted free-trial video for the selected skin.
    void TrialGranted();
    // The state the button shows for the selected tile.
    int StateOfSelected() const;
};

DESCRIBE_SHARED(WeaponManager, _selectedImg, _btnCop, _btnTxt, _btnCopImg, _countTipsTxt, _listSprs, _knifeParentTrans,
                _status, _weaponTrans, _knifeGetPanelObj, ControlBtn, SetWeaponTrans, DealSelected, UseKnife,
                ClosePanel, DealAllWeapon, OnCreate, OnEnable, OnDisable, TrialGranted, StateOfSelected)
