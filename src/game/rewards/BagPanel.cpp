/*
 * Sets up the recycled list once, binds it to the records shared by BagMgr, and checks on every
 * update which rows to show or hide.
 */
#include "game/rewards/BagPanel.h"

#include "game/rewards/BagMgr.h"

void BagPanel::OnCreate() {
    sv.InitItemResName("HeroItemTest");
    sv.InitItemSizeAndCol(kRowWidth, kRowHeight, 1);
    if (content) content->SetLocalPosition({0, 0, 0});
    sv.InitContentAndSVH(content.Get(), kViewportHeight);
    if (BagMgr::Instance) sv.InitInfos(BagMgr::Instance->items);
}

void BagPanel::OnEnable() {
    // Bound again at each enabling, so records set while the panel was hidden are picked up.
    if (BagMgr::Instance) sv.InitInfos(BagMgr::Instance->items);
}

void BagPanel::OnUpdate() {
    sv.CheckShowOrHide();
}

DEFINE_DESCRIPTION(BagPanel)
