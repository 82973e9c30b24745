#pragma once
// How the web services reach the screens, panels and gameplay classes of the other floors of the
// game: by their described class and member names. A class or member that is not linked in yet
// makes the call do nothing (logged once per name), so the login chain and the reply handlers run
// whole before every panel exists. Direct calls replace these as those classes arrive.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/SceneObject.h"

// Anchors of placed panels (the start-up's panel loader).
enum class LinkedPosTrans { CanvasBG = 0, MainCamera = 1, None = 2, GameCanvas = 3, GameManagerTrans = 4 };

// Panel kinds of the panel manager.
enum class LinkedPanelType {
    TreeKinfe = 0,
    RedBoom = 1,
    TaskPanel = 2,
    WorldHeroPanel = 3,
    JinDuHBPanel = 4,
    KnifeShopPanel = 5,
    AtListPanel = 6,
    OfflineRewardPanel = 7,
    Subscribe = 8,
    SignInPanel = 9,
    GuidePanel = 10,
    ActStartView = 11,
    SharePanel = 12,
    MyWallet = 13,
};

class GameLinks {
public:
    using Value = engine::reflect::Value;
    using ValueList = engine::reflect::ValueList;

    // The first active component of the class (or a class derived from it) in the scene.
    static engine::Component* Find(std::string_view cls);
    static engine::Component* FindOn(const engine::SceneObject* object, std::string_view cls);

    // A static method, or an instance method on Find(cls).
    static Value Call(std::string_view cls, std::string_view method, const ValueList& args = {});
    static Value CallOn(engine::Object* target, std::string_view method, const ValueList& args = {});
    // A static field, or a field of Find(cls).
    static Value Get(std::string_view cls, std::string_view field);
    static void Set(std::string_view cls, std::string_view field, const Value& value);
    static Value GetOn(engine::Object* target, std::string_view field);
    static void SetOn(engine::Object* target, std::string_view field, const Value& value);

    // Conveniences over the above for what the handlers do most.
    static void Toast(const std::string& text);                // PopTip.ShowPop
    static void ShowPanel(LinkedPanelType type, bool isShow);  // PanelManager.Show
    // GameApplication.GetPanel: the placed panel for `name`. Without a start-up component in the
    // scene, a panel placed at the top of the scene is handed back as it is.
    static void GetPanel(LinkedPosTrans anchor, const std::string& name,
                         std::function<void(engine::SceneObject*)> loaded);
    // Scale 1 and the size of the start-up background picture, as every placed panel gets.
    static void FitToBackground(engine::SceneObject& panel);
    static engine::SceneObject* ObjectOf(const Value& v);
    static engine::Component* ComponentOf(const Value& v);
};
