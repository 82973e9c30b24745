#pragma once
// What the level flow, the play-screen controller, the shop and the reward effects use of the
// start-up's panel manager and loader, the knives, the cup, the level timer, the level table and
// the reward panels, in one place. The start-up's and the reward panels' classes are reached by
// name: each such call does nothing (logged once) while its class is not part of the build.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/webservices/GameLinks.h"

namespace engine {
class Sprite;
class Camera;
class RectTransform;
}  // namespace engine

namespace Fruit {
class GameManager;
}

class PlayLinks {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // ---- panel manager ----
    static bool HasPanelManager();
    // PanelManager.gm, else the one play-screen controller of the scene.
    static Fruit::GameManager* Gm();
    // A scene-object field of the panel manager (`_knifeMissedObj`, `_gameManagerObj`, ...).
    static engine::SceneObject* PanelObject(const char* field);
    static void SetPanelObject(const char* field, engine::SceneObject* obj);
    static void SetPanelField(const char* field, engine::Object* value);
    static void PanelShow(engine::SceneObject* obj, bool isShow);
    static void ShowPanel(LinkedPanelType type, bool isShow);
    static void PanelAudio(bool isShow);

    // ---- start-up loader ----
    // Places the panel `name` once under the game canvas; `loaded` receives it.
    static void GetPanel(const std::string& name, std::function<void(engine::SceneObject*)> loaded);
    // Scale 1 and the size of the start-up background picture.
    static void FitToBackground(engine::SceneObject& panel);
    static engine::Sprite* GetMulSprites(const std::string& key);
    static int GetSpriteCount(const std::string& sheet);
    static engine::Camera* GameCamera();
    static void Toast(const std::string& text);
    // PopTip.TweenControl: `act` runs after `seconds` whole seconds, on a timer of the toast tip's
    // (or of the game's own while there is no toast tip).
    static void TweenControl(int seconds, std::function<void()> act);
    // The start-up component's object (holder of the game's own sounds) and its sound volume.
    static engine::SceneObject* StartupObject();
    static float OtherVolume();

    // ---- knives ----
    static engine::SceneObject* KnifeManagerObject();
    // The knife component of every child of the knife manager's object, hidden ones too.
    static std::vector<engine::Component*> ManagedKnives();
    // The knives waiting for a throw (KnifeManager.knifeList).
    static std::vector<engine::Component*> KnifeList();
    // The scene's knife: the first active one.
    static engine::Component* FirstKnife();
    static int Playable(engine::Component* knife);
    static void SetPlayable(engine::Component* knife, int playable);
    static void SetCantPlay(engine::Component* knife, bool cantPlay);
    static void KnifeSpriteChange(engine::Component* knife);
    // Shows or hides the knife's picture.
    static void ShowKnifeSprite(engine::Component* knife, bool show);
    static void SetThreeKnifeButton(bool interactable);
    static void ControlTwoKnife(bool isShow);
    static void DoAddKnife();
    static void ShowKinfePanel(bool isShow);
    static void AddKnife();

    // ---- level table ----
    // The `round` of the level table's row for `level` (DataManager.fruitData); 0 when unknown.
    static int LevelRounds(int level);

    // ---- cup and level timer ----
    static void DesFruitCon();
    static void InsFruitCon();
    static void TimerCallStart(float percentTime);
    static void TimerStopProcess();

    // ---- reward panels and activity ----
    static int LimitStartTime();
    static int StatusActivity();
    // JinDuHBPanel.OuterClose when the progress red-packet panel is placed and showing.
    static void CloseProgressRedPacket();
    static void LeadBoardCallStart(engine::SceneObject* rankManager);
    static void MineRankReload(bool reload);
    static engine::SceneObject* SignInHbEndTrans();
    // BezierUtils.GetBeizerPointList.
    static std::vector<engine::Vec3> BezierPoints(int count, const std::vector<engine::Vec3>& points);
};
