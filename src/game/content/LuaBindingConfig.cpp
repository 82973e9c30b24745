#include "game/content/LuaBindingConfig.h"

#include <functional>

#include "engine/reflect/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace engine {
class Sprite;
}

const std::vector<std::string> LuaBindingConfig::by_field = {
    "UIView",       "GameManager",    "ForData",       "DataManager",  "HttpTool",   "RecieveMessage",
    "KnifeManager", "GetJavaManager", "ButControlMgr", "PanelManager", "PopManager", "WeaponManager",
};

// The engine's types that scripts use, by the names the engine describes them under, and the
// game's classes that exist to be used by scripts.
const std::vector<std::string> LuaBindingConfig::ScriptCallableTypes = {
    // base object, value types, time
    "Object",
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
    // controls, resources and text assets
    "Image",
    "Resources",
    "TextAsset",
    // animation and rendering
    "Keyframe",
    "AnimationCurve",
    "AnimationClip",
    "Animator",
    "ParticleSystem",
    "SpriteRenderer",
    "Renderer",
    // web requests, maths, the log
    "WebRequest",
    "Mathf",
    "Log",
    // physics
    "Joint2D",
    "HingeJoint2D",
    "Rigidbody2D",
    // tweens
    "Tweens",
    "Tween",
    "Sequence",
    "Tweener",
    "TweenCallback",
    "Ease",
    "LoopType",
    "TweenParams",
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
    typeid(std::function<void(double)>),
    typeid(std::function<void(int)>),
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
