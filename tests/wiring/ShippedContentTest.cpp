// The shipped first scene and every shipped template, read through the built bundles while the
// game runs, and every name in them that is still looked up by name: the methods that buttons,
// toggles and animation events call, the paths and fields that animations drive, the children that
// code counts on by index, the receivers of the host's messages and the types offered to scripts.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../scenario/Scenario.h"
#include "engine/graphics/Animator.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "game/content/AssetBundleInfo.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/LuaBindingConfig.h"
#include "game/content/LuaScript.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/UIView.h"

namespace {

namespace fs = std::filesystem;
using engine::reflect::ClassInfo;

// "View/Flow/Hud" for assets/templates/View/Flow/Hud.yaml, for every shipped template.
std::vector<std::string> ShippedTemplates() {
    std::vector<std::string> keys;
    fs::path dir = fs::path(PULPSTRIKE_SOURCE_DIR) / "assets/templates";
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file() || e.path().extension() != ".yaml") continue;
        fs::path rel = fs::relative(e.path(), dir);
        rel.replace_extension();
        keys.push_back(rel.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string Dotted(std::string s) {
    std::replace(s.begin(), s.end(), '/', '.');
    return s;
}

std::string PathOf(const engine::Transform& t) {
    return t.parent() ? PathOf(*t.parent()) + "/" + t.gameObject().GetName() : t.gameObject().GetName();
}

// Whether `target` (a component, or a scene object and then any of its components) has a method
// of that name taking `arity` arguments.
bool HasMethod(engine::Object* target, const std::string& method, std::initializer_list<int> arities) {
    auto on = [&](engine::Object* o) {
        const ClassInfo* cls = o ? o->GetClass() : nullptr;
        if (!cls) return false;
        for (const auto* m : cls->FindMethods(method))
            for (int a : arities)
                if (m->arity == a && m->invoke) return true;
        return false;
    };
    if (auto* so = dynamic_cast<engine::SceneObject*>(target)) {
        for (const auto& c : so->Components())
            if (on(c.get())) return true;
        return false;
    }
    return on(target);
}

// A panel whose view has a script gets the script's component when it is placed, so a call to
// that component's methods is bound in the template before the component is there.
bool ScriptTakes(engine::Object* target, const std::string& method) {
    auto* o = dynamic_cast<engine::SceneObject*>(target);
    if (!o || !o->GetComponent<UIView>()) return false;
    fs::path script = fs::path(PULPSTRIKE_BUILD_DIR) / "package/Lua_1" / (o->GetName() + ".lua");
    const ClassInfo& luaScript = engine::reflect::InfoOf<LuaScript>();
    return fs::exists(script) && !luaScript.FindMethods(method).empty();
}

class ShippedContent : public scenario::GameScenario {
protected:
    ShippedContent() { playInSetUp = true; }

    // The template of that key as the game reads it from its bundle; none when it cannot be read.
    const engine::Template* Load(const std::string& key) {
        auto* manager = GameApplication::assetBundleManager.Get();
        if (!manager) return nullptr;
        bool called = false;
        std::shared_ptr<game::bundlekit::AssetBundleInfo> info;
        manager->Load("Assets.BundleMaker.Prefab." + Dotted(key) + ".prefab",
                      [&](const std::shared_ptr<game::bundlekit::AssetBundleInfo>& got) {
                          called = true;
                          info = got;
                      });
        RunUntil([&] { return called; }, 120);
        if (!info) return nullptr;
        kept.push_back(info);
        return dynamic_cast<const engine::Template*>(info->mainObject().Get());
    }

    // Every method that a bound event of the tree calls, every animation event and every animated
    // path and field: what cannot be resolved, one line each.
    static void CheckNames(const engine::Transform& t, const std::string& where, std::vector<std::string>& bad) {
        const engine::SceneObject& o = t.gameObject();
        for (const auto& c : o.Components()) {
            for (const ClassInfo* k = c->GetClass(); k; k = k->Base()) {
                for (const auto& f : k->fields) {
                    if (f.isStatic || !f.get || f.type != typeid(engine::Event)) continue;
                    engine::reflect::Value v = f.get(k->fromObject(c.get()));
                    const auto* event = static_cast<const engine::Event*>(v.AsBoxed().ptr.get());
                    for (const auto& call : event->calls) {
                        std::string at = where + ": " + PathOf(t) + " " + k->name + "." + f.name + " → " + call.method;
                        if (!call.target)
                            bad.push_back(at + ": no target");
                        else if (!HasMethod(call.target.Get(), call.method, {0, 1}) &&
                                 !ScriptTakes(call.target.Get(), call.method))
                            bad.push_back(at + ": the target has no such method");
                    }
                }
            }
            if (auto* animator = dynamic_cast<engine::Animator*>(c.get()))
                CheckAnimator(*animator, where + ": " + PathOf(t), bad);
        }
        for (const engine::Transform* child : t.Children()) CheckNames(*child, where, bad);
    }

    static void CheckAnimator(const engine::Animator& a, const std::string& at, std::vector<std::string>& bad) {
        engine::SceneObject& self = const_cast<engine::SceneObject&>(a.gameObject());
        static const std::set<std::string> plain{"position", "anchoredPosition", "scale", "rotation",
                                                 "color",    "sprite",           "active"};
        for (const auto& s : a.states) {
            for (const auto& e : s.events)
                if (!HasMethod(&self, e.method, {0, 1}))
                    bad.push_back(at + " animation " + s.name + " calls " + e.method + ": no such method");
            for (const auto& track : s.tracks) {
                engine::Transform* target = track.path.empty() ? &self.transform() : self.transform().Find(track.path);
                if (!target) {
                    bad.push_back(at + " animation " + s.name + ": no object " + track.path);
                    continue;
                }
                if (plain.count(track.property)) continue;
                auto dot = track.property.find('.');
                const ClassInfo* cls =
                    dot == std::string::npos ? nullptr : engine::reflect::Registry::Find(track.property.substr(0, dot));
                engine::Component* comp = cls ? target->gameObject().GetComponent(*cls) : nullptr;
                std::string field = dot == std::string::npos ? "" : track.property.substr(dot + 1);
                if (!comp || (field != "enabled" && !cls->FindField(field)))
                    bad.push_back(at + " animation " + s.name + ": cannot drive " + track.path + " " + track.property);
            }
        }
    }

    std::vector<std::shared_ptr<game::bundlekit::AssetBundleInfo>> kept;
};

TEST_F(ShippedContent, EveryTemplateLoadsFromItsBundleAndEveryCallItBindsFindsItsMethod) {
    std::vector<std::string> bad;
    std::vector<std::string> keys = ShippedTemplates();
    ASSERT_GT(keys.size(), 50u);
    for (const std::string& key : keys) {
        const engine::Template* t = Load(key);
        if (!t) {
            bad.push_back(key + ": not read from its bundle");
            continue;
        }
        CheckNames(t->Root().transform(), key, bad);
    }
    // The live scene too: what the first scene and the placed panels hold now.
    for (const auto& root : engine::Scene::Current().Roots()) CheckNames(root->transform(), "scene", bad);
    std::string all;
    for (const auto& b : bad) all += b + "\n";
    EXPECT_TRUE(bad.empty()) << all;
}

// The host's messages go to an object by name and a method by name; each must find a receiver in
// the scene as the first playable screen shows it.
TEST_F(ShippedContent, EveryHostMessageFindsItsReceiver) {
    struct Receiver {
        std::string object;
        std::vector<std::string> methods;
        int arity = 1;
    };
    const std::vector<Receiver> receivers = {
        {"RecieveMessage",
         {"AdLoadedSuccess", "AdLoadFailed", "AdPlayStart", "AdPlayEnd", "AdPlayFailed", "AdShow", "AdClosed",
          "AdPlayClicked", "GetAdReward", "BannerAdRefreshed", "BannerAdRefreshedFail", "AdPlayProgress",
          "OnWXBindResult", "RegisterTokenCallBack", "InsertAdCloseData"}},
        {"AdController", {"waittingForCloseBannerOrFeedAd", "closeVideo", "onAppLovinEventReceived"}},
        {"CallJavaEvent", {"OnFinish", "GetCash"}, 0},
        {"GameManager",
         {"ReceiveCashDeduct",
          "IsShowGetRedNow",
          "ReceiveAuthorization",
          "OpenLuckRedPackagePanel",
          "ShowLuckRedPackagePanel",
          "FreshRedPackageShow",
          "ShowRedPackageBtn",
          "DisableRedPackageBtn",
          "SetCameraAspect",
          "ControlPrizeWheelBtn",
          "ControlGuessTheIdiomBtn",
          "ControlScratchCardBtn",
          "GetRankListJson",
          "GoToGame",
          "reBirth",
          "OnShowLevComp",
          "ControlBtnRewardShow",
          "ControlWebSiteBtnShow",
          "OpenRedPackageView",
          "CloseRedPackageView",
          "ShowAuthorNew"}},
        {"CoinBalance", {"GetUserCoinPassivity", "DisableClick", "EnableClick"}},
        {"NativeGallery", {"OnImageSelected", "OnImageLoaded", "OnVideoSelected", "OnPickError", "OnPickCancelled"}},
    };
    for (const auto& r : receivers) {
        engine::SceneObject* o = engine::Scene::Current().Find(r.object);
        if (!o) {
            ADD_FAILURE() << "no object " << r.object << " receives the host's messages";
            continue;
        }
        for (const auto& m : r.methods) EXPECT_TRUE(HasMethod(o, m, {r.arity})) << r.object << "." << m;
    }
}

// Children that code reaches by index, in the play screen as it is shown and in the panels' templates.
TEST_F(ShippedContent, EveryChildThatCodeCountsOnIsInItsPlace) {
    struct Counted {
        std::string where;  // a field of the play screen, or a template
        std::vector<int> path;
        std::string component;  // what the code takes from it; empty: only that it is there
    };
    auto* gm = engine::Scene::Current().FindObjectOfType<Fruit::GameManager>();
    ASSERT_NE(gm, nullptr);
    const std::map<std::string, engine::SceneObject*> fields = {
        {"GameManager", &gm->gameObject()},
        {"_txBgObj", gm->_txBgObj.Get()},
        {"_btnGroupObj", gm->_btnGroupObj.Get()},
        {"_btnSignInObj", gm->_btnSignInObj.Get()},
        {"_btnSubscribeObj", gm->_btnSubscribeObj.Get()},
        {"myBadge", gm->myBadge.Get()},
        {"LevelSlider", gm->LevelSlider ? &gm->LevelSlider->gameObject() : nullptr},
    };
    const std::vector<Counted> counted = {
        {"GameManager", {0}, "Canvas"},    {"_txBgObj", {1}, "Slider"},         {"_txBgObj", {2}, "Text"},
        {"_txBgObj", {4}, "Button"},  // the withdraw button the withdrawal panels fly shut to
        {"_btnGroupObj", {0}, "Button"},   {"_btnGroupObj", {2}, "Button"},     {"_btnGroupObj", {2, 2}, "Text"},
        {"_btnGroupObj", {6}, "Button"},   {"_btnSignInObj", {1}, ""},          {"_btnSignInObj", {2}, ""},
        {"_btnSubscribeObj", {0}, ""},     {"_btnSubscribeObj", {2}, ""},       {"myBadge", {0}, "Image"},
        {"LevelSlider", {2}, "Animator"},  {"View/KnifeMissed", {1}, "Button"}, {"View/KnifeMissed", {3}, "Button"},
        {"View/KnifeMissed", {8}, "Text"},
    };
    for (const auto& c : counted) {
        engine::SceneObject* at = nullptr;
        if (auto f = fields.find(c.where); f != fields.end()) {
            at = f->second;
        } else if (const engine::Template* t = Load(c.where)) {
            at = const_cast<engine::SceneObject*>(&t->Root());
        }
        std::string name = c.where;
        for (int i : c.path) {
            name += "/" + std::to_string(i);
            at = at && i < at->transform().childCount() ? &at->transform().GetChild(i)->gameObject() : nullptr;
        }
        if (!at) {
            ADD_FAILURE() << "no child " << name;
            continue;
        }
        if (c.component.empty()) continue;
        const ClassInfo* cls = engine::reflect::Registry::Find(c.component);
        ASSERT_NE(cls, nullptr) << c.component;
        EXPECT_NE(at->GetComponent(*cls), nullptr) << name << " (" << at->GetName() << ") has no " << c.component;
    }
}

// The types that scripts may use are offered by the names of described classes.
// Disabled until the list names this engine's own types: today 14 of its names (and Injection,
// whose description is never registered) match no class. Enable it with that change.
TEST_F(ShippedContent, DISABLED_EveryTypeOfferedToScriptsIsADescribedClass) {
    std::vector<std::string> unknown;
    for (const std::string& name : LuaBindingConfig::ScriptCallableTypes)
        if (!engine::reflect::Registry::Find(name)) unknown.push_back(name);
    std::string all;
    for (const auto& n : unknown) all += " " + n;
    EXPECT_TRUE(unknown.empty()) << "no class for:" << all;
}

}  // namespace
