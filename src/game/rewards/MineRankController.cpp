#include "game/rewards/MineRankController.h"

#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/ScoreServer.h"

namespace {
constexpr int kMostShownRank = 99999;

engine::Sprite* BuiltIn(const engine::Component& bar, int n) {
    Fruit::GameManager* gm = PlayRules::Gm().Get();
    // When the bar is made, the panel manager may not know the play screen yet: the bar sits on it.
    for (const engine::Transform* t = &bar.transform(); !gm && t; t = t->parent())
        gm = t->gameObject().GetComponent<Fruit::GameManager>();
    // Picture numbers count from 1: n = 1 gives entry 0 of the list. A number outside the list
    // gives null, which the callers take as "keep the present picture".
    if (!gm || n < 1 || n > static_cast<int>(gm->listAvatarChoose.size())) return nullptr;
    return gm->listAvatarChoose[static_cast<size_t>(n - 1)].Get();
}
}  // namespace

void MineRankController::OnCreate() {
    CallReload(true);
}

void MineRankController::CallReload(bool reloadAvatar) {
    reloadIcon = reloadAvatar;
    if (myRank) myRank->text = "???";
    // With no picture to show, the one the bar has stays (a picture of none draws a plain box).
    if (reloadIcon && myAvatar)
        if (engine::Sprite* s = BuiltIn(*this, engine::Settings::GetInt("IndexAvatar", 1))) myAvatar->sprite = s;
}

void MineRankController::CallBack(bool success) {
    if (success) engine::StartRoutine(this, GetMyScore());
}

engine::Routine MineRankController::GetMyScore() {
    auto reply = std::make_shared<std::string>();
    auto read = ScoreServer::Read(Modules::linkGetMyScore, {{"idDevice", Modules::deviceId}}, reply);
    co_await read;
    std::vector<ScoreServer::Line> rows = ScoreServer::Rows(*reply);
    if (rows.empty()) co_return;
    int rank = 0, avatar = 0;
    // Without a readable rank the routine ends here, and the bar keeps its present rank text and
    // picture.
    if (!ScoreServer::Int(rows.front(), 3, rank)) co_return;
    if (myRank) myRank->text = rank > kMostShownRank ? "???" : std::to_string(rank);
    if (!reloadIcon || !ScoreServer::Int(rows.front(), 4, avatar)) co_return;
    // Zero is what PostScore sends for a player with an own picture, so that one is loaded by
    // device id; positive numbers are built-in pictures.
    if (avatar <= 0)
        LoadMyAvatar(ScoreServer::AvatarAddress(Modules::deviceId));
    else if (myAvatar)
        if (engine::Sprite* s = BuiltIn(*this, avatar)) myAvatar->sprite = s;
}

void MineRankController::LoadMyAvatar(const std::string& address) {
    // The picture may arrive after the bar is gone, so the callback checks this reference before
    // it writes.
    engine::Ref<MineRankController> self(this);
    engine::StartRoutine(this, ScoreServer::LoadAvatar(address, [self](engine::Sprite* sprite) {
                             if (self && self->myAvatar) self->myAvatar->sprite = sprite;
                         }));
}

DEFINE_DESCRIPTION(MineRankController)
