/*
 * Forwards listeners and routines to one host component, which Host() creates on demand. Every
 * path goes through Host() instead of reading controller directly, so a host lost with its scene
 * is replaced on the next call. Listeners held by the lost host are not carried over to the new
 * one.
 */
#include "game/core/UpdateHostMgr.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/UpdateHost.h"

UpdateHostMgr::UpdateHostMgr() {
    // Creates the host right away instead of at the first listener or routine.
    Host();
}

UpdateHost& UpdateHostMgr::Host() {
    if (!controller) {
        engine::SceneObject& obj = engine::SceneObject::Create("UpdateHost");
        // Also before its first frame: a scene load in the frame that made it must not end it.
        obj.DontDestroyOnLoad();
        controller = &obj.AddComponent<UpdateHost>();
    }
    return *controller;
}

void UpdateHostMgr::AddUpdateListener(Callback<> func) {
    Host().AddUpdateListener(std::move(func));
}

void UpdateHostMgr::RemoveUpdateListener(Callback<> func) {
    Host().RemoveUpdateListener(std::move(func));
}

engine::RoutineId UpdateHostMgr::StartRoutine(engine::Routine routine) {
    return engine::StartRoutine(&Host(), std::move(routine));
}

engine::RoutineId UpdateHostMgr::StartRoutine(const std::string& methodName) {
    return StartByName(methodName, {});
}

engine::RoutineId UpdateHostMgr::StartRoutine(const std::string& methodName, const engine::reflect::Value& value) {
    return StartByName(methodName, {value});
}

// Overloads are told apart by argument count: an empty list matches a routine without parameters,
// a list of one value a routine with one. The first match is invoked to obtain its routine object,
// which then runs on the host. A described method that is not a routine is passed over and,
// without another match, ends in the error below.
engine::RoutineId UpdateHostMgr::StartByName(const std::string& methodName, const engine::reflect::ValueList& args) {
    UpdateHost& host = Host();
    const engine::reflect::ClassInfo& cls = engine::reflect::InfoOf<UpdateHost>();
    for (const engine::reflect::MethodInfo* m : cls.FindMethods(methodName)) {
        if (!m->isRoutine || !m->invoke || m->arity != static_cast<int>(args.size())) continue;
        engine::reflect::ValueList results = m->invoke(&host, args);
        if (results.empty()) return 0;
        return engine::StartRoutine(&host, engine::reflect::FromValue<engine::Routine>(results[0]));
    }
    engine::Log::Error("UpdateHost has no routine " + methodName);
    return 0;
}
