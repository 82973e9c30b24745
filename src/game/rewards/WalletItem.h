#pragma once
// One withdrawal tier button of the wallet: its amount, the count of withdrawals left and the look
// of its state; a press selects the tier and shows its conditions.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/webservices/HbRecords.h"

class MyWallet;

class WalletItem : public engine::Component {
    DESCRIBED(WalletItem, engine::Component)
public:
    // Tier states as the server sends them.
    static constexpr int kWithdrawn = -1;
    static constexpr int kNotYet = 0;
    static constexpr int kOpen = 1;
    static constexpr int kAfterEarlier = 2;

    engine::Ref<engine::SceneObject> _numTipBgObj;
    engine::Ref<engine::Text> _tipTxt;
    engine::Ref<engine::Text> _moneyNumTxt;
    engine::Ref<engine::Image> _btnSpr;
    int _default_hb_id = 0;
    Draw_Task _drawTask;
    engine::Ref<MyWallet> _myWallet;
    std::vector<engine::Ref<engine::Sprite>> _btnSprList;

    void SetStatus(const Draw_Task& task, MyWallet* wallet, int defaultId);
    void SelectedShow(bool selected);
    void ClickTip();

private:
    void DealStatus();
};

DESCRIBE_SHARED(WalletItem, _numTipBgObj, _tipTxt, _moneyNumTxt, _btnSpr, _default_hb_id, _drawTask, _myWallet,
                _btnSprList, SetStatus, SelectedShow, ClickTip)
