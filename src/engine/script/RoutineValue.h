#pragma once
// How a routine crosses as a Value, so that a routine method can be patched and called by scripts.
// A C++ routine travels as a function that hands it over: a patch may return the routine of another
// method as it is. A script's own routine is a step function (see routine() in LuaEnv.h): each call
// runs it to its next wait and returns nil when it has ended, a number to wait that many seconds,
// such a handed-over routine to wait for it to end, or anything else to wait one frame.
#include <memory>
#include <span>

#include "engine/reflect/Traits.h"
#include "engine/time/Routine.h"

namespace engine::script {

struct RoutineHandoff {
    std::shared_ptr<Routine> routine;
    // A routine is started by the engine, not called: a script that calls one gets an error.
    reflect::ValueList operator()(std::span<const reflect::Value>) const;
};

Routine RunStepFunction(std::shared_ptr<reflect::Function> step);

}  // namespace engine::script

template <>
struct engine::reflect::ValueTraits<engine::Routine> {
    static constexpr bool convertible = true;
    // Takes the routine over: a routine is handed on, never shared.
    static Value To(const Routine& routine);
    static Routine From(const Value& value);
};
