/*
 * Builds one Lua environment on the first Instance call and gives it a searcher that turns a
 * module name into a file path, reads the bytes and passes both through SignedLoader with the key
 * from the build settings.
 */
#include "game/content/ViewScriptEnv.h"

#include "engine/script/ScriptSignature.h"
#include "engine/storage/BuildSettings.h"
#include "game/content/LuaBindingConfig.h"
#include "game/content/LuaFiles.h"
#include "game/core/Modules.h"

engine::script::LuaEnv& ViewScriptEnv::Instance() {
    if (env) return *env;
    // Stored before the key is read: if that throws, the error is logged once and later calls
    // return this same environment, without the searcher.
    env = std::make_unique<engine::script::LuaEnv>(LuaBindingConfig::Make());
    try {
        auto signature =
            std::make_shared<engine::script::ScriptSignature>(engine::BuildSettings::Get("script-public-key"));
        env->AddSearcher(engine::script::SignedLoader(
            signature, [](const std::string& name) -> std::optional<engine::script::ModuleFile> {
                std::string filename = name;
                std::vector<uint8_t> bytes = MyLuaLoader(filename);
                return engine::script::ModuleFile{std::move(bytes), LuaFiles::GetLuaFilePath(filename)};
            }));
    } catch (const std::exception& e) {
        // Without a usable key no view script module loads.
        Modules::LogError(std::string(e.what()));
    }
    return *env;
}

std::vector<uint8_t> ViewScriptEnv::MyLuaLoader(std::string& filename) {
    return LuaFiles::ReadAllBytes(LuaFiles::GetLuaFilePath(filename));
}

std::vector<uint8_t> ViewScriptEnv::MyLuaLoaderEditor(std::string& filename) {
    return MyLuaLoader(filename);
}
