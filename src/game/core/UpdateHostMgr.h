#pragma once
// Gives plain classes the frame loop: callbacks run once per frame and routines resumed once per
// frame, all on one shared host object that survives scene loads.
#include <string>

#include "engine/reflect/Value.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/BaseManager.h"
#include "game/core/Callback.h"

class UpdateHost;

class UpdateHostMgr : public BaseManager<UpdateHostMgr> {
public:
    // Makes the scene object "UpdateHost" with its component.
    UpdateHostMgr();

    engine::Ref<UpdateHost> controller;

    void AddUpdateListener(Callback<> func);
    void RemoveUpdateListener(Callback<> func);

    // Runs `routine` on the host object; its handle, 0 when it ended at once.
    engine::RoutineId StartRoutine(engine::Routine routine);
    // Starts a routine method of the host component by name (with one argument in the second form);
    // logs and returns 0 when the host has no such routine.
    engine::RoutineId StartRoutine(const std::string& methodName);
    engine::RoutineId StartRoutine(const std::string& methodName, const engine::reflect::Value& value);

    // The host component; made again should a scene clear have taken it.
    UpdateHost& Host();

private:
    engine::RoutineId StartByName(const std::string& methodName, const engine::reflect::ValueList& args);
};
