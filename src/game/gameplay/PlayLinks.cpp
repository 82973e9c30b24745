#include "game/gameplay/PlayLinks.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Button.h"
#include "game/gameplay/GameManager.h"
#include "game/webservices/DataManager.h"

namespace {

using Value = engine::reflect::Value;
using ValueList = engine::reflect::ValueList;

engine::Component* Comp(const Value& v) {
    return GameLinks::ComponentOf(v);
}

std::vector<engine::Component*> Components(const Value& v) {
    std::vector<engine::Component*> out;
    if (v.GetKind() != Value::Kind::List) return out;
    for (const Value& e : v.AsList())
        if (engine::Component* c = Comp(e)) out.push_back(c);
    return out;
}

engine::Component* KnifeManager() {
    return GameLinks::Find("KnifeManager");
}

}  // namespace

// ---- panel manager ----

bool PlayLinks::HasPanelManager() {
    return GameLinks::Find("PanelManager") != nullptr;
}

Fruit::GameManager* PlayLinks::Gm() {
    if (auto* gm = dynamic_cast<Fruit::GameManager*>(Comp(GameLinks::Get("PanelManager", "gm")))) return gm;
    return engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
}

engine::SceneObject* PlayLinks::PanelObject(const char* field) {
    return GameLinks::ObjectOf(GameLinks::Get("PanelManager", field));
}

void PlayLinks::SetPanelObject(const char* field, engine::SceneObject* obj) {
    GameLinks::Set("PanelManager", field, Value(engine::Ref<engine::Object>(obj)));
}

void PlayLinks::SetPanelField(const char* field, engine::Object* value) {
    GameLinks::Set("PanelManager", field, Value(engine::Ref<engine::Object>(value)));
}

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

void PlayLinks::TweenControl(int seconds, std::function<void()> act) {
    if (GameLinks::Find("PopTip")) {
        engine::reflect::Function then = [act](std::span<const Value>) -> ValueList {
            if (act) act();
            return {};
        };
        GameLinks::Call("PopTip", "TweenControl", {Value(""), Value(0), Value(seconds), Value(then)});
        return;
    }
    engine::SceneObject& holder = engine::SceneObject::Create("TweenControl");
    holder.DontDestroyOnLoad();
    engine::Ref<engine::SceneObject> keep = &holder;
    engine::Tweens::Delay(&holder, static_cast<float>(seconds), [act, keep] {
        if (act) act();
        if (keep) engine::Scene::Current().Destroy(keep.Get());
    });
}

engine::SceneObject* PlayLinks::StartupObject() {
    engine::Component* app = GameLinks::Find("GameApplication");
    return app ? &app->gameObject() : nullptr;
}

float PlayLinks::OtherVolume() {
    Value v = GameLinks::Get("GameApplication", "mOtherVolume");
    return v.GetKind() == Value::Kind::Number ? static_cast<float>(v.AsNumber()) : 1.0f;
}

// ---- knives ----

engine::SceneObject* PlayLinks::KnifeManagerObject() {
    engine::Component* manager = KnifeManager();
    return manager ? &manager->gameObject() : nullptr;
}

std::vector<engine::Component*> PlayLinks::ManagedKnives() {
    std::vector<engine::Component*> out;
    engine::SceneObject* manager = KnifeManagerObject();
    if (!manager) return out;
    for (engine::Transform* child : manager->transform().Children())
        if (engine::Component* knife = GameLinks::FindOn(&child->gameObject(), "KnifeScript")) out.push_back(knife);
    return out;
}

std::vector<engine::Component*> PlayLinks::KnifeList() {
    engine::Component* manager = KnifeManager();
    return manager ? Components(GameLinks::GetOn(manager, "knifeList")) : std::vector<engine::Component*>{};
}

engine::Component* PlayLinks::FirstKnife() {
    return GameLinks::Find("KnifeScript");
}

int PlayLinks::Playable(engine::Component* knife) {
    Value v = knife ? GameLinks::GetOn(knife, "Playable") : Value();
    return v.GetKind() == Value::Kind::Int ? static_cast<int>(v.AsInt()) : 0;
}

void PlayLinks::SetPlayable(engine::Component* knife, int playable) {
    if (knife) GameLinks::SetOn(knife, "Playable", Value(playable));
}

void PlayLinks::SetCantPlay(engine::Component* knife, bool cantPlay) {
    if (knife) GameLinks::SetOn(knife, "cantPlay", Value(cantPlay));
}

void PlayLinks::KnifeSpriteChange(engine::Component* knife) {
    if (knife) GameLinks::CallOn(knife, "KnifeSpriteChange");
}

void PlayLinks::ShowKnifeSprite(engine::Component* knife, bool show) {
    if (!knife) return;
    if (auto* r = knife->gameObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(show);
}

void PlayLinks::SetThreeKnifeButton(bool interactable) {
    engine::Component* manager = KnifeManager();
    engine::SceneObject* button = manager ? GameLinks::ObjectOf(GameLinks::GetOn(manager, "btnThreeObj")) : nullptr;
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->interactable = interactable;
}

void PlayLinks::ControlTwoKnife(bool isShow) {
    GameLinks::Call("KnifeManager", "ControlTwoKnife", {Value(isShow)});
}

void PlayLinks::DoAddKnife() {
    GameLinks::Call("KnifeManager", "DoAddKnife");
}

void PlayLinks::ShowKinfePanel(bool isShow) {
    GameLinks::Call("KnifeManager", "ShowKinfePanel", {Value(isShow)});
}

void PlayLinks::AddKnife() {
    GameLinks::Call("KnifeManager", "AddKnife");
}

// ---- level table ----

int PlayLinks::LevelRounds(int level) {
    DataManager* data = DataManager::Instance.Get();
    if (!data) return 0;
    Value table = GameLinks::GetOn(data, "fruitData");
    engine::Object* asset = table.GetKind() == Value::Kind::Object ? table.AsObject().Get() : nullptr;
    Value rows = asset ? GameLinks::GetOn(asset, "fruitDatas") : Value();
    if (rows.GetKind() != Value::Kind::List) return 0;
    int row = data->DealWithDataLeve(level) - 1;
    const ValueList& list = rows.AsList();
    if (row < 0 || row >= static_cast<int>(list.size()) || list[row].GetKind() != Value::Kind::Boxed) return 0;
    const engine::reflect::Boxed& record = list[static_cast<size_t>(row)].AsBoxed();
    const engine::reflect::FieldInfo* field = record.cls ? record.cls->FindField("round") : nullptr;
    Value rounds = field && field->get ? field->get(record.ptr.get()) : Value();
    return rounds.GetKind() == Value::Kind::Int ? static_cast<int>(rounds.AsInt()) : 0;
}

// ---- cup and level timer ----

void PlayLinks::DesFruitCon() {
    GameLinks::Call("MixerScript", "DesFruitCon");
}

void PlayLinks::InsFruitCon() {
    GameLinks::Call("MixerScript", "InsFruitCon");
}

void PlayLinks::TimerCallStart(float percentTime) {
    Fruit::GameManager* gm = Gm();
    engine::SceneObject* bar = gm ? gm->barTimer.Get() : nullptr;
    if (engine::Component* timer = GameLinks::FindOn(bar, "TimerController"))
        GameLinks::CallOn(timer, "CallStart", {Value(static_cast<double>(percentTime))});
}

void PlayLinks::TimerStopProcess() {
    Fruit::GameManager* gm = Gm();
    engine::SceneObject* bar = gm ? gm->barTimer.Get() : nullptr;
    if (engine::Component* timer = GameLinks::FindOn(bar, "TimerController")) GameLinks::CallOn(timer, "StopProcess");
}

// ---- gameplay checks ----

void PlayLinks::ModulesCall(const char* method) {
    GameLinks::Call("Modules", method);
}

bool PlayLinks::CheckChristmas() {
    Value v = GameLinks::Call("Modules", "CheckChristmas");
    return v.GetKind() == Value::Kind::Bool && v.AsBool();
}

// ---- reward panels and activity ----

int PlayLinks::LimitStartTime() {
    Value v = GameLinks::Get("WorldHeroMgr", "_limitStartTime");
    // No activity known: not started.
    return v.GetKind() == Value::Kind::Int ? static_cast<int>(v.AsInt()) : -1;
}

int PlayLinks::StatusActivity() {
    Value v = GameLinks::Get("WorldHeroMgr", "_statusActivity");
    return v.GetKind() == Value::Kind::Int ? static_cast<int>(v.AsInt()) : 0;
}

void PlayLinks::CloseProgressRedPacket() {
    engine::SceneObject* panel = PanelObject("_jinDuHBPalObj");
    if (!panel || !panel->activeInHierarchy()) return;
    if (engine::Component* c = GameLinks::FindOn(panel, "JinDuHBPanel")) GameLinks::CallOn(c, "OuterClose");
}

void PlayLinks::LeadBoardCallStart(engine::SceneObject* rankManager) {
    if (engine::Component* c = GameLinks::FindOn(rankManager, "LeadBoard")) GameLinks::CallOn(c, "CallStart");
}

void PlayLinks::MineRankReload(bool reload) {
    Fruit::GameManager* gm = Gm();
    engine::SceneObject* bar = gm ? gm->mineRankBar.Get() : nullptr;
    if (engine::Component* c = GameLinks::FindOn(bar, "MineRankController"))
        GameLinks::CallOn(c, "CallReload", {Value(reload)});
}

engine::SceneObject* PlayLinks::SignInHbEndTrans() {
    engine::SceneObject* panel = PanelObject("_signInPalObj");
    engine::Component* days = GameLinks::FindOn(panel, "DaysMgr");
    return days ? GameLinks::ObjectOf(GameLinks::GetOn(days, "_signInHbEndTrans")) : nullptr;
}

std::vector<engine::Vec3> PlayLinks::BezierPoints(int count, const std::vector<engine::Vec3>& points) {
    Value v = GameLinks::Call("BezierUtils", "GetBeizerPointList", {Value(count), engine::reflect::ToValue(points)});
    std::vector<engine::Vec3> out;
    if (v.GetKind() == Value::Kind::List) out = engine::reflect::FromValue<std::vector<engine::Vec3>>(v);
    return out;
}
