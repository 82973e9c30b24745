#pragma once
// Holds the records of the recycled-list variant of the activity ranking for its list view.
#include <memory>
#include <vector>

#include "game/core/SingletonOne.h"
#include "game/rewards/WorldHeroMgr.h"
#include "game/webservices/ActRecords.h"

class BagMgr : public SingletonOne<BagMgr> {
    DESCRIBED(BagMgr, SingletonOne<BagMgr>)
public:
    // Shared with the list view, which reads it when it refreshes.
    std::shared_ptr<std::vector<UserRank>> items = std::make_shared<std::vector<UserRank>>();
    engine::Ref<WorldHeroMgr> _worldHeroMgr;

    void setItems(std::vector<UserRank> list, WorldHeroMgr* panel);
};

DESCRIBE_SHARED(BagMgr, _worldHeroMgr, setItems)
