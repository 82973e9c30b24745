/*
 * Carries routines through Values in both directions and drives a script's step function as an
 * engine routine. To wraps a C++ routine in a RoutineHandoff; From unwraps it or, given another
 * function, builds a routine with RunStepFunction. RunStepFunction in turn converts a handed-over
 * routine back when a step asks to wait for one.
 */
#include "engine/script/RoutineValue.h"

#include "engine/script/Hotfix.h"

namespace engine::script {

reflect::ValueList RoutineHandoff::operator()(std::span<const reflect::Value>) const {
    throw ScriptError("a routine cannot be called; return it, or yield it inside routine()");
}

Routine RunStepFunction(std::shared_ptr<reflect::Function> step) {
    for (;;) {
        // Only the first result decides the wait: 0.5 waits half a second, while nil or no result
        // ends the routine.
        reflect::ValueList results = (*step)({});
        const reflect::Value wait = results.empty() ? reflect::Value() : results[0];
        using K = reflect::Value::Kind;
        if (wait.IsNone()) co_return;
        if (wait.GetKind() == K::Int || wait.GetKind() == K::Number) {
            WaitUntil seconds = WaitSeconds(wait.AsNumber());
            co_await seconds;
        } else if (wait.GetKind() == K::Function && wait.AsFunction().target<RoutineHandoff>()) {
            Routine inner = reflect::FromValue<Routine>(wait);
            co_await inner;
        } else {
            WaitUntil frame = NextFrame();
            co_await frame;
        }
    }
}

}  // namespace engine::script

namespace engine::reflect {

Value ValueTraits<Routine>::To(const Routine& routine) {
    // Results and arguments are temporaries or about to be handed to a patch: taking them is safe.
    auto owned = std::make_shared<Routine>(std::move(const_cast<Routine&>(routine)));
    if (!owned->Valid()) return Value();
    return Value(Function(script::RoutineHandoff{std::move(owned)}));
}

// None gives an empty routine, mirroring To. Taking a handoff moves its routine out, so each can
// be taken once.
Routine ValueTraits<Routine>::From(const Value& value) {
    if (value.IsNone()) return Routine();
    std::shared_ptr<Function> fn = value.FunctionPtr();
    if (!fn) throw ConversionError("a routine is a routine or a step function");
    if (auto* handoff = fn->target<script::RoutineHandoff>()) return std::move(*handoff->routine);
    return script::RunStepFunction(std::move(fn));
}

}  // namespace engine::reflect
