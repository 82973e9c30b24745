/*
 * Sends calls out to an installed host function and queues the messages that come back, with both
 * kept in one state behind a mutex. Post only appends to the queue; Deliver, which Install hooks
 * into the scene's HostMessages phase, hands the messages on in the order posted.
 */
#include "engine/scene/HostBridge.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
struct Message {
    std::string object, method, text;
};
struct State {
    std::mutex mutex;
    HostBridge::Host host;
    std::vector<Message> queue;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void HostBridge::SetHost(Host host) {
    std::lock_guard lock(S().mutex);
    S().host = std::move(host);
}

reflect::Value HostBridge::Call(std::string_view method, const std::vector<reflect::Value>& args) {
    Host host;
    {
        std::lock_guard lock(S().mutex);
        // Copied so that the host runs without the lock: a host that calls Post from inside its
        // call would otherwise lock the same mutex twice.
        host = S().host;
    }
    if (!host) {
        Log::Info(fmt::format("host call {} with no host", method));
        return {};
    }
    return host(method, args);
}

void HostBridge::Post(std::string objectName, std::string method, std::string text) {
    std::lock_guard lock(S().mutex);
    S().queue.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void HostBridge::Deliver() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(S().mutex);
        // Receivers run after the lock is released. A message posted by one of them lands in the
        // emptied queue and waits for the next Deliver.
        batch.swap(S().queue);
    }
    for (auto& m : batch) {
        if (!Scene::Current().SendMessage(m.object, m.method, &m.text))
            Log::Fault(fmt::format("host message {}.{} found no receiver", m.object, m.method));
    }
}

size_t HostBridge::PendingCount() {
    std::lock_guard lock(S().mutex);
    return S().queue.size();
}

void HostBridge::Install() {
    static bool installed = false;
    // A second call adds nothing, so the scene does not get two delivery steps.
    if (installed) return;
    installed = true;
    Scene::Current().AddSystem(Phase::HostMessages, [](float) { Deliver(); });
}

}  // namespace engine
