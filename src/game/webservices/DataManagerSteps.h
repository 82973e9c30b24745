#pragma once
// Small steps that the sources of DataManager share: stored values, texts for the log, children.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"
#include "game/core/Util.h"

class PanelManager;
class PopManager;
namespace Fruit {
class GameManager;
}

namespace data_steps {

// The panel manager of the start-up; it is placed before the login begins, so none is a fault.
PanelManager& Panels();
// The play-screen controller that the panel manager holds; none before the start-up placed them.
Fruit::GameManager* Gm();
// The red-packet bar. Its play screen is still hidden while the login runs, so before it is first
// shown it is reached through its placed panel; none is a fault.
PopManager& Bar();
// PopTip.ShowPop.
void Toast(const std::string& text);
// The placed panel `name` on the game canvas (placed on the first request), at scale 1 and the size
// of the start-up picture, handed to `placed`.
void PlaceOnGameCanvas(const std::string& name, std::function<void(engine::SceneObject&)> placed);
// Places the panel `name` once: the panel manager keeps it in `field`, `keep` sees it when it is
// placed, and `act` runs once it is there (at once when it already was).
void PlaceOnce(const std::string& name, engine::Ref<engine::SceneObject> PanelManager::*field,
               std::function<void(engine::SceneObject&)> keep, std::function<void()> act);

inline int Level() {
    return engine::Settings::GetInt("LevCount", 0);
}

// The red-packet tutorial: the first level of a new player in the red-packet edition.
inline bool InTutorial() {
    return !engine::Settings::HasKey("Guide") && Level() == 1 && Modules::isHbVersion;
}

// A login token that may be stored: every request carries it in a header, and one longer than this
// would make the requests too large to send (servers commonly refuse headers past 8 kB), so that no
// later login could replace it.
inline bool UsableLoginToken(const std::string& token) {
    constexpr size_t kMaxTokenLength = 4096;
    return !token.empty() && token.size() <= kMaxTokenLength;
}

// The current local time as the log shows it.
inline std::string NowText() {
    return Util::FormatDate(Util::DateNow(), "yyyy/MM/dd HH:mm:ss");
}

inline void SetActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

inline engine::SceneObject* Child(const engine::Ref<engine::SceneObject>& obj, int index) {
    if (!obj) return nullptr;
    const auto& children = obj->transform().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[static_cast<size_t>(index)]->gameObject();
}

inline void SetChildActive(const engine::Ref<engine::SceneObject>& obj, int index, bool active) {
    if (engine::SceneObject* c = Child(obj, index)) c->SetActive(active);
}

// The text of a member as the reply handlers compare it ("200", "1").
inline std::string TextOf(const Util::Json& object, const std::string& key) {
    return Util::GetString(Util::Member(object, key));
}

}  // namespace data_steps
