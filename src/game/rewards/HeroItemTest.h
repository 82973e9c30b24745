#pragma once
// A row of the recycled-list variant of the activity ranking: a ranking row filled by the list view,
// which keeps its old picture when a download fails and downloads again when shown again.
#include "game/core/IItemBase.h"
#include "game/rewards/HeroItem.h"

class HeroItemTest : public HeroItem, public IItemBase<UserRank> {
    DESCRIBED(HeroItemTest, HeroItem)
public:
    engine::RoutineId downCor = 0;

    void InitInfo(UserRank info) override;
    void SetMgr(WorldHeroMgr* panel);
    engine::Routine Download(std::string address);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

DESCRIBE_SHARED(HeroItemTest, downCor, InitInfo, SetMgr, Download, OnEnable, OnDisable)
