#pragma once
// One row of the activity ranking: medal or rank number, avatar, name, points and cash reward.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/webservices/ActRecords.h"

class WorldHeroMgr;

namespace hero_item {
// The whole downloaded picture as a sprite pivoted at its lower-left corner; none on failure.
engine::Sprite* SpriteOf(const engine::WebRequest& request);
// Why a download gave no picture, for the log.
std::string FailureOf(const engine::WebRequest& request);
}  // namespace hero_item

class HeroItem : public engine::Component {
    PATCHABLE(HeroItem, engine::Component)
public:
    HeroItem();
    std::vector<engine::Ref<engine::Sprite>> _rankIconList;
    engine::Ref<engine::Image> _rankIconImg;
    engine::Ref<engine::Text> _rankTxt;
    engine::Ref<engine::Text> _nickNameTxt;
    engine::Ref<engine::Text> _integralTxt;
    engine::Ref<engine::Text> _rewardMoneyTxt;
    engine::Ref<engine::Image> _headImage;
    std::string _iconUrl;
    // The owning panel (a WorldHeroMgr; held as a component, the panel's header includes this one).
    engine::Ref<engine::Component> _worldHeroMgr;
    int _userRank = 0;
    engine::RoutineId _headIconCor = 0;

    void SetData(const UserRank& record, WorldHeroMgr* panel);
    engine::Routine DownloadImage(std::string address);

protected:
    void OnDisable() override;
    WorldHeroMgr* Panel() const;
    // Medal or rank, texts and the default avatar; true when the record's avatar must be downloaded
    // (its address is then in _iconUrl).
    bool ShowRecord(const UserRank& record, WorldHeroMgr* panel);
};

DESCRIBE_SHARED(HeroItem, _rankIconList, _rankIconImg, _rankTxt, _nickNameTxt, _integralTxt, _rewardMoneyTxt,
                _headImage, _iconUrl, _worldHeroMgr, _userRank, _headIconCor, SetData, DownloadImage, OnDisable, Panel,
                ShowRecord)
