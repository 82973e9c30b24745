#include "game/content/LuaBindingConfig.h"

#include <functional>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Ease.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "game/content/Injection.h"
#include "game/core/Util.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// What the engine offers scripts beside its described classes: the log, and the easings and loop
// types of tweens by name (a tween's SetEase and SetLoops take these numbers).
namespace script_types {

struct Log {
    static void Info(std::string text) { engine::Log::Info(text); }
    static void Warning(std::string text) { engine::Log::Warning(text); }
    static void Error(std::string text) { engine::Log::Error(text); }
};

#define SCRIPT_EASE(name) static constexpr int name = static_cast<int>(engine::Ease::name);
struct Ease {
    SCRIPT_EASE(Linear)
    SCRIPT_EASE(InSine)
    SCRIPT_EASE(OutSine)
    SCRIPT_EASE(InOutSine)
    SCRIPT_EASE(InQuad)
    SCRIPT_EASE(OutQuad)
    SCRIPT_EASE(InOutQuad)
    SCRIPT_EASE(InCubic)
    SCRIPT_EASE(OutCubic)
    SCRIPT_EASE(InOutCubic)
    SCRIPT_EASE(InQuart)
    SCRIPT_EASE(OutQuart)
    SCRIPT_EASE(InOutQuart)
    SCRIPT_EASE(InQuint)
    SCRIPT_EASE(OutQuint)
    SCRIPT_EASE(InOutQuint)
    SCRIPT_EASE(InExpo)
    SCRIPT_EASE(OutExpo)
    SCRIPT_EASE(InOutExpo)
    SCRIPT_EASE(InCirc)
    SCRIPT_EASE(OutCirc)
    SCRIPT_EASE(InOutCirc)
    SCRIPT_EASE(InBack)
    SCRIPT_EASE(OutBack)
    SCRIPT_EASE(InOutBack)
    SCRIPT_EASE(InElastic)
    SCRIPT_EASE(OutElastic)
    SCRIPT_EASE(InOutElastic)
    SCRIPT_EASE(InBounce)
    SCRIPT_EASE(OutBounce)
    SCRIPT_EASE(InOutBounce)
    // The curve's value at linear progress t.
    static float Evaluate(int ease, float t) { return engine::EaseValue(static_cast<engine::Ease>(ease), t); }
};
#undef SCRIPT_EASE

struct LoopType {
    static constexpr int Restart = static_cast<int>(engine::LoopType::Restart);
    static constexpr int Yoyo = static_cast<int>(engine::LoopType::Yoyo);
    static constexpr int Incremental = static_cast<int>(engine::LoopType::Incremental);
};

}  // namespace script_types

DESCRIBE(engine::Time, time, deltaTime, realtimeSinceStartup, frameCount, timeScale, SetTimeScale)
DESCRIBE(script_types::Log, Info, Warning, Error)
DESCRIBE(script_types::Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
         InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
         OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
         InOutBounce, Evaluate)
DESCRIBE(script_types::LoopType, Restart, Yoyo, Incremental)

const std::vector<std::string> LuaBindingConfig::by_field = {
    "UIView",       "GameManager",    "ForData",       "DataManager",  "HttpTool",   "RecieveMessage",
    "KnifeManager", "GetJavaManager", "ButControlMgr", "PanelManager", "PopManager", "WeaponManager",
};

// The engine's types that scripts use, by the names the engine describes them under, and the
// game's classes that exist to be used by scripts.
const std::vector<std::string> LuaBindingConfig::ScriptCallableTypes = {
    // value types, time
    "vec2",
    "vec3",
    "vec4",
    "Color",
    "Rect",
    "Time",
    // scene objects and their components
    "SceneObject",
    "Component",
    "Transform",
    "RectTransform",
    // controls and text assets
    "Image",
    "TextAsset",
    // animation and rendering
    "Keyframe",
    "AnimationCurve",
    "AnimationTrack",
    "Animator",
    "ParticleSystem",
    "SpriteRenderer",
    // the log
    "Log",
    // physics
    "HingeJoint2D",
    "Rigidbody2D",
    // tweens: the entry point, a tween, a sequence, easings and loop types
    "Tweens",
    "Tween",
    "Sequence",
    "Ease",
    "LoopType",
    // sound
    "AudioSource",
    "AudioClip",
    // the game's own classes made for scripts
    "LuaHost",
    "LuaScript",
    "LuaControlExtensions",
    "Injection",
    "Modules",
};

const std::vector<std::type_index> LuaBindingConfig::ScriptCallbackTypes = {
    typeid(std::function<void()>),
    typeid(std::function<double(double, double)>),
    typeid(std::function<void(std::string)>),
    typeid(std::function<void(engine::Vec2)>),
    typeid(std::function<void(engine::Vec3)>),
    typeid(std::function<void(engine::Ref<engine::SceneObject>)>),
    typeid(std::function<void(engine::Ref<engine::Sprite>)>),
    typeid(std::function<void(std::vector<engine::Ref<engine::Sprite>>)>),
    typeid(std::function<void(engine::Ref<engine::Texture>)>),  // what a surface is drawn with
    typeid(std::function<void(double)>),
    typeid(std::function<void(int)>),
    typeid(std::function<void(const Util::Json&)>),              // a JSON object, as the upgrade query hands it on
    typeid(std::function<void(const engine::reflect::Value&)>),  // what an event hands its listeners
    typeid(engine::Routine),
    typeid(std::function<float()>),
    typeid(std::function<void(float)>),
};

// The members that a target platform lacks have no counterpart in our engine; the list stays for
// members that must not be bound.
const std::vector<engine::script::BindingConfig::HiddenMember> LuaBindingConfig::BlackList = {};

bool LuaBindingConfig::MethodFilter(const engine::reflect::ClassInfo& cls, const engine::reflect::MethodInfo& method) {
    // Dictionary members that not every runtime has.
    if (!cls.name.starts_with("Dictionary")) return false;
    return method.name == "TryAdd" || (method.name == "Remove" && method.arity == 2);
}

engine::script::BindingConfig LuaBindingConfig::Make() {
    engine::script::BindingConfig config;
    config.hotfixTypes = by_field;
    config.callableTypes = ScriptCallableTypes;
    config.callbackTypes = ScriptCallbackTypes;
    config.hiddenMembers = BlackList;
    config.methodFilter = &MethodFilter;
    return config;
}
