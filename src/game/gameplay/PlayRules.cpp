/*
 * Answers shared questions about levels and play-screen objects, and builds the values that go
 * into level and progress requests. Object lookups ask the singleton managers first and search the
 * current scene when there is no panel manager. A level becomes a table row in two steps,
 * RowNumber and then the table's Row. No state is kept here, so answers follow the stored settings
 * and the live objects at the time of the call.
 */
#include "game/gameplay/PlayRules.h"

#include <fmt/format.h>

#include <cfenv>
#include <cmath>

#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/Data.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/TimerController.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/WebForm.h"

namespace {
// The gameplay templates name these engine components and nothing in the code does: naming their
// descriptions here links them into every program that has the game.
[[maybe_unused]] const engine::reflect::ClassInfo* const kTemplateComponents[] = {
    &engine::reflect::InfoOf<engine::BoxCollider2D>(), &engine::reflect::InfoOf<engine::CircleCollider2D>(),
    &engine::reflect::InfoOf<engine::EdgeCollider2D>(), &engine::reflect::InfoOf<engine::ParticleSystem>(),
    &engine::reflect::InfoOf<engine::Canvas>()};
}  // namespace

// A layer that already has a name keeps it. The piece-to-piece rule is set regardless, and
// repeating the call changes nothing further.
void PlayRules::NameLayers() {
    if (engine::LayerMask::LayerToName(kFruitLayer).empty()) engine::LayerMask::SetLayerName(kFruitLayer, "Fruit");
    if (engine::LayerMask::LayerToName(kPieceLayer).empty()) engine::LayerMask::SetLayerName(kPieceLayer, "Piece");
    engine::Physics2D::IgnoreLayerCollision(kPieceLayer, kPieceLayer, true);
}

bool PlayRules::InRedPacketTutorial() {
    return !engine::Settings::HasKey("Guide") && engine::Settings::GetInt("LevCount") == 1 && Modules::isHbVersion;
}

int PlayRules::StoredLevel() {
    return engine::Settings::GetInt("LevCount");
}

const Data* PlayRules::LevelTable() {
    return Data::OfGame();
}

// With a DataManager its own count decides; the static rule of Data serves when none exists. Use
// this rather than the raw level as a row index.
int PlayRules::RowNumber(int level) {
    if (DataManager::Instance) return DataManager::Instance->DealWithDataLeve(level);
    return Data::RowOfLevel(level);
}

const FruitData* PlayRules::LevelRow(int level) {
    const Data* table = LevelTable();
    return table ? table->Row(RowNumber(level)) : nullptr;
}

// An existing panel manager has the last word: if its `gm` is empty the result is empty, and the
// scene is not searched. Cup follows the same rule.
engine::Ref<Fruit::GameManager> PlayRules::Gm() {
    if (PanelManager::Instance) return PanelManager::Instance->gm.As<Fruit::GameManager>();
    return engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
}

engine::Ref<MixerScript> PlayRules::Cup() {
    if (PanelManager::Instance) return PanelManager::Instance->mixerScript.As<MixerScript>();
    return engine::Scene::Current().FindObjectOfType<MixerScript>();
}

engine::Ref<TimerController> PlayRules::Timer() {
    Fruit::GameManager* screen = Placed(Gm());
    if (!screen || !Placed(screen->barTimer)) return nullptr;
    return screen->barTimer->GetComponent<TimerController>();
}

engine::Animator* PlayRules::PlayScreenAnimator() {
    engine::Ref<Fruit::GameManager> gm = Gm();
    // The animator must sit on the controller's own object.
    return gm ? gm->gameObject().GetComponent<engine::Animator>() : nullptr;
}

engine::SceneObject* PlayRules::KnifeManagerObject() {
    return KnifeManager::Instance ? &KnifeManager::Instance->gameObject() : nullptr;
}

void DestroyAfter(engine::SceneObject* object, float seconds) {
    if (!object) return;
    // The callback holds a Ref instead of the raw pointer, so it can test whether the object still
    // exists when the time is up.
    engine::Ref<engine::SceneObject> ref(object);
    engine::Tweens::Delay(object, seconds, [ref] {
        if (ref) engine::Scene::Current().Destroy(ref.Get());
    });
}

std::shared_ptr<WebForm> PlayRules::LevelForm(int level, int score) {
    auto form = WebForm::Make();
    form->AddField("user_level", std::to_string(level));
    form->AddField("user_score", std::to_string(score));
    return form;
}

std::string PlayRules::LevelSignText(int level, int score) {
    return std::to_string(level) + std::to_string(score);
}

std::string PlayRules::ProgressText(float valueLevel) {
    // std::nearbyint follows the thread's current rounding mode, so ties-to-even is set for this
    // one step and the caller's mode is put back afterwards.
    int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double rounded = std::nearbyint(static_cast<double>(valueLevel) * 100000.0) / 100000.0;
    std::fesetround(mode);
    // Seven significant digits hide the noise of binary fractions, and trailing zeros are dropped.
    // For 0.123456 the steps give 12345.6, 12346, 0.12346 and the text "12.346"; for 1 the text is
    // "100".
    return fmt::format("{:.7g}", rounded * 100.0);
}
