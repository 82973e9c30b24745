#pragma once
// The bridge to the host: the app's platform part outside this program. The game calls named host
// methods with arguments; the host answers with messages addressed to a scene object and a method,
// with one text argument, which reach that object in a later frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class HostBridge {
public:
    using Host = std::function<reflect::Value(std::string_view method, const std::vector<reflect::Value>& args)>;

    // Installs the host; with none, calls are logged and answer none.
    static void SetHost(Host host);
    static reflect::Value Call(std::string_view method, const std::vector<reflect::Value>& args = {});

    // From the host (any thread): delivered in the next frame's host-message phase.
    static void Post(std::string objectName, std::string method, std::string text);
    // Delivers what was posted before this frame; the scene's first phase calls it.
    static void Deliver();
    static size_t PendingCount();
    static void Install();
};

}  // namespace engine
