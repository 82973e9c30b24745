/*
 * Runs the rounds of a level from the cup's side. InsFruitCon places a shape and counts up
 * DataManager::round; OnTriggerEnter counts the falling halves and, once the cup is full, calls
 * FruitDesIns, which either starts the next round or posts the finished level and leads on to the
 * level end. If the miss panel is up at that moment, the round end is parked in _roundEndHeld
 * until EndHeldRound resumes it or DesFruitCon drops it. The count to reach is the shared
 * Modules::TotalFruit, which goes back to 0 with a new shape.
 */
#include "game/gameplay/MixerScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/FruitData.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/LevelComp.h"
#include "game/gameplay/PlayRules.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/WorldHeroMgr.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/WebForm.h"

namespace {

const engine::Vec3 kCountedJuiceAt{-1.8f, -1.8f, 0};
const engine::Vec3 kOtherJuiceAt{-1.8f, -1.6f, 0};
constexpr int kThreeKnives = 3;

std::vector<engine::SceneObject*> Shapes(const std::vector<engine::Ref<engine::SceneObject>>& list) {
    std::vector<engine::SceneObject*> out;
    for (const auto& item : list) out.push_back(item.Get());
    return out;
}

// Locks or unlocks the knives while the cup closes a round: the first knife found, and in
// three-knife mode the three listed.
void LockKnives(bool locked) {
    if (auto* first = engine::Scene::Current().FindObjectOfType<KnifeScript>()) first->cantPlay = locked;
    // The list is used only when it holds exactly three knives. The first knife found may be among
    // them; setting the same value twice changes nothing.
    if (Modules::isThreeKnife && KnifeManager::Instance &&
        static_cast<int>(KnifeManager::Instance->knifeList.size()) == kThreeKnives) {
        for (const auto& knife : KnifeManager::Instance->knifeList)
            if (knife) knife->cantPlay = locked;
    }
}

// Shows a piece's juice in the cup and lets it fade there on its own.
void PourJuice(engine::SceneObject& piece, engine::Vec3 at) {
    // Callers check that the piece has a child. The juice has to leave the piece before the piece
    // is destroyed after kPieceLife (0.02 s), or it would vanish with it instead of lasting its
    // own kJuiceLife of 1 s.
    engine::Transform* juice = piece.transform().GetChild(0);
    juice->gameObject().SetActive(true);
    juice->SetPosition(at);
    juice->SetRotationZ(0);
    DestroyAfter(&juice->gameObject(), MixerScript::kJuiceLife);
    juice->SetParent(nullptr, true);
}

// The level slider of the play screen, whose child 2 is its level-end effect.
engine::SceneObject* ScreenSlider() {
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    engine::Slider* slider = screen ? screen->LevelSlider.Get() : nullptr;
    return slider ? &slider->gameObject() : nullptr;
}

// The knife's game-over step has shown the miss panel, and no revive has hidden it yet.
bool MissPanelShown() {
    Fruit::GameManager* screen = PlayRules::Gm().Get();
    engine::SceneObject* panel = screen ? screen->GameOver.Get() : nullptr;
    return Modules::isFailuer && panel && panel->activeInHierarchy();
}

}  // namespace

MixerScript::MixerScript() {
    HOTFIX_CTOR();
}

void MixerScript::OnStart() {
    HOTFIX(OnStart);
    PlayRules::NameLayers();
    gm = PlayRules::Gm();
    if (transform().childCount() > 0)
        for (engine::Transform* slot : transform().GetChild(0)->Children()) slot->gameObject().SetActive(false);
}

void MixerScript::InsFruitCon() {
    HOTFIX(InsFruitCon);
    gm = PlayRules::Gm();
    Fruit::GameManager* screen = Placed(gm.As<Fruit::GameManager>());
    if (!screen) return;
    int level = PlayRules::StoredLevel();
    if (engine::SceneObject* old = screen->activeFruitCont.Get()) engine::Scene::Current().Destroy(old);
    // DesFruitCon sets round to 0, so the first shape after it makes this 1, the numbering that
    // FruitDesIns compares with the row's round.
    DataManager::round += 1;
    DataManager::pointCount = 0;
    DataManager::perRoundBoomCount = 0;
    Modules::evenTheCutCount = 0;
    int r = engine::Random::Range(1, 11);
    std::vector<engine::SceneObject*> rotating = Shapes(screen->FruitStorageRotate);
    std::vector<engine::SceneObject*> tossing = Shapes(screen->FruitStorageToss);
    engine::SceneObject* shape = nullptr;
    // Level 1 uses the tutorial's fixed shape until a "Guide" key is stored; on this path
    // fruitType keeps its earlier value.
    if (level == 1 && !engine::Settings::HasKey("Guide")) {
        if (kTutorialShape < static_cast<int>(rotating.size())) shape = rotating[kTutorialShape];
    } else {
        const FruitData* row = PlayRules::LevelRow(level == 0 ? 1 : level);
        // The probability is cut to whole tens: 35 gives t = 3, so a draw of 1 to 3 takes a shape
        // from FruitStorageRotate and a higher draw takes one from FruitStorageToss. Without a row
        // t is 0, and a draw of 1 or more takes the toss list.
        int t = row ? static_cast<int>(row->rotaryProbability / 10) : 0;
        if (r > t) {
            Modules::fruitType = MyFriutType::Rotate;
            if (!tossing.empty()) shape = tossing[engine::Random::Range(0, static_cast<int>(tossing.size()) - 1)];
        } else {
            Modules::fruitType = MyFriutType::Launch;
            // Up to level 99 the index is drawn anew each time. Above that, a draw other than 0
            // keeps indexOldShape, so the same shape returns; the range check below covers an
            // index that does not fit the list.
            bool keep = level > kReuseShapeLevel && engine::Random::Range(0, 3) != 0;
            if (!keep) indexOldShape = engine::Random::Range(0, static_cast<int>(rotating.size()) - 1);
            if (indexOldShape >= 0 && indexOldShape < static_cast<int>(rotating.size()))
                shape = rotating[indexOldShape];
        }
    }
    if (!shape) {
        Modules::LogError("no target shape for this round");
        return;
    }
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(*shape);
    copy.transform().SetPosition({0, kShapeY, 0});
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    screen->activeFruitCont = &copy;
    copy.transform().SetParent(_circle.Get(), true);
    copy.SetActive(true);
    Modules::TotalFruit = 0;
}

void MixerScript::OnTriggerEnter(engine::Component& other) {
    HOTFIX(OnTriggerEnter, other);
    engine::SceneObject& piece = other.gameObject();
    if (piece.tag == "Cutted") {
        engine::Transform* slots = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
        int slot = FruitCount;
        // Slots are reused past ten halves. With FruitCount 9 the cup is cleared and slot 9 is
        // then shown, so ResetCup has to run before SetActive; with FruitCount 10 slot 0 is shown,
        // with 11 slot 1.
        if (FruitCount > kSlots - 1) {
            slot = FruitCount % kSlots;
        } else if (FruitCount == kSlots - 1) {
            ResetCup();
        }
        engine::SceneObject* shown =
            slots && slot < slots->childCount() ? &slots->GetChild(slot)->gameObject() : nullptr;
        if (shown) shown->SetActive(true);
        if (piece.transform().childCount() > 0) {
            auto* juice = piece.transform().GetChild(0)->gameObject().GetComponent<engine::ParticleSystem>();
            auto* sprite = shown ? shown->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (juice && sprite) sprite->color = juice->startColor;
            PourJuice(piece, kCountedJuiceAt);
            if (auto* anim = gameObject().GetComponent<engine::Animator>()) anim->SetTrigger("FruitHit");
        }
        DestroyAfter(&piece, kPieceLife);
        FruitCount += 1;
        // The red-packet tutorial closes one half early: with TotalFruit 5 the cup is full at 4,
        // otherwise at 5.
        bool full = FruitCount >= Modules::TotalFruit ||
                    (PlayRules::InRedPacketTutorial() && FruitCount >= Modules::TotalFruit - 1);
        if (!full) return;
        // FruitDesIns unlocks the knives again unless it holds the round; then they stay locked
        // while the miss panel is up.
        LockKnives(true);
        if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
        // Zeroed before FruitDesIns, which may place the next shape at once.
        FruitCount = 0;
        FruitDesIns();
    } else if (piece.tag == "CuttedExtra") {
        // These halves pour juice but do not add to FruitCount.
        if (piece.transform().childCount() > 0) PourJuice(piece, kOtherJuiceAt);
        DestroyAfter(&piece, kPieceLife);
    }
}

void MixerScript::ResetCup() {
    HOTFIX(ResetCup);
    if (engine::Transform* parent = transform().parent(); parent && parent->childCount() > 0)
        parent->GetChild(0)->gameObject().SetActive(true);
    if (transform().childCount() > 0)
        for (engine::Transform* slot : transform().GetChild(0)->Children()) slot->gameObject().SetActive(false);
}

void MixerScript::FruitDesIns() {
    HOTFIX(FruitDesIns);
    // The miss panel is deciding a lost run: one level end has one outcome, and the loss came first.
    // A revive ends the round afterwards (EndHeldRound); the end of the run tears it down.
    if (MissPanelShown()) {
        _roundEndHeld = true;
        return;
    }
    _roundEndHeld = false;
    LockKnives(false);
    if (PlayRules::InRedPacketTutorial()) {
        if (_guideFruitObj) engine::Scene::Current().Destroy(_guideFruitObj.Get());
        if (GameApplication* loader = Placed(GameApplication::Instance))
            loader->GetPanel(PosTrans::GameCanvas, "GuidePanel", [](engine::Ref<engine::SceneObject> panel) {
                if (!panel) return;
                GameApplication::Instance->FitToBackground(*panel);
                PanelManager::Instance->_guidePalObj = panel;
                PanelManager::Instance->Show(PanelManager::PanelType::GuidePanel, true);
            });
    }
    engine::Animator* screen = PlayRules::PlayScreenAnimator();
    // When the play screen's Playable is not 1, the knives have been unlocked but neither a new
    // round nor a level end follows.
    if (!screen || screen->GetInteger("Playable") != 1) return;
    int level = PlayRules::StoredLevel();
    const FruitData* row = PlayRules::LevelRow(level);
    // Added before InsFruitCon, which sets TotalFruit to 0.
    Modules::levelFruitCount += Modules::TotalFruit;
    if (auto* target = Placed(PopManager::Instance)) target->DealEachRound();
    // With a row of 3 rounds, the ends of rounds 1 and 2 place another shape, and the end of round
    // 3 falls through to the level end. Without a row the rounds simply go on.
    if (!row || static_cast<int>(row->round) != DataManager::round) {
        InsFruitCon();
        ResetCup();
        return;
    }
    int score = DataManager::Instance ? DataManager::Instance->ItemRandom : 0;
    // Kept aside for the panel's score text, because the running score is set to 0 further down,
    // before the panel is loaded.
    LevelComp::finishedLevelScore = score;
    auto form = PlayRules::LevelForm(level, score);
    Modules::LogErrorFormat("levelNow == {0}", level);
    Modules::LogErrorFormat("user_score == {0}", score);
    std::string postStr = PlayRules::LevelSignText(level, score);
    Modules::LogErrorFormat("postStr == {0}", postStr);
    if (DataManager::Instance) DataManager::Instance->HttpPost(WebType::UpdateLevel, form, postStr);
    if (engine::SceneObject* slider = ScreenSlider(); slider && slider->transform().childCount() > 2) {
        if (auto* effect = slider->transform().GetChild(2)->gameObject().GetComponent<engine::Animator>())
            effect->PlayAt("EffectPlay", 0, 0);
    }
    // Raised after the form and the sign text were built from the old number; LevelComp subtracts
    // 1 to get that number back.
    engine::Settings::SetInt("LevCount", level + 1);
    PopManager* hbBar = Placed(PopManager::Instance);
    float valueLevel = hbBar ? hbBar->Value_level : 0.0f;
    Modules::LogErrorFormat("{0} == 每关更新的进度值== {1}", level, valueLevel);
    engine::Slider* bar = hbBar ? hbBar->_hbSlider.Get() : nullptr;
    bool barFull = bar && bar->value >= 1;
    // No progress is sent while the bar is full and isHaveHb is still false; a missing bar counts
    // as not full.
    if (!(barFull && !Modules::isHaveHb) && DataManager::Instance)
        DataManager::Instance->UpdateHbTaskByPersent(PlayRules::ProgressText(valueLevel));
    // With user_ad_max set the level-complete panel is passed over: NextLevel is called, and
    // isVictory is not set here.
    if (Modules::user_ad_max) {
        if (auto* target = Placed(ButControlMgr::Instance)) target->NextLevel();
        return;
    }
    Modules::isVictory = true;
    bool ranking = WorldHeroMgr::_limitStartTime == 0 && WorldHeroMgr::_statusActivity == 1;
    if (ranking) {
        if (DataManager::Instance) DataManager::Instance->GetAtListScore();
    } else if (DataManager::Instance) {
        DataManager::Instance->SetItemRandm(0);
        // The callback tests its Ref before use, since the cup may be gone by the time the panel
        // has loaded.
        engine::Ref<MixerScript> self(this);
        Fruit::GameManager* screen = Placed(PlayRules::Gm());
        DataManager::Instance->LoadLevelCompPanel(screen ? screen->LevComp : nullptr, [self] {
            if (self) self->ShowLeveComp();
        });
    }
    ResetCup();
}

void MixerScript::ShowLeveComp() {
    HOTFIX(ShowLeveComp);
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    engine::SceneObject* panel = screen ? screen->LevComp.Get() : nullptr;
    if (!panel) return;
    panel->SetActive(true);
    if (panel->transform().childCount() == 0) return;
    engine::Transform* body = panel->transform().GetChild(0);
    body->SetLocalScale({0, 0, 0});
    engine::Tweens::ScaleUniform(body, 1, kPanelTween).SetEase(engine::Ease::Linear);
}

void MixerScript::EndHeldRound() {
    HOTFIX(EndHeldRound);
    // isFailuer must be false here, which also makes MissPanelShown false, so FruitDesIns does not
    // hold the round a second time.
    if (_roundEndHeld && Modules::_isGame && !Modules::isFailuer) FruitDesIns();
}

void MixerScript::DesFruitCon() {
    HOTFIX(DesFruitCon);
    // A held round has left the knives locked, so they are unlocked before the flag that records
    // it is cleared.
    if (_roundEndHeld) LockKnives(false);
    _roundEndHeld = false;
    FruitCount = 0;
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    if (engine::SceneObject* old = screen ? screen->activeFruitCont.Get() : nullptr)
        engine::Scene::Current().Destroy(old);
    Modules::TotalFruit = 0;
    Modules::boomCount = 0;
    DataManager::round = 0;
    if (auto* target = Placed(PopManager::Instance)) target->DealEachRound();
    if (transform().childCount() > 0)
        for (engine::Transform* slot : transform().GetChild(0)->Children()) slot->gameObject().SetActive(false);
}

DEFINE_DESCRIPTION(MixerScript)
