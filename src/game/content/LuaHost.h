#pragma once
// Owns the hot-fix Lua environment: applies the signed hot-fix module "myHotfix" at start and after
// an update, runs the main module "GameMain", and offers scripts to run by name or as text.
#include <memory>
#include <string>

#include "engine/script/LuaEnv.h"
#include "game/core/ComponentSingleton.h"

class LuaHost : public ComponentSingleton<LuaHost> {
    DESCRIBED(LuaHost, engine::Component)
public:
    static constexpr const char* fixFile = "Hotfix/myHotfix";
    static constexpr const char* gameMainScriptName = "GameMain";

    LuaHost();

    // Applies the hot-fix module; the game runs unpatched when it is missing or fails its check.
    void Fixing();
    // Runs GameMain's Init; a failed check or a script error is raised to the caller.
    void StartGame();
    // Requires the module of that name; failures are logged, never raised.
    void LoadScript(const std::string& scriptName);
    void SafeDoString(const std::string& scriptContent);
    // Whether a blocking local read of the address succeeds.
    bool IsLuaExit(const std::string& path);
    std::string FixFilePath() const;

    void OnUpdate() override;

    std::unique_ptr<engine::script::LuaEnv> hotfixEnv;
    engine::script::LuaTable scriptEnv;
    std::string PUBLIC_KEY;
    bool HasGameStart = false;

private:
    // Runs a chunk in the global environment and logs its failure.
    void SafeRun(const std::string& code, std::span<const engine::reflect::Value> args);
};

DESCRIBE_SHARED(LuaHost, PUBLIC_KEY, HasGameStart, Fixing, StartGame, LoadScript, SafeDoString, IsLuaExit, FixFilePath)
