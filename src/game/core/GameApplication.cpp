// GameApplication: the start-up sequence, the upgrade query and the network watch.
#include "game/core/GameApplication.h"

#include "game/core/Placed.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/window/Input.h"
#include "game/content/AssetBundleFolders.h"
#include "game/ui/PanelManager.h"
#include "game/webservices/ForData.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/Message.h"
#include "game/webservices/RecieveMessage.h"

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneObject;

namespace {

// Whether some interface other than the loopback is up and has an address.
bool SystemHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test comes before sa_family
        // is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        found = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    // The loop ends through found instead of returning early, so the list is freed on success as
    // well.
    freeifaddrs(list);
    return found;
}

// A component of a class that another part of the game supplies, found by its described name.
engine::Component* ComponentNamed(SceneObject* object, std::string_view cls) {
    // The result is null when there is no object or no class registered under the name, and
    // callers store it as it comes.
    const engine::reflect::ClassInfo* info = engine::reflect::Registry::Find(cls);
    return object && info ? object->GetComponent(*info) : nullptr;
}

// Gives null, after a log line, while no PanelManager has been placed, so each caller tests the
// result.
PanelManager* Panels() {
    if (!PanelManager::Instance) Modules::LogError("PanelManager.Instance == null");
    return PanelManager::Instance.Get();
}

void FitTo(SceneObject& panel, const Ref<engine::RectTransform>& reference) {
    auto* rect = panel.rectTransform();
    if (rect && reference) rect->SetSize(reference->size());
}

// A version part as digits without leading zeros; a missing or non-numeric part counts as 0.
std::string VersionNumber(const std::vector<std::string>& parts, size_t i) {
    if (i >= parts.size()) return "0";
    const std::string& p = parts[i];
    // One character that isn't a digit voids the whole part: 3b counts as 0, while 007 becomes 7.
    if (p.empty() || p.find_first_not_of("0123456789") != std::string::npos) return "0";
    size_t first = p.find_first_not_of('0');
    return first == std::string::npos ? "0" : p.substr(first);
}

std::vector<std::string> SplitVersion(const std::string& v) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = v.find('.', start);
        // For the last part dot is npos, and substr cuts the oversized length at the end of the
        // text. An empty version gives one empty part.
        parts.push_back(v.substr(start, dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

GameApplication::GameApplication() : mPath(kPanelPath) {
    HOTFIX_CTOR();
}

engine::Ref<LuaHost> GameApplication::luaHost() {
    HOTFIX(luaHost);
    return luaHost_;
}

void GameApplication::SetLuaHost(engine::Ref<LuaHost> host) {
    HOTFIX(SetLuaHost, host);
    luaHost_ = host;
}

void GameApplication::OnCreate() {
    HOTFIX(OnCreate);
    Instance = this;
    gameObject().DontDestroyOnLoad();
}

void GameApplication::OnStart() {
    HOTFIX(OnStart);
    engine::StartRoutine(this, StartRoutine());
}

// Prepares the writable folder and the bundle manager, then calls InitABManager and LuaFixing. It
// is a routine because it may have to wait a frame after making a new folder.
engine::Routine GameApplication::StartRoutine() {
    HOTFIX_ROUTINE(StartRoutine)
    // Once per build: a new build starts from an empty writable folder and the packaged content.
    const std::string key = Util::ClearFileKey(player_build);
    if (engine::Settings::GetInt(key, 0) < 1) {
        Util::ClearPersistentAssets();
        Util::SetVersion("");
        // Set after the clearing, so a start cut short before this line clears again next time.
        engine::Settings::SetInt(key, 1);
    }
    if (!assetBundleManager) {
        assetBundleManager = &gameObject().AddComponent<game::bundlekit::AssetBundleManager>();
        std::error_code ec;
        // Checked before BundleCacheDir is called, because that call makes the folder and would
        // hide that it was missing. An error from the file system reads as missing.
        bool existed = fs::is_directory(fs::path(game::bundlekit::AssetBundleFolders::WritableFolder()) /
                                            assetBundleManager->pathResolver->BundleSaveDirName(),
                                        ec);
        assetBundleManager->pathResolver->BundleCacheDir();  // makes the folder when missing
        if (!existed) {
            engine::WaitUntil next = engine::NextFrame();
            co_await next;
        }
        Modules::LogError("assetBundleManager = " + Modules::Text(!assetBundleManager));
    }
    // The callback may run after this object is gone, so it holds a Ref and tests it instead of
    // using this.
    Ref<GameApplication> self(this);
    InitABManager([self] {
        if (self) self->ShowLoadPanel();
    });
    // Runs as soon as InitABManager returns, whether or not its callback has run.
    LuaFixing();
}

// Needs assetBundleManager, which StartRoutine creates first. When Init reports back, hasInit is
// set and PreLoadAll called before act runs.
void GameApplication::InitABManager(std::function<void()> act) {
    HOTFIX(InitABManager, act);
    assetBundleManager->RemoveAll();
    Ref<GameApplication> self(this);
    assetBundleManager->Init([self, act] {
        if (!self) return;
        self->hasInit = true;
        self->PreLoadAll();
        if (act) act();
    });
}

void GameApplication::LuaFixing() {
    HOTFIX(LuaFixing);
    Modules::LogError("GameManager");
    // A host given earlier through SetLuaHost is kept; otherwise one is added to this object.
    if (!luaHost()) SetLuaHost(&gameObject().AddComponent<LuaHost>());
    luaHost()->Fixing();
}

void GameApplication::PreLoadAll() {
    HOTFIX(PreLoadAll);
    PreLoadMulSprites("Sprite");
    PreLoadMulSprites("BackgroundSpr");
    PreLoadMulSprites("CocktailCups");
}

// Loading is requested inside the callback of PanelManager because Panels() gives null until that
// object exists, and _loadingObj could not be stored.
void GameApplication::ShowLoadPanel() {
    HOTFIX(ShowLoadPanel);
    Ref<GameApplication> self(this);
    GetPanel(PosTrans::CanvasBG, "PanelManager", [self](ObjectRef manager) {
        manager->transform().SetLocalScale({1, 1, 1});
        manager->SetActive(true);
        self->GetPanel(PosTrans::CanvasBG, "Loading", [](ObjectRef loading) {
            loading->transform().SetLocalScale({1, 1, 1});
            loading->SetActive(true);
            if (PanelManager* pm = Panels()) pm->_loadingObj = loading;
        });
    });
}

void GameApplication::GetUpgradeInfo(UpgradeAction act) {
    HOTFIX(GetUpgradeInfo, act);
    // Kept in a member because the timer calls GetUpgradePost without arguments. A newer call
    // replaces it, also for a reply still on its way.
    upradeAct = act;
    Modules::LogError("GetUpgradeInfo");
    ResetVersion();
    Modules::LogError("GetUpgradeInfo111");
    Modules::LogErrorFormat("ForData.instance == {0}", !ForData::Instance);
    if (ForData::Instance) {
        Ref<GameApplication> self(this);
        ForData::Instance->HttpPost(kUpgradePath, nullptr, "", [self](const std::string& result) {
            if (self) self->OnUpgradeReply(result);
        });
        return;
    }
    // Cancelling first leaves at most one retry pending however often this is called. The retries
    // go on until ForData::Instance exists.
    engine::Timers::CancelInvoke(this, "GetUpgradePost");
    engine::Timers::Invoke(this, "GetUpgradePost", kUpgradeRetrySeconds);
}

void GameApplication::OnUpgradeReply(const std::string& result) {
    HOTFIX(OnUpgradeReply, result);
    Modules::LogErrorFormat("result == {0}", result);
    Message message(result);
    Modules::LogError("getUpgrade = " + message.dataStr);
    // Any other status, or a reply without data, ends the query without calling upradeAct.
    if (message.status == 200 && message.HasData() && upradeAct) upradeAct(*message.data);
}

void GameApplication::GetUpgradePost() {
    HOTFIX(GetUpgradePost);
    GetUpgradeInfo(upradeAct);
}

bool GameApplication::VersionIsNewer(const std::string& app, const std::string& stored) {
    HOTFIX_STATIC(GameApplication, VersionIsNewer, app, stored);
    std::vector<std::string> a = SplitVersion(app), s = SplitVersion(stored);
    for (size_t i = 0; i < std::max(a.size(), s.size()); ++i) {
        std::string x = VersionNumber(a, i), y = VersionNumber(s, i);
        if (x == y) continue;
        // Digit strings without leading zeros: the longer one is the greater number.
        return x.size() != y.size() ? x.size() > y.size() : x > y;
    }
    return false;
}

void GameApplication::ResetVersion() {
    HOTFIX(ResetVersion);
    const std::string app = PULPSTRIKE_VERSION;
    const std::string stored = Util::GetVersion();
    if (app == stored) return;
    // The stored version only goes up here; with 1.3 stored, an application version of 1.2 changes
    // nothing.
    if (VersionIsNewer(app, stored)) Util::SetVersion(app);
}

// Builds the play scene as a chain of GetPanel callbacks, each step starting once the object it
// depends on is there. Background and GameManager are left inactive after placing. A missing
// PanelManager ends the chain at either of these two steps.
void GameApplication::InitPlayer() {
    HOTFIX(InitPlayer);
    Ref<GameApplication> self(this);
    GetPanel(PosTrans::CanvasBG, "Background", [self](ObjectRef background) {
        background->transform().SetLocalScale({1, 1, 1});
        FitTo(*background, self->bg);
        background->SetActive(false);
        PanelManager* pm = Panels();
        if (!pm) return;
        pm->_backgroundObj = background;
        // The play-screen controller reads the background when it is created, so this comes second.
        self->GetPanel(PosTrans::MainCamera, "GameManager", [self](ObjectRef game) {
            game->transform().SetLocalScale({1, 1, 1});
            game->SetActive(false);
            PanelManager* pm = Panels();
            if (!pm) return;
            pm->_gameManagerObj = game;
            pm->gm = ComponentNamed(game.Get(), "GameManager");
            self->GetPanel(PosTrans::None, "KnifeManager", [](ObjectRef knives) {
                knives->transform().SetLocalScale({1, 1, 1});
                knives->SetActive(false);
            });
            self->GetPanel(PosTrans::None, "Mixer", [self](ObjectRef mixer) {
                if (PanelManager* pm = Panels()) {
                    pm->_mixerObj = mixer;
                    engine::Transform& t = mixer->transform();
                    // The script sits on the fourth child, index 3; with fewer children
                    // mixerScript becomes null.
                    pm->mixerScript =
                        t.childCount() > 3 ? ComponentNamed(&t.GetChild(3)->gameObject(), "MixerScript") : nullptr;
                }
                self->GetPanel(PosTrans::None, "ButControlMgr", nullptr);
            });
            self->GetPanel(PosTrans::None, "DataManager", nullptr);
            self->PreloadPanel();
            // Serves as a timer: the endless loop calls CheckDataInit each time a step of
            // kDataInitPollSeconds completes.
            self->tDataInit = engine::Tweens::To(self.Get(), self->timeCountLoadDataInit, 1, kDataInitPollSeconds)
                                  .SetLoops(-1)
                                  .OnStepComplete([self] {
                                      if (self) self->CheckDataInit();
                                  });
        });
    });
}

bool StartupPlaced() {
    return static_cast<bool>(GameApplication::Instance);
}

void GameApplication::FitToBackground(SceneObject& panel) const {
    panel.transform().SetLocalScale({1, 1, 1});
    FitTo(panel, bg);
}

// Polled by the tween from InitPlayer until PreloadPanel reports through isLoadDataManager that
// PopPanel is placed.
void GameApplication::CheckDataInit() {
    HOTFIX(CheckDataInit);
    if (!isLoadDataManager) {
        Modules::LogError("isLoadDataManager 为false");
        return;
    }
    // Stops the polling before DataInit, so one pass of InitPlayer leads to one DataInit.
    tDataInit.Kill();
    if (ForData::Instance) {
        ForData::Instance->DataInit();
    } else {
        Modules::LogError("ForData.Instance == null");
    }
    isLoadDataManager = false;
}

void GameApplication::PreloadPanel() {
    HOTFIX(PreloadPanel);
    Ref<GameApplication> self(this);
    GetPanel(PosTrans::GameCanvas, "PopManager", [](ObjectRef pop) { pop->transform().SetLocalScale({1, 1, 1}); });
    GetPanel(PosTrans::GameCanvas, "PopPanel", [self](ObjectRef pop) {
        pop->transform().SetLocalScale({1, 1, 1});
        pop->transform().SetLocalPosition({0, 0, 0});
        FitTo(*pop, self->bg);
        if (PanelManager* pm = Panels()) pm->_popPanelObj = pop;
        // Set last, so that DataInit can't start before PopPanel is placed and sized.
        self->isLoadDataManager = true;
    });
}

void GameApplication::InitDataManager() {
    HOTFIX(InitDataManager);
}

void GameApplication::CheckNetWorkState() {
    HOTFIX(CheckNetWorkState);
    Modules::LogError("CheckNetWorkState");
    // A networkReachable function, when set, replaces the system query.
    bool reachable = networkReachable ? networkReachable() : SystemHasNetwork();
    // Acts only on a change: reachable with mNetErr false, or unreachable with it true, is the
    // state already recorded.
    if (reachable == !mNetErr) return;
    ShowNetErr(!reachable);
}

void GameApplication::ShowNetErr(bool err) {
    HOTFIX(ShowNetErr, err);
    mNetErr = err;
    // Without this, each change of state would leave the older timer running beside the new one,
    // which has its own interval.
    engine::Timers::CancelInvoke(this, "CheckNetWorkState");
    float repeat = err ? kNetErrRepeatSeconds : kNetOkRepeatSeconds;
    engine::Timers::InvokeRepeating(this, "CheckNetWorkState", repeat, repeat);
    if (!mLoading) return;
    // An error moves mLoading to the last place among its siblings before showing it; going back
    // online only hides it.
    if (err) mLoading->SetAsLastSibling();
    mLoading->gameObject().SetActive(err);
}

void GameApplication::AddMessageReciever() {
    HOTFIX(AddMessageReciever);
    SceneObject::Create("RecieveMessage").AddComponent<RecieveMessage>();
}

void GameApplication::AddHttpTool() {
    HOTFIX(AddHttpTool);
    SceneObject::Create("HttpTool").AddComponent<HttpTool>();
}

void GameApplication::AddForData() {
    HOTFIX(AddForData);
    SceneObject::Create("ForData").AddComponent<ForData>();
}

void GameApplication::AddUpdateHost() {
    HOTFIX(AddUpdateHost);
    // The per-frame host of plain classes comes with the service framework.
    const engine::reflect::ClassInfo* cls = engine::reflect::Registry::Find("UpdateHost");
    // The class is looked up by name at run time, so its absence shows up only here, as a log line
    // and no object.
    if (!cls) {
        Modules::LogError("UpdateHost == null");
        return;
    }
    SceneObject::Create("UpdateHost").AddComponent(*cls);
}

engine::Vec2 GameApplication::GetTouchPos() {
    HOTFIX(GetTouchPos);
    // Without a canvas there is no space to convert into, and the result is a default Vec2.
    if (!mCanvas) return {};
    // Screen pixels back to the canvas's world space, as its camera (or the overlay) shows it.
    engine::Vec2 world = mCanvas->WorldToScreen().Inverse().Apply(engine::Input::pointerPosition());
    // Goes from world space into the canvas's own coordinates, so the canvas's position, rotation
    // and scale drop out; z is left off the result.
    engine::Vec3 local = mCanvas->transform().InverseTransformPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

void GameApplication::LoadLevelConfig(const std::string& text) {
    HOTFIX(LoadLevelConfig, text);
}

void GameApplication::LoadRedConfig(const std::string& text) {
    HOTFIX(LoadRedConfig, text);
}

int GameApplication::GetRedVal() {
    HOTFIX(GetRedVal);
    return 1;
}

// The timers name GetUpgradePost and CheckNetWorkState by string, so renaming either method means
// changing those strings too.
DESCRIBE(GameApplication, Instance, assetBundleManager, mCanvas, mCameraTrans, mCamera, bg, mLoading, player_build,
         mIsNew, mUseErr, mOtherVolume, hasInit, upradeAct, isLoadDataManager, timeCountLoadDataInit, tDataInit,
         mNetErr, goDic, mSpriteDic, mMulLoaded, mSingSprites, mPath, luaHost, SetLuaHost, InitABManager, LuaFixing,
         PreLoadAll, ShowLoadPanel, GetUpgradeInfo, GetUpgradePost, ResetVersion, VersionIsNewer, InitPlayer,
         PreloadPanel, InitDataManager, CheckNetWorkState, AddMessageReciever, AddHttpTool, AddForData, AddUpdateHost,
         GetTouchPos, LoadLevelConfig, LoadRedConfig, GetRedVal, GetPanel, LoadPrefab, CreatePanel, PreLoadMulSprites,
         GetMulSprites, GetSpriteCount, PreLoadSingleSprite, LoadSprite, LoadAudio, ClearAllSprite, ClearMulSprite,
         ClearSingleSprites, StartRoutine, OnUpgradeReply, CheckDataInit, ShowNetErr, AnchorOf, PlacePanel, SetUpView,
         FillSheet, OnCreate, OnStart)
