/*
 * Connects gameplay code to the rest of the game through static calls that cache nothing. The
 * panel manager, loader and reward panels are addressed through GameLinks by class and member
 * name, with arguments and results packed into reflect Values. Knives, cup, timer and level table
 * are reached through their C++ types. Knives are handed out as plain engine::Component pointers
 * and cast back to KnifeScript here, so callers need not include that type. Where a knife, cup or
 * timer is absent, setters do nothing and getters give null, zero or an empty list.
 */
#include "game/gameplay/PlayLinks.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Button.h"
#include "game/core/BezierUtils.h"
#include "game/gameplay/FruitData.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/TimerController.h"
#include "game/webservices/DataManager.h"

namespace {

using Value = engine::reflect::Value;
using ValueList = engine::reflect::ValueList;

engine::Component* Comp(const Value& v) {
    return GameLinks::ComponentOf(v);
}

KnifeManager* Knives() {
    return KnifeManager::Instance.Get();
}

// Gives null for a null pointer and for a component of another type, so the knife calls below need
// just this one test.
KnifeScript* AsKnife(engine::Component* knife) {
    return dynamic_cast<KnifeScript*>(knife);
}

// The blender cup: the panel manager's, else the one of the scene.
MixerScript* Cup() {
    // The cast fails both for an empty field and for a component of another type; either way the
    // scene search below decides.
    if (auto* cup = dynamic_cast<MixerScript*>(Comp(GameLinks::Get("PanelManager", "mixerScript")))) return cup;
    return engine::Scene::Current().FindObjectOfType<MixerScript>();
}

// Walks from the play-screen controller to its timer bar and then to the component on it. A gap at
// any step gives null, and the two timer calls then do nothing.
TimerController* Timer() {
    Fruit::GameManager* gm = PlayLinks::Gm();
    engine::SceneObject* bar = gm ? gm->barTimer.Get() : nullptr;
    return bar ? bar->GetComponent<TimerController>() : nullptr;
}

}  // namespace

// ---- panel manager ----

bool PlayLinks::HasPanelManager() {
    return GameLinks::Find("PanelManager") != nullptr;
}

// The field of the panel manager wins. The scene is searched when there is no manager and also
// when its field is empty or holds something else, unlike PlayRules::Gm, which stops at an
// existing manager.
Fruit::GameManager* PlayLinks::Gm() {
    if (auto* gm = dynamic_cast<Fruit::GameManager*>(Comp(GameLinks::Get("PanelManager", "gm")))) return gm;
    return engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
}

engine::SceneObject* PlayLinks::PanelObject(const char* field) {
    return GameLinks::ObjectOf(GameLinks::Get("PanelManager", field));
}

// The object is wrapped as a Ref to the base engine::Object, the form in which these calls pass
// object references through reflection. A null `obj` stores an empty reference.
void PlayLinks::SetPanelObject(const char* field, engine::SceneObject* obj) {
    GameLinks::Set("PanelManager", field, Value(engine::Ref<engine::Object>(obj)));
}

// Takes any engine::Object, so fields that hold a component can be set too, not just those that
// hold a scene object.
void PlayLinks::SetPanelField(const char* field, engine::Object* value) {
    GameLinks::Set("PanelManager", field, Value(engine::Ref<engine::Object>(value)));
}

// With a panel manager present the whole step is left to its own PanelShow, and a null `obj` is
// passed on as it is. Without one the object is simply switched on or off, and null is ignored.
void PlayLinks::PanelShow(engine::SceneObject* obj, bool isShow) {
    const engine::reflect::ClassInfo* cls = engine::reflect::Registry::Find("PanelManager");
    if (cls && GameLinks::Find("PanelManager")) {
        GameLinks::Call("PanelManager", "PanelShow", {Value(engine::Ref<engine::Object>(obj)), Value(isShow)});
        return;
    }
    if (obj) obj->SetActive(isShow);
}

void PlayLinks::ShowPanel(LinkedPanelType type, bool isShow) {
    GameLinks::ShowPanel(type, isShow);
}

void PlayLinks::PanelAudio(bool isShow) {
    GameLinks::Call("PanelManager", "PlayAudio", {Value(isShow)});
}

// ---- start-up loader ----

void PlayLinks::GetPanel(const std::string& name, std::function<void(engine::SceneObject*)> loaded) {
    GameLinks::GetPanel(LinkedPosTrans::GameCanvas, name, std::move(loaded));
}

void PlayLinks::FitToBackground(engine::SceneObject& panel) {
    GameLinks::FitToBackground(panel);
}

engine::Sprite* PlayLinks::GetMulSprites(const std::string& key) {
    Value v = GameLinks::Call("GameApplication", "GetMulSprites", {Value(key)});
    // The kind is tested before the value is read as an object, since a call that found nothing
    // need not return one. An object that is no sprite also gives null.
    return v.GetKind() == Value::Kind::Object ? dynamic_cast<engine::Sprite*>(v.AsObject().Get()) : nullptr;
}

int PlayLinks::GetSpriteCount(const std::string& sheet) {
    Value v = GameLinks::Call("GameApplication", "GetSpriteCount", {Value(sheet)});
    return v.GetKind() == Value::Kind::Int ? static_cast<int>(v.AsInt()) : 0;
}

engine::Camera* PlayLinks::GameCamera() {
    return dynamic_cast<engine::Camera*>(Comp(GameLinks::Get("GameApplication", "mCamera")));
}

void PlayLinks::Toast(const std::string& text) {
    GameLinks::Toast(text);
}

// An empty `act` is allowed: the wait still runs and nothing is called at its end. The callback is
// copied into the timer, so whatever it captures must stay valid for `seconds` seconds.
void PlayLinks::TweenControl(int seconds, std::function<void()> act) {
    if (GameLinks::Find("PopTip")) {
        // Reflection calls take and return value lists, so the plain callback is wrapped in a
        // function that ignores its arguments and returns an empty list.
        engine::reflect::Function then = [act](std::span<const Value>) -> ValueList {
            if (act) act();
            return {};
        };
        GameLinks::Call("PopTip", "TweenControl", {Value(""), Value(0), Value(seconds), Value(then)});
        return;
    }
    // The timer needs an object to run on. This one is made for a single wait and kept across
    // scene loads, so that a scene change in the meantime does not cancel the callback.
    engine::SceneObject& holder = engine::SceneObject::Create("TweenControl");
    holder.DontDestroyOnLoad();
    engine::Ref<engine::SceneObject> keep = &holder;
    // `act` runs before the holder is destroyed. The holder is tested first because it may already
    // be gone by then, for instance through something `act` did.
    engine::Tweens::Delay(&holder, static_cast<float>(seconds), [act, keep] {
        if (act) act();
        if (keep) engine::Scene::Current().Destroy(keep.Get());
    });
}

engine::SceneObject* PlayLinks::StartupObject() {
    engine::Component* app = GameLinks::Find("GameApplication");
    return app ? &app->gameObject() : nullptr;
}

// Any result that is not a Number, as when there is no start-up component, counts as full volume
// 1, so sounds stay audible without stored settings.
float PlayLinks::OtherVolume() {
    Value v = GameLinks::Get("GameApplication", "mOtherVolume");
    return v.GetKind() == Value::Kind::Number ? static_cast<float>(v.AsNumber()) : 1.0f;
}

// ---- knives ----

engine::SceneObject* PlayLinks::KnifeManagerObject() {
    KnifeManager* manager = Knives();
    return manager ? &manager->gameObject() : nullptr;
}

// Looks at direct children only, in child order; a knife nested deeper is not found. Children
// without a KnifeScript are skipped, so an index here need not equal the child index.
std::vector<engine::Component*> PlayLinks::ManagedKnives() {
    std::vector<engine::Component*> out;
    engine::SceneObject* manager = KnifeManagerObject();
    if (!manager) return out;
    for (engine::Transform* child : manager->transform().Children())
        if (auto* knife = child->gameObject().GetComponent<KnifeScript>()) out.push_back(knife);
    return out;
}

// Empty entries are left out, so positions can differ from those in knifeList: five entries of
// which two are empty give a list of three.
std::vector<engine::Component*> PlayLinks::KnifeList() {
    std::vector<engine::Component*> out;
    if (KnifeManager* manager = Knives())
        for (const auto& knife : manager->knifeList)
            if (knife) out.push_back(knife.Get());
    return out;
}

engine::Component* PlayLinks::FirstKnife() {
    return engine::Scene::Current().FindObjectOfType<KnifeScript>();
}

// 0 stands for a knife whose flag is 0 as well as for no knife at all; callers that must tell them
// apart have to test the pointer themselves.
int PlayLinks::Playable(engine::Component* knife) {
    KnifeScript* k = AsKnife(knife);
    return k ? k->Playable : 0;
}

void PlayLinks::SetPlayable(engine::Component* knife, int playable) {
    if (KnifeScript* k = AsKnife(knife)) k->Playable = playable;
}

void PlayLinks::SetCantPlay(engine::Component* knife, bool cantPlay) {
    if (KnifeScript* k = AsKnife(knife)) k->cantPlay = cantPlay;
}

void PlayLinks::KnifeSpriteChange(engine::Component* knife) {
    if (KnifeScript* k = AsKnife(knife)) k->KnifeSpriteChange();
}

// Switches just the renderer, so the object stays active. No cast to KnifeScript is made, so this
// works for any component whose object has a SpriteRenderer.
void PlayLinks::ShowKnifeSprite(engine::Component* knife, bool show) {
    if (!knife) return;
    if (auto* r = knife->gameObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(show);
}

// Changes whether the button reacts, not whether it is visible. Manager, button object and Button
// component are each tested before use.
void PlayLinks::SetThreeKnifeButton(bool interactable) {
    KnifeManager* manager = Knives();
    engine::SceneObject* button = manager ? manager->btnThreeObj.Get() : nullptr;
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->interactable = interactable;
}

void PlayLinks::ControlTwoKnife(bool isShow) {
    if (KnifeManager* manager = Knives()) manager->ControlTwoKnife(isShow);
}

void PlayLinks::DoAddKnife() {
    if (KnifeManager* manager = Knives()) manager->DoAddKnife();
}

void PlayLinks::ShowKinfePanel(bool isShow) {
    if (KnifeManager* manager = Knives()) manager->ShowKinfePanel(isShow);
}

void PlayLinks::AddKnife() {
    if (KnifeManager* manager = Knives()) manager->AddKnife();
}

// ---- level table ----

int PlayLinks::LevelRounds(int level) {
    const FruitData* row = PlayRules::LevelRow(level);
    return row ? static_cast<int>(row->round) : 0;
}

// ---- cup and level timer ----

void PlayLinks::DesFruitCon() {
    if (MixerScript* cup = Cup()) cup->DesFruitCon();
}

void PlayLinks::InsFruitCon() {
    if (MixerScript* cup = Cup()) cup->InsFruitCon();
}

void PlayLinks::TimerCallStart(float percentTime) {
    if (TimerController* timer = Timer()) timer->CallStart(percentTime);
}

void PlayLinks::TimerStopProcess() {
    if (TimerController* timer = Timer()) timer->StopProcess();
}

// ---- reward panels and activity ----

int PlayLinks::LimitStartTime() {
    Value v = GameLinks::Get("WorldHeroMgr", "_limitStartTime");
    // No activity known: not started.
    return v.GetKind() == Value::Kind::Int ? static_cast<int>(v.AsInt()) : -1;
}

// Falls back to 0, whereas LimitStartTime falls back to -1; keep the two defaults apart when
// testing for an unknown activity.
int PlayLinks::StatusActivity() {
    Value v = GameLinks::Get("WorldHeroMgr", "_statusActivity");
    return v.GetKind() == Value::Kind::Int ? static_cast<int>(v.AsInt()) : 0;
}

void PlayLinks::CloseProgressRedPacket() {
    engine::SceneObject* panel = PanelObject("_jinDuHBPalObj");
    // A panel that is itself active but sits under a hidden parent counts as not showing, so
    // OuterClose is not called on it.
    if (!panel || !panel->activeInHierarchy()) return;
    if (engine::Component* c = GameLinks::FindOn(panel, "JinDuHBPanel")) GameLinks::CallOn(c, "OuterClose");
}

void PlayLinks::LeadBoardCallStart(engine::SceneObject* rankManager) {
    if (engine::Component* c = GameLinks::FindOn(rankManager, "LeadBoard")) GameLinks::CallOn(c, "CallStart");
}

// The bar comes from the controller found by Gm. When either is missing, a null object goes into
// FindOn, which therefore has to accept null.
void PlayLinks::MineRankReload(bool reload) {
    Fruit::GameManager* gm = Gm();
    engine::SceneObject* bar = gm ? gm->mineRankBar.Get() : nullptr;
    if (engine::Component* c = GameLinks::FindOn(bar, "MineRankController"))
        GameLinks::CallOn(c, "CallReload", {Value(reload)});
}

// Goes in two steps, from the sign-in panel to its DaysMgr component and then to the field on it.
// Null results when that component is not found.
engine::SceneObject* PlayLinks::SignInHbEndTrans() {
    engine::SceneObject* panel = PanelObject("_signInPalObj");
    engine::Component* days = GameLinks::FindOn(panel, "DaysMgr");
    return days ? GameLinks::ObjectOf(GameLinks::GetOn(days, "_signInHbEndTrans")) : nullptr;
}

std::vector<engine::Vec3> PlayLinks::BezierPoints(int count, const std::vector<engine::Vec3>& points) {
    return BezierUtils::GetBeizerPointList(count, points);
}
