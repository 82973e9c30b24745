/*
 * Runs key-framed states on a scene object. StepAll steps the enabled animators; each Step
 * advances the clip time, fires the events it passed, tries the transitions and, if none was
 * taken, applies the tracks at the new time. Enter is the one way into a state and empties the
 * bindings, which Apply then fills through Resolve, so names are looked up once per state and not
 * at each step. Parameter values and triggers sit in arrays parallel to the parameter list.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/AnimationTarget.h"
#include "engine/scene/Event.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// What a binding writes to. ApplyTrack casts the target by this kind alone, so Resolve must set
// kind and target together. Unresolved is 0, the default of a fresh binding.
enum Kind { Unresolved, Position, AnchoredPosition, Scale, Rotation, Tint, Picture, Active, Enabled, Field };

// The enabled animators, added in OnEnable and removed in OnDisable.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> v;
    return v;
}

// Returns the blended value at t and, through held, the key last reached, which sprites and flags
// use instead of a blend. Keys must be sorted by time and not empty; Apply skips empty tracks.
// Before the first key and after the last, the end key is held.
Vec4 Sample(const AnimationTrack& track, float t, const AnimationKey** held) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) {
        *held = &keys.front();
        return keys.front().value;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            *held = &keys[i - 1];
            if (track.step) return keys[i - 1].value;
            float span = keys[i].time - keys[i - 1].time;
            // Keys of 1 at 0 s and 1.2 at 0.15 s, sampled at 0.075 s, give s = 0.5 and the value
            // 1.1.
            float s = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * s;
        }
    }
    *held = &keys.back();
    return keys.back().value;
}

}  // namespace

void Animator::OnCreate() {
    values_.assign(parameters.size(), 0);
    triggers_.assign(parameters.size(), false);
    for (size_t i = 0; i < parameters.size(); ++i) values_[i] = parameters[i].defaultValue;
}

// Enabling starts the default state from its beginning; parameters keep their values, so that a
// value set while the animator was off is seen when it comes on.
void Animator::OnEnable() {
    Live().push_back(this);
    // With no states, or a default name that matches none, this is -1, and Step then does nothing.
    int start = defaultState.empty() ? (states.empty() ? -1 : 0) : FindState(defaultState);
    Enter(start, 0);
    fresh_ = true;
}

void Animator::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int Animator::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

void Animator::SetInteger(const std::string& name, int value) {
    int i = FindParameter(name);
    if (i < 0) {
        Log::Warning("animator of " + GetName() + " has no parameter " + name);
        return;
    }
    // The arrays can be shorter than the parameter list, as before OnCreate has run. This refill
    // also puts the other parameters back to their defaults and clears the triggers.
    if (values_.size() < parameters.size()) OnCreate();
    values_[i] = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = FindParameter(name);
    // An unknown name reads as 0; a parameter without a stored value yet reads as its default.
    if (i < 0 || size_t(i) >= values_.size()) return i < 0 ? 0 : parameters[i].defaultValue;
    return values_[i];
}

void Animator::SetTrigger(const std::string& name) {
    int i = FindParameter(name);
    if (i < 0) {
        Log::Warning("animator of " + GetName() + " has no parameter " + name);
        return;
    }
    if (triggers_.size() < parameters.size()) OnCreate();
    triggers_[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = FindParameter(name);
    if (i >= 0 && size_t(i) < triggers_.size()) triggers_[i] = false;
}

void Animator::Play(const std::string& state) {
    PlayAt(state, -1, 0);
}

void Animator::PlayAt(const std::string& state, int /*layer*/, float normalizedTime) {
    int i = FindState(state);
    if (i < 0) {
        Log::Warning("animator of " + GetName() + " has no state " + state);
        return;
    }
    // Turns the fraction into seconds: 0.5 of a 0.3 s clip starts at 0.15 s. Negative fractions
    // start at 0.
    Enter(i, std::max(0.0f, normalizedTime) * states[i].length);
    fresh_ = true;
}

std::string Animator::currentStateName() const {
    return current_ >= 0 && size_t(current_) < states.size() ? states[current_].name : std::string();
}

float Animator::normalizedTime() const {
    if (current_ < 0 || size_t(current_) >= states.size()) return 0;
    float len = states[current_].length;
    // A state without length counts as finished, so a transition with the default exit time can
    // leave it.
    return len > 0 ? time_ / len : 1;
}

void Animator::Enter(int state, float time) {
    current_ = state;
    time_ = time;
    bindings_.clear();
    // One binding per track, at the same index; Apply depends on this pairing.
    if (state >= 0) bindings_.resize(states[state].tracks.size());
}

void Animator::StepAll(float dt) {
    static std::vector<Ref<Animator>> batch;
    // Works on a copy, since events and tracks can enable or disable animators and so change the
    // live list during the loop. The references are checked again just before each step.
    batch.assign(Live().begin(), Live().end());
    for (auto& a : batch)
        if (a && a->IsActiveAndEnabled()) Guarded("animator", a.Get(), [&] { a->Step(dt); });
    batch.clear();
}

void Animator::Step(float dt) {
    if (current_ < 0 || size_t(current_) >= states.size()) return;
    if (fresh_) {
        // The first step shows the state's start before time moves.
        fresh_ = false;
        // The range excludes its start, so -1 is needed to fire events at time 0. A state started
        // midway also fires the events before that point.
        FireEvents(states[current_], -1, time_);
        if (TryTransition()) return;
        Apply();
        return;
    }
    const AnimatorState& s = states[current_];
    float before = time_;
    time_ += dt * speed * s.speed;
    if (s.loop && s.length > 0) {
        if (time_ >= s.length) {
            // A wrap fires in two parts. With length 1, going from 0.9 to 1.2 fires events in
            // (0.9, 1], sets the time to 0.2, then fires those from 0 to 0.2.
            FireEvents(s, before, s.length);
            time_ = std::fmod(time_, s.length);
            FireEvents(s, -1, time_);
        } else {
            FireEvents(s, before, time_);
        }
    } else {
        // Held at the end, the time stops changing, so later steps have an empty range and an
        // event at the very end fires once.
        time_ = std::min(time_, s.length);
        FireEvents(s, before, time_);
    }
    if (!IsActiveAndEnabled() || current_ < 0) return;  // an event hid the object
    if (TryTransition()) return;
    Apply();
}

// The range is open at from and closed at to, so consecutive steps share a boundary without firing
// its event twice.
void Animator::FireEvents(const AnimatorState& s, float from, float to) {
    for (const AnimationEvent& e : s.events) {
        if (e.time > from && e.time <= to) {
            std::vector<reflect::Value> args;
            if (!e.argument.empty()) args.emplace_back(e.argument);
            if (!CallByName(&gameObject(), e.method, args))
                Log::Fault("animation event " + e.method + " found no receiver on " + GetName());
        }
    }
}

// Takes the first transition in list order whose source, exit time and conditions all fit, so
// order is priority. At most one is taken per call.
bool Animator::TryTransition() {
    const std::string& name = states[current_].name;
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && t.from != "Any" && t.from != name) continue;
        // An unconditional transition from any state would otherwise restart its own target over
        // and over.
        if ((t.from.empty() || t.from == "Any") && t.to == name && t.conditions.empty()) continue;
        // Stepping wraps a looping state's time below its length, so an exit time of 1 is not
        // reached there; a loop needs a smaller fraction.
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        // With neither exit time nor conditions there is nothing to wait for, and the transition
        // is ignored.
        if (!t.hasExitTime && t.conditions.empty()) continue;
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            int p = FindParameter(c.parameter);
            if (p < 0) {
                ok = false;
                break;
            }
            int v = size_t(p) < values_.size() ? values_[p] : 0;
            switch (c.mode) {
                case AnimatorCondition::If:
                    ok = size_t(p) < triggers_.size() && triggers_[p];
                    break;
                case AnimatorCondition::Equals:
                    ok = v == c.threshold;
                    break;
                case AnimatorCondition::NotEqual:
                    ok = v != c.threshold;
                    break;
                case AnimatorCondition::Greater:
                    ok = v > c.threshold;
                    break;
                case AnimatorCondition::Less:
                    ok = v < c.threshold;
                    break;
                default:
                    ok = false;
            }
            if (!ok) break;
        }
        if (!ok) continue;
        // Triggers are cleared only after all conditions hold, so a transition that fails on
        // another condition leaves them set for a later one.
        for (const AnimatorCondition& c : t.conditions) {
            int p = FindParameter(c.parameter);
            if (c.mode == AnimatorCondition::If && p >= 0 && size_t(p) < triggers_.size()) triggers_[p] = false;
        }
        int to = FindState(t.to);
        if (to < 0) {
            Log::Warning("animator of " + GetName() + " has no state " + t.to);
            continue;
        }
        Enter(to, 0);
        // Fires just the events at time 0; the next step continues from there. Applying at once
        // shows the new state in this same step.
        FireEvents(states[to], -1, 0);
        Apply();
        return true;
    }
    return false;
}

void Animator::Apply() {
    const AnimatorState& s = states[current_];
    for (size_t i = 0; i < s.tracks.size() && i < bindings_.size(); ++i) {
        if (s.tracks[i].keys.empty()) continue;
        Binding& b = bindings_[i];
        // An empty target is looked up again at each call, so a child that appears later is picked
        // up.
        if (!b.resolved || !b.target) Resolve(s.tracks[i], b);
        if (b.kind != Unresolved && b.target) ApplyTrack(s.tracks[i], b, time_);
    }
}

// Turns a track's path and property into a target and a kind. The fixed property names are tried
// first, then "Component.field". The binding is reset first, so nothing of an earlier target
// remains.
void Animator::Resolve(const AnimationTrack& track, Binding& b) {
    b = Binding{};
    b.resolved = true;
    Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
    if (!t) {
        Log::Warning("animator of " + GetName() + " finds no child " + track.path);
        return;
    }
    SceneObject& o = t->gameObject();
    const std::string& p = track.property;
    if (p == "position" || p == "anchoredPosition" || p == "scale" || p == "rotation") {
        b.target = t;
        b.kind = p == "position"           ? Position
                 : p == "anchoredPosition" ? AnchoredPosition
                 : p == "scale"            ? Scale
                                           : Rotation;
        // Only an object with a rect transform has an anchored position, and ApplyTrack casts to
        // that type without a check.
        if (b.kind == AnchoredPosition && !o.rectTransform()) b.kind = Unresolved;
    } else if (p == "active") {
        b.target = &o;
        b.kind = Active;
    } else if (p == "color" || p == "sprite") {
        // The first component that implements AnimationTarget gets the track; others on the same
        // object are left alone.
        for (auto& c : o.Components())
            if (dynamic_cast<AnimationTarget*>(c.get())) {
                b.target = c.get();
                b.kind = p == "color" ? Tint : Picture;
                break;
            }
    } else if (auto dot = p.find('.'); dot != std::string::npos) {
        // Splits at the first dot: "Animator.speed" looks up the class Animator and then its field
        // speed.
        const reflect::ClassInfo* cls = reflect::Registry::Find(p.substr(0, dot));
        Component* c = cls ? o.GetComponent(*cls) : nullptr;
        std::string field = p.substr(dot + 1);
        if (c && field == "enabled") {
            b.target = c;
            b.kind = Enabled;
        } else if (c) {
            const reflect::ClassInfo* owner = nullptr;
            // The owner is kept with the field because ApplyTrack needs it to turn the object into
            // the pointer that the field's get and set take.
            const reflect::FieldInfo* f = c->GetClass()->FindField(field, &owner);
            if (f && f->convertible) {
                b.target = c;
                b.kind = Field;
                b.field = f;
                b.owner = owner;
            }
        }
    }
    if (b.kind == Unresolved) Log::Warning("animator of " + GetName() + " cannot animate '" + p + "'");
}

void Animator::ApplyTrack(const AnimationTrack& track, Binding& b, float t) {
    const AnimationKey* held = nullptr;
    Vec4 v = Sample(track, t, &held);
    switch (b.kind) {
        case Position: {
            auto* tr = static_cast<Transform*>(b.target.Get());
            tr->SetLocalPosition(Vec3(v));
            break;
        }
        case AnchoredPosition: {
            auto* rt = static_cast<RectTransform*>(b.target.Get());
            // Touch is called only on a real change, so a held key does not mark the rectangle at
            // every step.
            if (rt->anchoredPosition != Vec2(v)) {
                rt->anchoredPosition = Vec2(v);
                rt->Touch();
            }
            break;
        }
        case Scale:
            static_cast<Transform*>(b.target.Get())->SetLocalScale(Vec3(v));
            break;
        case Rotation:
            static_cast<Transform*>(b.target.Get())->SetLocalEulerAngles(Vec3(v));
            break;
        case Tint:
            // The target is held as an Object, which is unrelated to AnimationTarget, so a static
            // cast cannot reach it. Resolve has already checked that this cast succeeds.
            dynamic_cast<AnimationTarget*>(b.target.Get())->AnimateColor(Color{v.x, v.y, v.z, v.w});
            break;
        case Picture:
            dynamic_cast<AnimationTarget*>(b.target.Get())->AnimateSprite(held->sprite.Get());
            break;
        case Active: {
            auto* o = static_cast<SceneObject*>(b.target.Get());
            // Flags read the held key. With keys 1 at 0 s and 0 at 1 s the object stays on until 1
            // s, where a blend would turn it off at 0.5 s.
            bool on = held->value.x > 0.5f;
            if (o->activeSelf() != on) o->SetActive(on);
            break;
        }
        case Enabled:
            static_cast<Component*>(b.target.Get())->SetEnabled(held->value.x > 0.5f);
            break;
        case Field: {
            auto* f = static_cast<const reflect::FieldInfo*>(b.field);
            auto* owner = static_cast<const reflect::ClassInfo*>(b.owner);
            void* self = owner->fromObject(b.target.Get());
            // The current value is read only for its kind, which decides the type written back.
            reflect::Value sample = f->get(self);
            using K = reflect::Value::Kind;
            switch (sample.GetKind()) {
                case K::Bool:
                    f->set(self, reflect::Value(held->value.x > 0.5f));
                    break;
                case K::Int:
                    // Blended values are rounded to the nearest whole number, halves away from
                    // zero: 2.5 becomes 3.
                    f->set(self, reflect::Value(int64_t(std::lround(v.x))));
                    break;
                case K::Number:
                    f->set(self, reflect::Value(double(v.x)));
                    break;
                case K::Boxed: {
                    // Boxed values are told apart by class name: colours and vectors take as many
                    // components as they have, and other classes are left unchanged.
                    const std::string& n = sample.AsBoxed().cls->name;
                    if (n == "Color") f->set(self, reflect::ToValue(Color{v.x, v.y, v.z, v.w}));
                    if (n == "vec2") f->set(self, reflect::ToValue(Vec2(v)));
                    if (n == "vec3") f->set(self, reflect::ToValue(Vec3(v)));
                    if (n == "vec4") f->set(self, reflect::ToValue(v));
                    break;
                }
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Animator)
