#pragma once
// The records an animator is written with in a template: states with their clips of key frames,
// parameters, and transitions with conditions.
//
//     - type: Animator
//       parameters: [{name: Playable}, {name: FruitHit, type: 1}]
//       states:
//         - name: Idle
//           loop: true
//         - name: Hit
//           length: 0.3
//           tracks:
//             - {property: scale, keys: [{time: 0, value: [1, 1, 1]}, {time: 0.15, value: [1.2, 1.2, 1]}]}
//             - {path: Lid, property: sprite, keys: [{time: 0, sprite: Sprite/lid_open}]}
//       transitions:
//         - {from: Idle, to: Hit, conditions: [{parameter: FruitHit}]}
//         - {from: Hit, to: Idle, hasExitTime: true}
//
// A track's property is one of position, anchoredPosition, scale, rotation (Euler angles), color,
// sprite, active, or "Component.field" for any described number, flag, vector or colour field;
// "Component.enabled" switches a component. Sprites and flags hold each key until the next.
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine {

struct AnimationKey {
    float time = 0;
    Vec4 value{0, 0, 0, 0};
    Ref<Sprite> sprite;
};

struct AnimationTrack {
    std::string path;  // child path from the animator's object; empty: the object itself
    std::string property;
    bool step = false;  // hold each key instead of blending
    std::vector<AnimationKey> keys;
};

// Calls `method` on the animator's object (each component that has it) when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
    std::string argument;  // passed when not empty
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimatorParameter {
    enum Type { Int = 0, Trigger = 1 };
    std::string name;
    int type = Int;
    int defaultValue = 0;
};

struct AnimatorCondition {
    enum Mode { If = 0, Equals = 1, NotEqual = 2, Greater = 3, Less = 4 };
    std::string parameter;
    int mode = If;  // If: the trigger is set
    int threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty or "Any": from every state
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;  // fraction of the state's length
    std::vector<AnimatorCondition> conditions;
};

}  // namespace engine

DESCRIBE(engine::AnimationKey, time, value, sprite)
DESCRIBE(engine::AnimationTrack, path, property, step, keys)
DESCRIBE(engine::AnimationEvent, time, method, argument)
DESCRIBE(engine::AnimatorState, name, length, loop, speed, tracks, events)
DESCRIBE(engine::AnimatorParameter, name, type, defaultValue)
DESCRIBE(engine::AnimatorCondition, parameter, mode, threshold)
DESCRIBE(engine::AnimatorTransition, from, to, hasExitTime, exitTime, conditions)
