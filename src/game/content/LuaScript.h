#pragma once
// A panel's own Lua script: loads the signed file named by the panel view's path, runs it in a table
// of its own inside the shared view-script environment, and forwards the panel's life-cycle steps
// and two entry points to the functions the script defines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/script/LuaEnv.h"

namespace engine::script {
class ScriptSignature;
}

class LuaScript : public engine::Component {
    DESCRIBED(LuaScript, engine::Component)
public:
    static constexpr float GCInterval = 1.0f;

    LuaScript();

    void SetItem(std::string a);
    void DoAction(std::vector<std::string> act);
    void SetActive(bool isActive);
    bool GetActive();
    void setListenerByLua(std::function<void()> action);
    // Loads, checks and runs the panel's script and binds its functions; a failed check is raised.
    void LoadLua();

    static inline engine::script::LuaEnv* sharedEnv = nullptr;
    static inline double lastGCTime = 0;  // game time of the shared tick

    std::string luaScript;
    engine::script::LuaTable scriptEnv;
    engine::Ref<engine::Component> uiView;
    std::function<void()> luaStart;
    std::function<void()> luaUpdate;
    std::function<void()> luaOnDestroy;
    std::function<void()> luaOnEnable;
    std::function<void(std::string)> luaSetItem;
    std::function<void(std::vector<std::string>)> luaDoAction;
    std::function<void()> OnListener;
    std::shared_ptr<engine::script::ScriptSignature> rsa;
    std::string PUBLIC_KEY;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

public:
    void OnUpdate() override;

private:
    std::string load_and_verify(const std::string& path);
    // The panel view's members, reached through its description.
    std::string ViewPath() const;
};

DESCRIBE_SHARED(LuaScript, luaScript, uiView, OnListener, PUBLIC_KEY, SetItem, DoAction, SetActive, GetActive,
                setListenerByLua, LoadLua)
