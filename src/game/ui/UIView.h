#pragma once
// The base component of a panel template: it remembers the path the panel was placed under, holds
// the panel's Lua script when there is one, brings the panel to the front when it is shown, runs a
// close action, and finds child controls by path for view scripts.
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "game/content/LuaScript.h"
#include "game/webservices/GetJavaManager.h"

class UIView : public engine::Component {
    PATCHABLE(UIView, engine::Component)
public:
    UIView() { HOTFIX_CTOR(); }

    std::string path;                  // set by the panel loader; empty otherwise
    engine::Ref<LuaScript> luaScript;  // the panel's script, when a Lua file exists for path
    bool mIsActive = false;            // the last state passed to SetActive
    std::function<void()> closeAct;

    engine::RectTransform* myTrans();
    // For view scripts: the start-up component, the host bridge and the game-data manager.
    engine::Component* mGameApp();
    GetJavaManager mJavaManager();
    engine::Component* mDataManager();

    void SetCloseAct(std::function<void()> act);
    // Runs the close action, then hides the panel.
    virtual void Close();
    // Ignored once the component is destroyed. Showing brings the panel to the front first.
    void SetActive(bool isActive);
    void SetViewLastSibling();

    // The descendant at the slash-separated path and its control; none when missing.
    engine::Button* GetButton(const std::string& path);
    engine::Text* GetText(const std::string& path);
    engine::Image* GetImage(const std::string& path);
    engine::InputField* GetInputField(const std::string& path);
    engine::RectTransform* GetRectTransform(const std::string& path);
    engine::Transform* GetChild(const std::string& path);

protected:
    // The creation step; does nothing here.
    void OnCreate() override;

private:
    engine::Ref<engine::RectTransform> _myTrans;
};

DESCRIBE_SHARED(UIView, path, luaScript, mIsActive, closeAct, myTrans, mGameApp, mJavaManager, mDataManager,
                SetCloseAct, Close, SetActive, SetViewLastSibling, GetButton, GetText, GetImage, GetInputField,
                GetRectTransform, GetChild, OnCreate)
