/*
 * Fills a ranking row for a list view and downloads its avatar. InitInfo shows the record, and
 * when that asks for a picture, Download fetches it, sets it and passes it to the panel. downCor
 * holds the running download, which OnDisable stops and OnEnable starts again from _iconUrl.
 */
#include "game/rewards/HeroItemTest.h"

#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/rewards/WorldHeroMgr.h"
#include "game/ui/PanelManager.h"

void HeroItemTest::InitInfo(UserRank info) {
    PanelManager* panels = Placed(PanelManager::Instance);
    WorldHeroMgr* panel = panels ? panels->_worldHeroMgr.As<WorldHeroMgr>().Get() : nullptr;
    if (!ShowRecord(info, panel)) return;
    // Rows are reused, so an earlier record's download must not finish over the new one.
    if (downCor) engine::StopRoutine(downCor);
    downCor = engine::StartRoutine(this, Download(_iconUrl));
}

void HeroItemTest::SetMgr(WorldHeroMgr* panel) {
    _worldHeroMgr = panel;
}

engine::Routine HeroItemTest::Download(std::string address) {
    auto request = engine::WebRequest::Get(address);
    auto reply = request->SendAndWait();
    co_await reply;
    downCor = 0;
    engine::Sprite* sprite = hero_item::SpriteOf(*request);
    if (!sprite) {
        Modules::Log("HeroItemTest: " + address + ": " + hero_item::FailureOf(*request));
        co_return;
    }
    if (_headImage) _headImage->sprite = sprite;
    if (Panel()) Panel()->AddSprite(address, sprite);
}

void HeroItemTest::OnEnable() {
    if (!_iconUrl.empty()) {
        if (downCor) engine::StopRoutine(downCor);
        downCor = engine::StartRoutine(this, Download(_iconUrl));
    }
}

void HeroItemTest::OnDisable() {
    if (downCor) engine::StopRoutine(downCor);
    downCor = 0;
}

DEFINE_DESCRIPTION(HeroItemTest)
