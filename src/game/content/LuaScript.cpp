#include "game/content/LuaScript.h"

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/ScriptSignature.h"
#include "engine/storage/BuildSettings.h"
#include "engine/time/Time.h"
#include "game/content/LuaFiles.h"
#include "game/content/ViewScriptEnv.h"
#include "game/core/Modules.h"

namespace {

// The panel view component, found by its described name as templates find it.
constexpr const char* kViewClass = "UIView";

engine::reflect::Value ReadField(engine::Component* c, std::string_view name) {
    const engine::reflect::ClassInfo* cls = c ? c->GetClass() : nullptr;
    const engine::reflect::ClassInfo* owner = nullptr;
    const engine::reflect::FieldInfo* field = cls ? cls->FindField(name, &owner) : nullptr;
    if (!field) return {};
    return field->get(cls->Upcast(cls->fromObject(c), owner));
}

}  // namespace

LuaScript::LuaScript() : PUBLIC_KEY(engine::BuildSettings::Get("script-public-key")) {}

void LuaScript::OnCreate() {
    LoadLua();
}

std::string LuaScript::ViewPath() const {
    engine::reflect::Value path = ReadField(uiView.Get(), "path");
    return path.GetKind() == engine::reflect::Value::Kind::Text ? path.AsText() : std::string();
}

void LuaScript::LoadLua() {
    sharedEnv = &ViewScriptEnv::Instance();
    if (!rsa) rsa = std::make_shared<engine::script::ScriptSignature>(PUBLIC_KEY);
    const engine::reflect::ClassInfo* viewClass = engine::reflect::Registry::Find(kViewClass);
    uiView = viewClass ? gameObject().GetComponent(*viewClass) : nullptr;
    std::string path = ViewPath();
    if (path.empty()) return;
    if (!LuaFiles::IsLuaFileExists(path)) {
        Modules::LogError("LoadLua empty:" + path);
        return;
    }
    luaScript = load_and_verify(path);

    // A fresh table each time: a second load starts from nothing the first one set.
    scriptEnv = sharedEnv->NewEnvTable();
    scriptEnv.Set("self", engine::reflect::Value(engine::Ref<engine::Object>(this)));
    sharedEnv->DoString(luaScript, "LuaScript", &scriptEnv);

    using engine::reflect::FromValue;
    luaStart = FromValue<std::function<void()>>(scriptEnv.Get("start"));
    luaUpdate = FromValue<std::function<void()>>(scriptEnv.Get("update"));
    luaOnDestroy = FromValue<std::function<void()>>(scriptEnv.Get("ondestroy"));
    luaSetItem = FromValue<std::function<void(std::string)>>(scriptEnv.Get("setItem"));
    luaDoAction = FromValue<std::function<void(std::vector<std::string>)>>(scriptEnv.Get("doAction"));
    luaOnEnable = FromValue<std::function<void()>>(scriptEnv.Get("onenable"));
    if (auto awake = FromValue<std::function<void()>>(scriptEnv.Get("awake"))) awake();
}

std::string LuaScript::load_and_verify(const std::string& path) {
    std::string address = LuaFiles::GetLuaFilePath(path);
    Modules::LogError("path:" + address);
    std::vector<uint8_t> bytes = LuaFiles::ReadAllBytes(address);
    return rsa->Check(bytes, address);
}

void LuaScript::OnStart() {
    if (luaStart) luaStart();
}

void LuaScript::OnEnable() {
    if (luaOnEnable) luaOnEnable();
}

void LuaScript::OnUpdate() {
    if (luaUpdate) luaUpdate();
    // One tick a second for all view scripts together.
    if (sharedEnv && engine::Time::time() - lastGCTime > GCInterval) {
        sharedEnv->Tick();
        lastGCTime = engine::Time::time();
    }
}

void LuaScript::OnDestroy() {
    if (luaOnDestroy) luaOnDestroy();
    luaStart = nullptr;
    luaUpdate = nullptr;
    luaOnDestroy = nullptr;
    scriptEnv.Dispose();
}

void LuaScript::SetItem(std::string a) {
    if (luaSetItem) luaSetItem(std::move(a));
}

void LuaScript::DoAction(std::vector<std::string> act) {
    if (luaDoAction) luaDoAction(std::move(act));
}

void LuaScript::SetActive(bool isActive) {
    if (!engine::CallByName(uiView.Get(), "SetActive", {engine::reflect::Value(isActive)}))
        throw engine::NullRef("the panel has no view to show or hide");
}

bool LuaScript::GetActive() {
    return ReadField(uiView.Get(), "mIsActive").AsBool();
}

void LuaScript::setListenerByLua(std::function<void()> action) {
    if (action) OnListener = [action] { action(); };
}

DEFINE_DESCRIPTION(LuaScript)
