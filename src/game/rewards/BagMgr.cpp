/*
 * Refills the shared ranking vector in place, so a view holding the same pointer finds the new
 * records.
 */
#include "game/rewards/BagMgr.h"

#include "game/rewards/WorldHeroMgr.h"

void BagMgr::setItems(std::vector<UserRank> list, WorldHeroMgr* panel) {
    *items = std::move(list);
    _worldHeroMgr = panel;
}

DEFINE_DESCRIPTION(BagMgr)
