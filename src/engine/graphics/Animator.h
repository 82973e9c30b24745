#pragma once
// A key-framed animation state machine: it plays one state's clip at a time and moves between
// states by transitions on integer and trigger parameters (and exit times). Clips set described
// fields of the object and its children. A trigger stays set until a transition uses it.
#include <string>
#include <vector>

#include "engine/graphics/AnimatorStates.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Animator : public Component {
    DESCRIBED(Animator, Component)
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    float speed = 1;

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Switches to `state` at once, at `normalizedTime` (0..1) of its clip. Layer -1 or 0: the only layer.
    void Play(const std::string& state);
    void PlayAt(const std::string& state, int layer, float normalizedTime);

    std::string currentStateName() const;
    bool IsInState(const std::string& name) const { return currentStateName() == name; }
    float normalizedTime() const;

    // One step of every enabled animator (the engine's animate phase).
    static void StepAll(float dt);
    void Step(float dt);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        Ref<Object> target;  // the object or component a track changes
        int kind = 0;        // see Animator.cpp
        const void* field = nullptr;
        const void* owner = nullptr;
        bool resolved = false;
    };
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    void Enter(int state, float time);
    void FireEvents(const AnimatorState& s, float from, float to);
    bool TryTransition();
    void Apply();
    void ApplyTrack(const AnimationTrack& track, Binding& b, float t);
    void Resolve(const AnimationTrack& track, Binding& b);

    std::vector<int> values_;
    std::vector<bool> triggers_;
    int current_ = -1;
    float time_ = 0;
    std::vector<Binding> bindings_;
    bool fresh_ = true;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Animator, states, parameters, transitions, defaultState, speed, SetInteger, GetInteger,
                SetTrigger, ResetTrigger, Play, PlayAt, currentStateName, IsInState, normalizedTime)
