/*
 * Runs one knife from waiting, through its throw, to the result. OnUpdate turns the first accepted
 * tap into the start of the game and a later one into a throw, which removes the knife from the
 * manager's list and schedules Inst to put a fresh copy in its place. OnTriggerEnter then sorts
 * hits by tag and sends bombs and misses to HandleOver. When the last life goes, SetGameOver waits
 * and calls gameOv, which brings up the miss panel. The canCheck flag keeps a finished throw from
 * being judged twice.
 */
#include "game/gameplay/KnifeScript.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/CameraShaker.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/EventSystem.h"
#include "engine/window/Input.h"
#include "game/core/EventMgr.h"
#include "game/core/GameApplication.h"
#include "game/core/Modules.h"
#include "game/core/Placed.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/LifeController.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/TrignometricMovement.h"
#include "game/rewards/PopManager.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/webservices/AdController.h"
#include "game/webservices/DataManager.h"

namespace {

constexpr float kShakeMagnitude = 2;
constexpr float kShakeRoughness = 30;
constexpr float kShakeFadeOut = 0.5f;
const engine::Color kCutMarkColor{1, 1, 1, 0.5f};

// The cut mark: the target stops reacting and shows the mark at half alpha.
void MarkHit(engine::Transform* target, engine::Sprite* circle) {
    if (!target) return;
    // Switching the collider off keeps one target from being cut again by the same or another
    // knife.
    if (auto* collider = target->gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (auto* renderer = target->gameObject().GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = circle;
        renderer->color = kCutMarkColor;
    }
}

// Returns the renderer of whichever knife the scene finds first, which need not be the caller's
// own; null when there is no knife or it has no renderer.
engine::SpriteRenderer* FirstKnifeRenderer() {
    if (auto* knife = KnifeScript::FirstInScene()) return knife->gameObject().GetComponent<engine::SpriteRenderer>();
    return nullptr;
}

std::string TimeName() {
    engine::DateTime now = engine::Clock::Now();
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace

KnifeScript::KnifeScript() {
    HOTFIX_CTOR();
}

KnifeScript* KnifeScript::FirstInScene() {
    return engine::Scene::Current().FindObjectOfType<KnifeScript>();
}

// audioThrow must be fetched before KnifeSpriteChange, which takes the throw sound's source from
// it.
void KnifeScript::OnStart() {
    HOTFIX(OnStart);
    gm = PlayRules::Gm();
    if (PanelManager* panels = Placed(PanelManager::Instance)) Vignette = panels->_vignetteObj;
    if (KnifeManager::Instance) audioThrow = KnifeManager::Instance->audioThrow;
    FruitsDes = 0;
    BoomsDes = 0;
    mTrignMovement = gameObject().GetComponent<TrignometricMovement>();
    mRigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    KnifeSpriteChange();
}

// Listening lasts only while the knife is enabled, so a KnifeShow broadcast does not reach a
// hidden knife. Hidden knives are brought back by ControlTwoKnife or ShowOtherKnife.
void KnifeScript::OnEnable() {
    HOTFIX(OnEnable);
    EventMgr::AddListener(GameEvents::KnifeShow, Callback<bool>(this, &KnifeScript::Show));
}

void KnifeScript::OnDisable() {
    HOTFIX(OnDisable);
    EventMgr::RemoveListener(GameEvents::KnifeShow, Callback<bool>(this, &KnifeScript::Show));
}

void KnifeScript::OnUpdate() {
    HOTFIX(OnUpdate);
    // Each waiting knife reads the pointer itself, so in three-knife mode a single tap can launch
    // all of them.
    if (engine::Input::GetPointerDown() && !cantPlay && Modules::_gameIsCanStart) {
        if (Modules::user_ad_max) {
            // The tip tells the player that strength is used up for today and to come back
            // tomorrow.
            if (auto* target = Placed(PopTip::Instance)) target->ShowPop("今日体力不支，请明日再来!");
            return;
        }
        // A tap while a widget is selected belongs to the interface and neither starts the game
        // nor throws.
        if (!engine::EventSystem::currentSelectedGameObject()) {
            // This tap only starts the game. Playable becomes 1, so the same knife needs another
            // tap to fly.
            if (Playable == 0) {
                Playable = 1;
                Modules::Log("Start game");
                if (!mainCamAnim) mainCamAnim = PlayRules::PlayScreenAnimator();
                if (mainCamAnim) mainCamAnim->SetInteger("Playable", 1);
                if (auto* target = Placed(PlayRules::Gm())) target->DealScreenStartAni(true);
                if (DataManager::Instance) DataManager::Instance->ShowStartAni(false);
                // Keeps the cup from being filled once per knife. When three knives see the
                // starting tap, the first finds _isGame false and calls InsFruitCon; it then sets
                // _isGame, and the other two skip the call.
                if (!(Modules::isThreeKnife && Modules::_isGame)) {
                    mMixer = PlayRules::Cup();
                    if (MixerScript* cup = Placed(mMixer.As<MixerScript>())) cup->InsFruitCon();
                }
                Modules::_isGame = true;
            } else if (!clicked && !Modules::isGameOver && !PanelManager::_panelShow) {
                clicked = true;
                if (!throwSource && audioThrow) throwSource = audioThrow->GetComponent<engine::AudioSource>();
                if (throwSource) throwSource->Play();
                // The sway has to stop and the body has to become Dynamic before the push, because
                // a kinematic body, which is what a waiting copy has, does not respond to forces.
                if (mTrignMovement) mTrignMovement->SetEnabled(false);
                if (mRigidbody) {
                    mRigidbody->bodyType = engine::RigidbodyType2D::Dynamic;
                    mRigidbody->AddForce({dirVec.x * kThrowForce, dirVec.y * kThrowForce});
                }
                DestroyAfter(&gameObject(), kLife);
                // Only three-knife throws are counted, since fruitCutCount is then shared between
                // the knives and needs RecordCount to reset it.
                if (Modules::isThreeKnife && KnifeManager::Instance) KnifeManager::Instance->RecordCount();
                if (KnifeManager::Instance) {
                    auto& list = KnifeManager::Instance->knifeList;
                    // From here the manager no longer treats this knife as waiting; Inst adds the
                    // replacement later.
                    list.erase(std::remove(list.begin(), list.end(), engine::Ref<KnifeScript>(this)), list.end());
                }
                // Inst clones this very object, so kReplaceDelay has to run out before kLife
                // destroys it. The method is found by its name, so renaming it means changing this
                // string.
                engine::Timers::Invoke(this, "Inst", kReplaceDelay);
                if (PlayRules::InRedPacketTutorial()) {
                    if (Fruit::GameManager* screen = Placed(PlayRules::Gm()); screen && screen->_tapToPlayObj)
                        screen->_tapToPlayObj->SetActive(false);
                }
            }
        }
    }
    if (clicked) transform().SetLocalRotationZ(transform().localRotationZ() + kSpinPerFrame);
}

// Puts a new waiting knife at posVec by cloning the one in flight. The source is already clicked,
// moving and turned, so each of those has to be undone on the copy. Playable is not touched.
void KnifeScript::Inst() {
    HOTFIX(Inst);
    engine::Transform* parent = KnifeManager::Instance ? &KnifeManager::Instance->transform() : transform().parent();
    engine::SceneObject& copy = engine::Scene::Current().Instantiate(gameObject());
    copy.transform().SetParent(parent, true);
    copy.transform().SetPosition(posVec);
    copy.SetName("Knife" + TimeName());
    Modules::isGo = true;
    auto* knife = copy.GetComponent<KnifeScript>();
    if (!knife) return;
    // The copy starts as a waiting knife: none of the flight state comes along.
    knife->clicked = false;
    knife->canCheck = true;
    knife->canSlash = true;
    knife->cantPlay = false;
    knife->FruitsDes = 0;
    knife->BoomsDes = 0;
    knife->timeCount = 0;
    // Shares the source already found, so the copy does not have to look it up again.
    knife->throwSource = throwSource;
    if (auto* body = copy.GetComponent<engine::Rigidbody2D>()) {
        // The thrown knife's body is Dynamic; without this the copy could drift or fall from its
        // waiting place.
        body->bodyType = engine::RigidbodyType2D::Kinematic;
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    if (auto* sway = copy.GetComponent<TrignometricMovement>()) sway->SetEnabled(true);
    if (KnifeManager::Instance) KnifeManager::Instance->knifeList.emplace_back(knife);
    // Restores the resting angle, because the source has been spinning since it was thrown.
    copy.transform().SetLocalEulerAngles(rotaVec);
}

// Applies the selected knife's sprite and sounds. An index outside Knifes keeps the current
// sprite: with two sprites, index 2 fails the test 2 < 2. The sounds are still searched for that
// index.
void KnifeScript::KnifeSpriteChange() {
    HOTFIX(KnifeSpriteChange);
    int k = engine::Settings::GetInt("KnifeSel");
    if (!mRenderer) mRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (mRenderer && k >= 0 && k < static_cast<int>(Knifes.size())) mRenderer->sprite = Knifes[k];
    CheckRotate(&gameObject());
    if (mAudioSourc) {
        // Stopped first, so a knife without an idle entry stays silent instead of playing the
        // previous sound.
        mAudioSourc->Stop();
        for (const AudioWeapon& idle : listAudioIdle) {
            if (idle.index == k) {
                mAudioSourc->clip = idle.audio;
                mAudioSourc->Play();
                break;
            }
        }
    }
    if (!throwSource && audioThrow) throwSource = audioThrow->GetComponent<engine::AudioSource>();
    if (throwSource) {
        // The default goes in first and is replaced only on a match. Knives share the audioThrow
        // object, so the clip chosen here is heard from all that use it.
        throwSource->clip = audioThrowDefault;
        for (const AudioWeapon& sound : listAudioThrow) {
            if (sound.index == k) {
                throwSource->clip = sound.audio;
                break;
            }
        }
    }
}

void KnifeScript::CheckRotate(engine::SceneObject* knifeObject) {
    HOTFIX(CheckRotate, knifeObject);
    if (knifeObject) knifeObject->transform().SetLocalEulerAngles(rotaVec);
}

void KnifeScript::DealFruit(engine::Transform* target) {
    HOTFIX(DealFruit, target);
    if (!target) return;
    if (auto* sound = target->gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    MarkHit(target, Circle.Get());
}

// Treats the target as a bomb hit: it is marked, and HandleOver(true, 0) shakes the screen without
// taking a life.
void KnifeScript::DealRedBoom(engine::Transform* target) {
    HOTFIX(DealRedBoom, target);
    MarkHit(target, Circle.Get());
    Modules::isBoom = true;
    HandleOver(true, 0);
}

// Judges what the knife touched by the other object's tag. Locked knives and knives whose throw is
// already settled ignore contact.
void KnifeScript::OnTriggerEnter(engine::Component& other) {
    HOTFIX(OnTriggerEnter, other);
    if (cantPlay || !canCheck) return;
    engine::SceneObject& hit = other.gameObject();
    const std::string& tag = hit.tag;
    if (tag == "Fruits") {
        if (auto* sound = hit.GetComponent<engine::AudioSource>()) sound->Play();
        MarkHit(&hit.transform(), Circle.Get());
        // The tween serves as a delay: the cut totals are read when it ends, not at the moment of
        // contact, so fruit counted in between is included.
        engine::Tweens::To(this, timeCount, 1, kCutTween).OnComplete([this] {
            // With three knives the shared fruitCutCount is reported, otherwise this knife's own
            // FruitsDes. A total of 0 reports nothing.
            if (Modules::isThreeKnife) {
                if (PopManager* bar = Placed(PopManager::Instance); bar && Modules::fruitCutCount > 0)
                    bar->DealKnifeFruit(Modules::fruitCutCount, GetName());
            } else if (FruitsDes > 0) {
                if (auto* target = Placed(PopManager::Instance)) target->DealKnifeFruit(FruitsDes, GetName());
            }
        });
    } else if (tag == "BoomGold") {
        MarkHit(&hit.transform(), Circle.Get());
        Modules::isBoom = true;
    } else if (tag == "Boom" || tag == "GuideBoom") {
        MarkHit(&hit.transform(), Circle.Get());
        Modules::isBoom = true;
        // A GuideBoom is marked like a Boom but skips HandleOver, so the throw stays open and
        // nothing shakes.
        if (tag == "Boom") HandleOver(true, 0);
        if (Modules::fruitType == MyFriutType::Rotate || Modules::fruitType == MyFriutType::Launch)
            Modules::fruitType = MyFriutType::None;
    } else if (tag == "MainCamera") {
        // Decides whether the throw achieved anything. A bomb hit counts as well as a fruit, so a
        // knife with BoomsDes 1 and no fruit is not a miss.
        bool scored =
            Modules::isThreeKnife ? (Modules::fruitCutCount > 0 || BoomsDes > 0) : (FruitsDes > 0 || BoomsDes > 0);
        if (scored) {
            Modules::CheckPlayWow(false);
            return;
        }
        if (Modules::isThreeKnife && KnifeManager::Instance) {
            int& misses = KnifeManager::Instance->failedKinfeCount;
            misses += 1;
            // Three-knife misses are pooled in the manager. Those below kMissesPerLife cost
            // nothing; the one that reaches it sets the pool back to 0 and goes on to take a life.
            if (misses < kMissesPerLife) return;
            misses = 0;
        }
        Modules::isBoom = false;
        if (auto* target = Placed(PopManager::Instance)) target->DealEachRound();
        HandleOver(false, 1);
    }
}

// Settles a throw after a bomb or a miss. Clearing canCheck first means later contacts of this
// knife are ignored, so one throw can cost at most one life.
void KnifeScript::HandleOver(bool boom, int numLife) {
    HOTFIX(HandleOver, boom, numLife);
    canCheck = false;
    if (auto* shaker = engine::CameraShaker::Main())
        shaker->ShakeOnce(kShakeMagnitude, kShakeRoughness, 0, kShakeFadeOut);
    engine::HostBridge::Call("Vibrate");
    if (boom) return;  // a bomb shakes the screen but costs no life
    // Read again because the panel manager may hold a different vignette than it did at OnStart.
    if (PanelManager* panels = Placed(PanelManager::Instance)) Vignette = panels->_vignetteObj;
    if (Vignette) Vignette->SetActive(true);
    Modules::CheckPlayWow(true);
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    if (!screen) return;
    LifeController* control = screen->lifeControl->GetComponent<LifeController>();
    if (!control) throw engine::NullRef("the play screen's lives have no LifeController");
    // The life is taken before the check, so losing the last one ends the game on this miss.
    control->ReductLife(numLife);
    if (control->CheckGameOver()) SetGameOver();
}

// Delays the outcome by kGameOverDelay so that gameOv can still see a victory reached meanwhile.
// In one-knife mode the first knife's renderer is hidden for that time.
void KnifeScript::SetGameOver() {
    HOTFIX(SetGameOver);
    cantPlay = false;
    engine::Timers::Invoke(this, "gameOv", kGameOverDelay);
    if (!Modules::isThreeKnife) {
        if (auto* r = FirstKnifeRenderer()) r->SetEnabled(false);
    }
}

// Picks the ending once the delay is over. With user_ad_max set the run closes through NoThanks
// without the miss panel, and a victory cancels the failure and shows the knife hidden by
// SetGameOver again.
void KnifeScript::gameOv() {
    HOTFIX(gameOv);
    if (Modules::user_ad_max) {
        if (auto* target = Placed(ButControlMgr::Instance)) target->NoThanks();
        return;
    }
    if (Modules::isVictory) {
        if (!Modules::isThreeKnife) {
            if (auto* r = FirstKnifeRenderer()) r->SetEnabled(true);
        }
        return;
    }
    Modules::isFailuer = true;
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    GameApplication* loader = Placed(GameApplication::Instance);
    if (!screen) return;
    // A panel loaded earlier is shown directly. With no loader the same call still runs, which
    // clears cantPlay even if there is no panel to show.
    if (screen->GameOver || !loader) {
        ShowKnifeMissPanel();
        return;
    }
    engine::Ref<KnifeScript> self(this);
    loader->GetPanel(PosTrans::GameCanvas, "KnifeMissed", [self](engine::Ref<engine::SceneObject> panel) {
        if (!panel || !self) return;
        GameApplication::Instance->FitToBackground(*panel);
        PanelManager::Instance->_knifeMissedObj = panel;
        engine::Ref<Fruit::GameManager> g = PlayRules::Gm();
        // GameOver is what ShowKnifeMissPanel reads and what the test above checks, so it must be
        // set before the panel is shown; later failures then reuse it.
        g->GameOver = panel;
        g->boxFailed = panel;
        Modules::boxFailed = panel;
        self->ShowKnifeMissPanel();
    });
}

void KnifeScript::ShowKnifeMissPanel() {
    HOTFIX(ShowKnifeMissPanel);
    Fruit::GameManager* screen = Placed(PlayRules::Gm());
    engine::SceneObject* panel = screen ? screen->GameOver.Get() : nullptr;
    if (panel) {
        // The second child is offered only while the count is below the limit: at 2 of 3 it shows,
        // at 3 of 3 it is hidden. It is set before the panel appears.
        if (panel->transform().childCount() > 1)
            panel->transform().GetChild(1)->gameObject().SetActive(Modules::countTimeAdAllow <
                                                                   Modules::timeWatchAdAllow);
        panel->SetActive(true);
    }
    cantPlay = false;
}

void KnifeScript::CallRewardVideo() {
    HOTFIX(CallRewardVideo);
    if (auto* ad = engine::Scene::Current().FindObjectOfType<AdController>()) ad->showRewardVideo();
}

// Answers the KnifeShow broadcast. The middle knife, at x = 0, ignores it; a side knife is shown
// ready to throw, or hidden and locked.
void KnifeScript::Show(bool isShow) {
    HOTFIX(Show, isShow);
    if (transform().position().x == 0) return;
    gameObject().SetActive(isShow);
    cantPlay = !isShow;
    Playable = isShow ? 1 : 0;
}

// Adds a listener without a lock by building a new list and swapping it in. If another thread
// swapped first, old is reloaded and the copy is rebuilt: two adds starting from [a] end with
// three entries, none lost. Keep the returned id, as remove_cutFruit needs it.
int KnifeScript::add_cutFruit(CutFruit listener) {
    HOTFIX(add_cutFruit, listener);
    int id = nextListener_.fetch_add(1);
    auto old = cutFruit_.load();
    while (true) {
        auto next = std::make_shared<Listeners>(*old);
        next->push_back({id, listener});
        if (cutFruit_.compare_exchange_weak(old, std::shared_ptr<const Listeners>(std::move(next)))) return id;
    }
}

// Uses the same copy-and-swap as add_cutFruit. An unknown id just stores an equal list.
void KnifeScript::remove_cutFruit(int id) {
    HOTFIX(remove_cutFruit, id);
    auto old = cutFruit_.load();
    while (true) {
        auto next = std::make_shared<Listeners>(*old);
        next->erase(std::remove_if(next->begin(), next->end(), [id](const Listener& l) { return l.id == id; }),
                    next->end());
        if (cutFruit_.compare_exchange_weak(old, std::shared_ptr<const Listeners>(std::move(next)))) return;
    }
}

void KnifeScript::RaiseCutFruit(engine::Transform* target) {
    HOTFIX(RaiseCutFruit, target);
    // Calls go through the list as it was at this moment. A listener added or removed during the
    // loop makes a difference from the next raise, so one just removed may still be called once.
    auto listeners = cutFruit_.load();
    for (const Listener& l : *listeners) l.call(target);
}

DEFINE_DESCRIPTION(KnifeScript)
