#include "game/content/LuaHost.h"

#include "engine/script/LuaError.h"
#include "engine/script/ScriptSignature.h"
#include "engine/storage/BuildSettings.h"
#include "game/content/LuaBindingConfig.h"
#include "game/content/LuaFiles.h"
#include "game/core/Modules.h"

namespace {

using engine::script::ModuleFile;

// A plain loader that serves one module name with bytes read beforehand.
engine::script::PlainLoader ServeOne(std::string moduleName, std::vector<uint8_t> bytes, std::string fileName) {
    return [moduleName = std::move(moduleName), bytes = std::move(bytes),
            fileName = std::move(fileName)](const std::string& name) -> std::optional<ModuleFile> {
        if (name != moduleName) return std::nullopt;
        return ModuleFile{bytes, fileName};
    };
}

}  // namespace

LuaHost::LuaHost() : PUBLIC_KEY(engine::BuildSettings::Get("script-public-key")) {}

std::string LuaHost::FixFilePath() const {
    return LuaFiles::GetLuaFilePath(fixFile);
}

bool LuaHost::IsLuaExit(const std::string& path) {
    return LuaFiles::IsFileExists(path);
}

void LuaHost::Fixing() {
    std::string address = FixFilePath();
    bool found = IsLuaExit(address);
    Modules::LogError("Fixing = " + Modules::Text(found) + "-->" + address);
    if (!found) return;
    std::vector<uint8_t> bytes = LuaFiles::ReadAllBytes(address);
    if (bytes.empty()) return;

    // An earlier environment is dropped, not closed: functions it put in slots stay callable.
    hotfixEnv = std::make_unique<engine::script::LuaEnv>(LuaBindingConfig::Make());
    scriptEnv = hotfixEnv->NewEnvTable();
    scriptEnv.Set("self", engine::reflect::Value(engine::Ref<engine::Object>(this)));
    try {
        auto signature = std::make_shared<engine::script::ScriptSignature>(PUBLIC_KEY);
        hotfixEnv->AddSearcher(
            engine::script::SignedLoader(signature, ServeOne("myHotfix", std::move(bytes), address)));
        hotfixEnv->DoString("require 'myHotfix'", "myHotfix", &scriptEnv);
    } catch (const std::exception& e) {
        Modules::LogError(std::string(e.what()));
    }
}

void LuaHost::StartGame() {
    if (!hotfixEnv) return;
    std::string address = LuaFiles::GetLuaFilePath(gameMainScriptName);
    auto signature = std::make_shared<engine::script::ScriptSignature>(PUBLIC_KEY);
    hotfixEnv->AddSearcher(engine::script::SignedLoader(
        signature, ServeOne(gameMainScriptName, LuaFiles::ReadAllBytes(address), address)));
    hotfixEnv->DoString("require ('GameMain').Init()", "chunk");
}

void LuaHost::LoadScript(const std::string& scriptName) {
    // The name goes in as a value: no text of it becomes code.
    engine::reflect::Value name(scriptName);
    SafeRun("require((...))", std::span(&name, 1));
}

void LuaHost::SafeDoString(const std::string& scriptContent) {
    SafeRun(scriptContent, {});
}

void LuaHost::SafeRun(const std::string& code, std::span<const engine::reflect::Value> args) {
    if (!hotfixEnv) return;
    try {
        hotfixEnv->DoString(code, "chunk", nullptr, args);
    } catch (const engine::script::LuaError& e) {
        Modules::LogErrorFormat("msg == {0}", std::string("Lua exception : ") + e.what() + "\n " + e.Trace());
    } catch (const std::exception& e) {
        Modules::LogErrorFormat("msg == {0}", std::string("Lua exception : ") + e.what() + "\n ");
    }
}

void LuaHost::OnUpdate() {
    if (hotfixEnv) hotfixEnv->Tick();
}

DEFINE_DESCRIPTION(LuaHost)
