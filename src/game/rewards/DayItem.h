#pragma once
// One day cell of the sign-in panel: the day's number, its amount and its look (open, signed,
// already collected), in one of the two sprite families the template picks.
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

#include <string>

struct Sign_ConfData;
class DaysMgr;

class DayItem : public engine::Component {
    PATCHABLE(DayItem, engine::Component)
public:
    DayItem();
    // Looks of a day as the server sends them.
    static constexpr int kOpen = 0;
    static constexpr int kSigned = 1;
    static constexpr int kCollected = 2;

    engine::Ref<engine::Text> _dayNum;
    engine::Ref<engine::Text> _moneyNumTxt;
    engine::Ref<engine::SceneObject> _sign_gz_mask;
    engine::Ref<engine::SceneObject> _GetTip;
    engine::Ref<engine::Image> _img;
    engine::Ref<DaysMgr> _daysMgr;
    bool isOne = true;  // the sprite family "01", else "02"

    void SetStatus(const Sign_ConfData& row, DaysMgr* panel);
    void DealChange();

private:
    void Look(const std::string& suffix, bool marked);
};

DESCRIBE_SHARED(DayItem, _dayNum, _moneyNumTxt, _sign_gz_mask, _GetTip, _img, _daysMgr, isOne, SetStatus, DealChange,
                Look)
