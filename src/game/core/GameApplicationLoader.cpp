// GameApplication: the loader of panels, sprite sheets, single sprites and sounds.
#include <algorithm>
#include <stdexcept>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/content/LuaScript.h"
#include "game/core/GameApplication.h"
#include "game/ui/PanelManager.h"
#include "game/ui/UIView.h"

using engine::Ref;
using engine::SceneObject;
using game::bundlekit::AssetBundleInfo;

namespace {

// Asset names use "." where a path has "/".
std::string Dotted(std::string name) {
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

// Splits at each dot and keeps empty parts: "Icons.gold" gives "Icons" and "gold", "Icons." gives
// "Icons" and "", and an empty key gives one empty part. The result thus has at least one element.
std::vector<std::string> SplitAtDots(const std::string& key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = key.find('.', start);
        // For the last part dot is npos, so the length far exceeds what is left and substr cuts it
        // at the end of the string.
        parts.push_back(key.substr(start, dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

engine::Transform* GameApplication::AnchorOf(PosTrans anchor) {
    HOTFIX(AnchorOf, anchor);
    // Looked up on each call, so the two game anchors start to work as soon as PanelManager holds
    // its panel object and need no notice here.
    SceneObject* game = PanelManager::Instance ? PanelManager::Instance->_gameManagerObj.Get() : nullptr;
    switch (anchor) {
        case PosTrans::CanvasBG:
            return mCanvas ? &mCanvas->transform() : nullptr;
        case PosTrans::MainCamera:
            return mCameraTrans.Get();
        case PosTrans::GameCanvas:
            if (!game || game->transform().childCount() == 0) {
                Modules::LogError("GameCanvas == null");
                return nullptr;
            }
            return game->transform().GetChild(0);
        case PosTrans::GameManagerTrans:
            if (!game) Modules::LogError("GameManager == null");
            return game ? &game->transform() : nullptr;
        default:
            return nullptr;
    }
}

// The cache and the waiting list are keyed by the path as given, not by the asset name. The anchor
// counts only for the request that starts the load; later ones get the panel where it already
// stands. When the load fails, the waiting actions are dropped without a call.
void GameApplication::GetPanel(PosTrans anchor, const std::string& path, PanelAction act) {
    HOTFIX(GetPanel, anchor, path, act);
    if (auto cached = goDic.find(path); cached != goDic.end()) {
        Modules::Log("goDic------------->" + path);
        if (act) act(cached->second);
        return;
    }
    // A request while the first load of the path is on its way waits for that same copy.
    if (auto pending = pendingPanels_.find(path); pending != pendingPanels_.end()) {
        pending->second.push_back(std::move(act));
        return;
    }
    std::string assetName = Dotted(Modules::Format(mPath, path));
    Modules::Log("prefabPath = " + assetName);
    // Entered before LoadPrefab, which without a bundle manager calls back before it returns;
    // PlacePanel must already find the entry then.
    pendingPanels_[path].push_back(std::move(act));
    Ref<GameApplication> self(this);
    LoadPrefab(assetName, [self, anchor, path, assetName](ObjectRef copy) {
        if (self) {
            self->PlacePanel(anchor, path, assetName, copy);
        } else if (copy) {
            // With the component gone, nobody can cache or hand out the copy, so it must not stay
            // in the scene.
            engine::Scene::Current().Destroy(copy.Get());
        }
    });
}

void GameApplication::PlacePanel(PosTrans anchor, const std::string& path, const std::string& assetName,
                                 ObjectRef copy) {
    HOTFIX(PlacePanel, anchor, path, assetName, copy);
    std::vector<PanelAction> waiting;
    // The entry goes before anything else happens. After a failure the next request can therefore
    // start a new load, and an action that asks for the same path again is served from goDic
    // instead of joining a list that is being worked off.
    if (auto pending = pendingPanels_.find(path); pending != pendingPanels_.end()) {
        waiting = std::move(pending->second);
        pendingPanels_.erase(pending);
    }
    if (!copy) return;  // LoadPrefab has logged the asset name; a later request tries again
    Modules::Log("xxxxxxxxxxxxxxx = " + assetName + "-->" + path);
    auto cached = goDic.find(path);
    if (cached != goDic.end()) {
        // CreatePanel placed the path meanwhile: its panel is the one every caller gets.
        for (const auto& [p, o] : goDic) Modules::Log(p + "-->" + (o ? o->GetName() : std::string("null")));
        engine::Scene::Current().Destroy(copy.Get());
        copy = cached->second;
    } else {
        if (engine::Transform* parent = AnchorOf(anchor)) copy->transform().SetParent(parent, true);
        goDic[path] = copy;
        // Cached and set up before the actions run, so that they receive a panel whose view has
        // its path and, where there is one, its Lua script.
        SetUpView(path, copy.Get());
    }
    for (auto& act : waiting) {
        if (!act) continue;
        // One caller's failure does not keep the panel from the others.
        engine::Guarded("GameApplication.GetPanel", this, [&] { act(copy); });
    }
}

// Shared by PlacePanel and CreatePanel. A panel without a UIView is left as it is, and the script
// component is added only when a Lua file exists for the path.
void GameApplication::SetUpView(const std::string& path, SceneObject* copy) {
    HOTFIX(SetUpView, path, copy);
    UIView* view = copy ? copy->GetComponent<UIView>() : nullptr;
    if (!view) return;
    view->path = path;
    view->SetViewLastSibling();
    if (Util::IsLuaFileExists(path)) view->luaScript = &copy->AddComponent<LuaScript>();
}

void GameApplication::LoadPrefab(const std::string& pfbPath, PanelAction act) {
    HOTFIX(LoadPrefab, pfbPath, act);
    auto loaded = [pfbPath, act](const std::shared_ptr<AssetBundleInfo>& info) {
        if (!info) {
            Modules::Log("找不到该资源：" + pfbPath);
            if (act) act(nullptr);
            return;
        }
        ObjectRef copy = info->Instantiate();
        if (!copy) Modules::Log("找不到该资源：" + pfbPath);
        if (act) act(copy);
    };
    // The missing manager takes the same route as a missing asset: act gets none, here before
    // LoadPrefab returns.
    if (!assetBundleManager) {
        loaded(nullptr);
        return;
    }
    assetBundleManager->Load(pfbPath, loaded);
}

GameApplication::ObjectRef GameApplication::CreatePanel(PosTrans anchor, const std::string& path, ObjectRef prefab) {
    HOTFIX(CreatePanel, anchor, path, prefab);
    Modules::Log("CreatePanel" + path + "-->" + Modules::Text(!prefab));
    if (!prefab) throw std::invalid_argument("CreatePanel: no template for " + path);
    // Both checks come before the copy is made, so a refused call leaves nothing behind in the
    // scene. A path still waiting in pendingPanels_ is accepted; PlacePanel then destroys its own
    // copy and gives this panel to those who wait.
    if (goDic.count(path)) throw std::logic_error("CreatePanel: " + path + " is placed already");
    engine::Transform* parent = AnchorOf(anchor);
    SceneObject& copy = engine::Scene::Current().Instantiate(*prefab);
    // The local values are relative to the parent, so they are set after the first SetParent. With
    // no anchor the copy keeps the position, scale and layer it got from the template.
    if (parent) {
        copy.transform().SetParent(parent, false);
        copy.transform().SetLocalPosition({0, 0, 0});
        copy.transform().SetLocalEulerAngles({0, 0, 0});
        copy.transform().SetLocalScale({1, 1, 1});
        copy.layer = parent->gameObject().layer;
        copy.transform().SetParent(parent, true);
    }
    goDic[path] = &copy;
    SetUpView(path, &copy);
    return &copy;
}

// There is no callback: until FillSheet has run, GetMulSprites finds nothing for the sheet and
// GetSpriteCount gives 0.
void GameApplication::PreLoadMulSprites(const std::string& sheet) {
    HOTFIX(PreLoadMulSprites, sheet);
    if (mMulLoaded.count(sheet)) return;
    // Marked before the load, so that a sheet that failed is not asked for again.
    mMulLoaded[sheet] = true;
    std::string assetName = Dotted(Modules::Format(kSheetPath, sheet));
    Modules::LogError("prefabPath = " + assetName);
    if (!assetBundleManager) {
        Modules::LogError("Path 路径错误:" + assetName);
        return;
    }
    Ref<GameApplication> self(this);
    assetBundleManager->Load(assetName, [self, sheet, assetName](const std::shared_ptr<AssetBundleInfo>& info) {
        if (self) self->FillSheet(sheet, assetName, info);
    });
}

void GameApplication::FillSheet(const std::string& sheet, const std::string& assetName,
                                const std::shared_ptr<AssetBundleInfo>& info) {
    HOTFIX(FillSheet, sheet, assetName, info);
    if (!info) {
        Modules::LogError("Path 路径错误:" + assetName);
        return;
    }
    // Two loads of one sheet can overlap when ClearMulSprite removes the mark while the first is
    // on its way; the sprites that arrive first stay.
    if (mSpriteDic.count(sheet)) return;
    auto* sheetTemplate = dynamic_cast<engine::Template*>(info->mainObject().Get());
    if (!sheetTemplate) {
        Modules::LogError("Path 路径错误:" + assetName);
        return;
    }
    std::map<std::string, engine::Ref<engine::Sprite>> sprites;
    // Sprites are read from the template itself, with no copy placed in the scene. The key is the
    // name of the child object, and children without a renderer are skipped.
    for (engine::Transform* child : sheetTemplate->Root().transform().Children()) {
        auto* renderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
        if (!renderer) continue;
        // Names are unique within a sheet; should one repeat, the first child keeps it.
        sprites.emplace(child->gameObject().GetName(), renderer->sprite);
    }
    mSpriteDic[sheet] = std::move(sprites);
}

// Only the first two parts count: "Icons.gold.big" looks for "gold" in "Icons". A sheet preloaded
// under a name with a dot cannot be found this way, while "UI/Icons.gold" does find the sheet
// "UI/Icons".
engine::Ref<engine::Sprite> GameApplication::GetMulSprites(const std::string& key) {
    HOTFIX(GetMulSprites, key);
    std::vector<std::string> parts = SplitAtDots(key);
    if (parts.size() >= 2) {
        if (auto sheet = mSpriteDic.find(parts[0]); sheet != mSpriteDic.end()) {
            if (auto sprite = sheet->second.find(parts[1]); sprite != sheet->second.end()) return sprite->second;
        }
    }
    Modules::LogError("+++++++++++++unload sprite -->" + key);
    return {};
}

// 0 stands both for a sheet that is not loaded and for one without sprites.
int GameApplication::GetSpriteCount(const std::string& sheet) {
    HOTFIX(GetSpriteCount, sheet);
    auto found = mSpriteDic.find(sheet);
    return found == mSpriteDic.end() ? 0 : static_cast<int>(found->second.size());
}

// The result is cached whatever it is: after a failed load the path yields none at once until
// ClearSingleSprites. Requests made before the first load ends each start their own, and the last
// result stays in the cache.
void GameApplication::PreLoadSingleSprite(const std::string& path, SpriteAction act) {
    HOTFIX(PreLoadSingleSprite, path, act);
    if (auto cached = mSingSprites.find(path); cached != mSingSprites.end()) {
        if (act) act(cached->second);
        return;
    }
    Ref<GameApplication> self(this);
    LoadSprite(path, [self, path, act](engine::Ref<engine::Sprite> sprite) {
        if (self) self->mSingSprites[path] = sprite;
        if (act) act(sprite);
    });
}

// Caches nothing: each successful call creates a new Sprite, so repeated use of a picture belongs
// in PreLoadSingleSprite. A path "UI/coin" becomes the asset name
// "Assets.BundleMaker.Sprites.UI.coin.png".
void GameApplication::LoadSprite(const std::string& path, SpriteAction act) {
    HOTFIX(LoadSprite, path, act);
    std::string assetName = Dotted(Modules::Format(kSpritePath, path));
    Ref<GameApplication> self(this);
    auto loaded = [self, assetName, act](const std::shared_ptr<AssetBundleInfo>& info) {
        engine::Texture* texture = nullptr;
        if (info && self) {
            // Kept loaded for as long as the start-up component lives: the whole process.
            Ref<engine::Object> main = info->Require(self.Get());
            texture = dynamic_cast<engine::Texture*>(main.Get());
            // An asset that is already a sprite only lends its texture; the new sprite covers the
            // whole of it, so a 64 by 32 texture gives the rectangle 0, 0, 64, 32.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(main.Get())) texture = sprite->texture.Get();
            if (!texture) Modules::LogError("not a picture: " + assetName);
        }
        if (!texture) {
            if (act) act(nullptr);
            return;
        }
        engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        engine::Sprite& sprite = engine::Sprite::Create(*texture, whole, {0, 0});
        if (act) act(&sprite);
    };
    if (!assetBundleManager) {
        loaded(nullptr);
        return;
    }
    assetBundleManager->Load(assetName, loaded);
}

// Unlike the sprite loaders, this passes the path on unchanged, so the caller gives the full asset
// name. The action gets none when the load fails or the asset is not a sound.
void GameApplication::LoadAudio(const std::string& path, AudioAction act) {
    HOTFIX(LoadAudio, path, act);
    Ref<GameApplication> self(this);
    auto loaded = [self, path, act](const std::shared_ptr<AssetBundleInfo>& info) {
        engine::AudioClip* clip = nullptr;
        if (info && self) {
            clip = dynamic_cast<engine::AudioClip*>(info->Require(self.Get()).Get());
            if (!clip) Modules::LogError("not a sound: " + path);
        }
        if (act) act(clip);
    };
    if (!assetBundleManager) {
        loaded(nullptr);
        return;
    }
    assetBundleManager->Load(path, loaded);
}

// The marks in mMulLoaded stay, so PreLoadMulSprites does not load these sheets again until
// ClearMulSprite has run.
void GameApplication::ClearAllSprite() {
    HOTFIX(ClearAllSprite);
    mSpriteDic.clear();
}

void GameApplication::ClearMulSprite() {
    HOTFIX(ClearMulSprite);
    // Without the marks the next PreLoadMulSprites loads each sheet anew. A load already on its
    // way still fills its sheet after this call.
    mMulLoaded.clear();
    mSpriteDic.clear();
}

// Also forgets failed loads, so those paths are tried again. A load still on its way enters its
// result afterwards.
void GameApplication::ClearSingleSprites() {
    HOTFIX(ClearSingleSprites);
    mSingSprites.clear();
}
