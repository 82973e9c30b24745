/*
 * Runs the reward panels' motions as tweens that are started and left to finish on their own, so
 * the calls return at once. A missing object makes the motions do nothing, so callers can pass
 * what they looked up unchecked. FlyShut leaves the body at scale 0, and PopIn is the counterpart
 * that brings it back to 1.
 */
#include "game/rewards/RewardMotion.h"

#include "engine/time/Tweens.h"
#include "game/core/Placed.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayRules.h"

namespace reward_motion {
namespace {
constexpr int kWithdrawButtonChild = 4;  // of the play screen's withdrawal object
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
}  // namespace

engine::SceneObject* WithdrawButton() {
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    engine::SceneObject* tx = screen ? screen->_txBgObj.Get() : nullptr;
    if (!tx) return nullptr;
    const auto& children = tx->transform().Children();
    // The index is 4, so at least five children are needed: with four, 4 <= 4 holds and no button
    // is returned.
    if (static_cast<int>(children.size()) <= kWithdrawButtonChild) return nullptr;
    return &children[kWithdrawButtonChild]->gameObject();
}

void FlyShut(engine::SceneObject* body, engine::SceneObject* target, float seconds) {
    if (!body) return;
    engine::Transform* root = &body->transform();
    engine::Tweens::Scale(root, {0, 0, 0}, seconds).SetEase(engine::Ease::Linear);
    engine::Vec3 to = target ? target->transform().position() : engine::Vec3(0, 0, 0);
    engine::Ref<engine::SceneObject> kept(body);
    // The move carries the completion step because the body may jump back to the origin once the
    // flight is over.
    engine::Tweens::Move(root, to, seconds).OnComplete([kept] {
        if (kept) kept->transform().SetPosition({0, 0, 0});
    });
}

void Pulse(engine::SceneObject* target) {
    if (!target) return;
    engine::Transform* t = &target->transform();
    engine::Tweens::ScaleUniform(t, kPulseScale, kPulseSeconds).SetEase(engine::Ease::Linear).OnComplete([t] {
        engine::Tweens::ScaleUniform(t, 1, kPulseSeconds).SetEase(engine::Ease::Linear);
    });
}

void PopIn(engine::SceneObject* body, float seconds) {
    if (!body) return;
    // Set before the tween starts, so that the body grows from nothing whatever scale it had.
    body->transform().SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleUniform(&body->transform(), 1, seconds).SetEase(engine::Ease::Linear);
}

bool IsBindFail(const std::string& result) {
    static const std::string kFail = "Fail";
    // The length check comes first because a shorter text would make the start position wrap
    // around.
    return result.size() >= kFail.size() && result.compare(result.size() - kFail.size(), kFail.size(), kFail) == 0;
}

}  // namespace reward_motion
