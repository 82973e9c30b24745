#pragma once
// The start-up component of the first scene: it takes the game from the engine's first call to the
// start of the login chain, and it is the game's loader of panels, sprites and sounds. There is one
// for the whole process; every other part reaches it through GameApplication::Instance.
// Sources: GameApplication.cpp (the start-up), GameApplicationLoader.cpp (the loader).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Canvas.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/LuaHost.h"
#include "game/core/Util.h"

// The anchor under which GetPanel places a panel.
enum class PosTrans {
    CanvasBG = 0,          // the background canvas mCanvas
    MainCamera = 1,        // the main camera's transform
    None = 2,              // the top of the scene
    GameCanvas = 3,        // the first child of the placed "GameManager" panel
    GameManagerTrans = 4,  // the placed "GameManager" panel itself
};

class GameApplication : public engine::Component {
    PATCHABLE(GameApplication, engine::Component)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using PanelAction = std::function<void(ObjectRef)>;
    using SpriteAction = std::function<void(engine::Ref<engine::Sprite>)>;
    using AudioAction = std::function<void(engine::Ref<engine::AudioClip>)>;
    // Receives the "data" object of a successful upgrade reply.
    using UpgradeAction = std::function<void(const Util::Json& data)>;

    static constexpr const char* kPanelPath = "Assets.BundleMaker.Prefab.View.{0}.prefab";
    static constexpr const char* kSheetPath = "Assets.BundleMaker.Prefab.{0}.prefab";
    static constexpr const char* kSpritePath = "Assets.BundleMaker.Sprites.{0}.png";
    static constexpr const char* kUpgradePath = "/configure/getUpgrade";
    // The upgrade query waits this long for the login chain's component before it tries again.
    static constexpr float kUpgradeRetrySeconds = 1.0f;
    // The play screen's last panel is looked for this often before the login chain starts.
    static constexpr float kDataInitPollSeconds = 0.5f;
    // The network watch looks again this often while the network is there, and while it is not.
    static constexpr float kNetOkRepeatSeconds = 300;
    static constexpr float kNetErrRepeatSeconds = 60;

    GameApplication();

    static inline engine::Ref<GameApplication> Instance;
    static inline engine::Ref<game::bundlekit::AssetBundleManager> assetBundleManager;
    // Whether the device has a network now (carrier data or a local network). An input of the
    // network watch; the default asks the system.
    static inline std::function<bool()> networkReachable;

    // Set on the first scene.
    engine::Ref<engine::Canvas> mCanvas;          // the background canvas: anchor CanvasBG
    engine::Ref<engine::Transform> mCameraTrans;  // the main camera's transform: anchor MainCamera
    engine::Ref<engine::Camera> mCamera;          // the main camera
    engine::Ref<engine::RectTransform> bg;        // the start-up picture; the size of full-screen panels
    engine::Ref<engine::Transform> mLoading;      // shown while the network is unreachable
    int player_build = 0;                         // keys the first-run wipe
    bool mIsNew = false;
    bool mUseErr = false;
    float mOtherVolume = 1;

    bool hasInit = false;  // the bundle manager is initialised and usable
    UpgradeAction upradeAct;
    bool isLoadDataManager = false;  // "PopPanel" is in place: the login chain may start
    float timeCountLoadDataInit = 0;
    engine::Tween tDataInit;
    bool mNetErr = false;

    // The loader's caches (see GameApplicationLoader.cpp).
    std::map<std::string, ObjectRef> goDic;
    std::map<std::string, std::map<std::string, engine::Ref<engine::Sprite>>> mSpriteDic;
    std::map<std::string, bool> mMulLoaded;
    std::map<std::string, engine::Ref<engine::Sprite>> mSingSprites;
    std::string mPath;

    // The Lua host, none until the hot-fix is first started.
    engine::Ref<LuaHost> luaHost();
    void SetLuaHost(engine::Ref<LuaHost> host);

    // ---- start-up ----
    void InitABManager(std::function<void()> act);
    void LuaFixing();
    void PreLoadAll();
    void ShowLoadPanel();
    void GetUpgradeInfo(UpgradeAction act);
    void GetUpgradePost();
    void ResetVersion();
    // The content-version rule: whether `app` is newer than `stored`. The first part that differs
    // decides; a missing or non-numeric part counts as 0.
    static bool VersionIsNewer(const std::string& app, const std::string& stored);
    void InitPlayer();
    void PreloadPanel();
    void InitDataManager();
    void CheckNetWorkState();
    void AddMessageReciever();
    void AddHttpTool();
    void AddForData();
    void AddUpdateHost();
    engine::Vec2 GetTouchPos();
    void LoadLevelConfig(const std::string& text);
    void LoadRedConfig(const std::string& text);
    int GetRedVal();

    // ---- panels, sprites and sounds ----
    // The placed panel for `path`, made on the first request; `act` (none allowed) receives it,
    // later on the first request, at once from the cache.
    void GetPanel(PosTrans anchor, const std::string& path, PanelAction act);
    // A new copy of the template `pfbPath`, or none when the asset cannot be had; not cached.
    void LoadPrefab(const std::string& pfbPath, PanelAction act);
    // The synchronous GetPanel for a template the caller holds.
    ObjectRef CreatePanel(PosTrans anchor, const std::string& path, ObjectRef prefab);
    // Scale 1 and the size of the start-up picture `bg`, as every full-screen panel gets.
    void FitToBackground(engine::SceneObject& panel) const;
    void PreLoadMulSprites(const std::string& sheet);
    // "Sheet.sprite": that sprite of a preloaded sheet, or none.
    engine::Ref<engine::Sprite> GetMulSprites(const std::string& key);
    int GetSpriteCount(const std::string& sheet);
    void PreLoadSingleSprite(const std::string& path, SpriteAction act);
    void LoadSprite(const std::string& path, SpriteAction act);
    void LoadAudio(const std::string& path, AudioAction act);
    void ClearAllSprite();
    void ClearMulSprite();
    void ClearSingleSprites();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine StartRoutine();
    void OnUpgradeReply(const std::string& result);
    void CheckDataInit();
    void ShowNetErr(bool err);
    // The anchor's transform; none for None and for an anchor that is not there yet.
    engine::Transform* AnchorOf(PosTrans anchor);
    void PlacePanel(PosTrans anchor, const std::string& path, const std::string& assetName, ObjectRef copy);
    void SetUpView(const std::string& path, engine::SceneObject* copy);
    void FillSheet(const std::string& sheet, const std::string& assetName,
                   const std::shared_ptr<game::bundlekit::AssetBundleInfo>& info);

    engine::Ref<LuaHost> luaHost_;
    // Panel paths whose first load is on its way, with the actions of every request made since.
    std::map<std::string, std::vector<PanelAction>> pendingPanels_;
};

// Described in GameApplication.cpp, where the JSON type is complete.
