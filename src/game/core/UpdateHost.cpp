/*
 * Runs a list of callbacks once per update, in the order they were added.
 */
#include "game/core/UpdateHost.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

void UpdateHost::AddUpdateListener(Callback<> func) {
    updateEvent.push_back(std::move(func));
}

void UpdateHost::RemoveUpdateListener(Callback<> func) {
    // The search runs backwards. In {a, b, a}, removing a finds index 2; base() of a reverse
    // iterator points one element further on, so next() comes first to hit index 2 itself. An
    // unknown callback changes nothing.
    auto it = std::find(updateEvent.rbegin(), updateEvent.rend(), func);
    if (it != updateEvent.rend()) updateEvent.erase(std::next(it).base());
}

void UpdateHost::OnUpdate() {
    if (updateEvent.empty()) return;
    // A copy: a callback may add or remove callbacks while the list runs.
    std::vector<Callback<>> calls = updateEvent;
    for (const auto& call : calls) call();
}

void UpdateHost::OnStart() {
    gameObject().DontDestroyOnLoad();
}

DEFINE_DESCRIPTION(UpdateHost)
