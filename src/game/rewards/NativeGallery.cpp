/*
 * Passes picker requests to the host and spreads the host's answers. A request returns nothing:
 * its answer comes later as one of the On... messages, which carries no mark of who asked, so it
 * goes to all subscribed listeners. The list is static and so shared by the whole game. A listener
 * fills in just the callbacks it wants; empty ones are skipped.
 */
#include "game/rewards/NativeGallery.h"

#include <nlohmann/json.hpp>

#include "game/core/Modules.h"
#include "game/webservices/GetJavaManager.h"

namespace {
// Anything but a JSON object is taken as the path itself, with orientation 0. Parsing runs with
// exceptions off, so a plain path such as /a/b.jpg ends in the else branch instead of throwing.
void ReadPath(const std::string& text, std::string& path, int& orientation) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object()) {
        path = j.value("path", std::string());
        orientation = j.value("orientation", 0);
    } else {
        path = text;
        orientation = 0;
    }
}

// A copy, so that a listener may unsubscribe while it is told.
template <class F>
void Tell(const std::vector<NativeGallery::Listener>& listeners, F tell) {
    std::vector<NativeGallery::Listener> copy = listeners;
    for (const auto& l : copy) tell(l);
}
}  // namespace

void NativeGallery::Subscribe(Listener listener) {
    // Keeps one listener per owner: subscribing again replaces the earlier entry. Listeners that
    // leave owner null count as one owner and replace each other.
    Unsubscribe(listener.owner);
    listeners_.push_back(std::move(listener));
}

void NativeGallery::Unsubscribe(const void* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

void NativeGallery::CheckPermission() {
    GetJavaManager::GetInstance().jo().Call("CheckGalleryPermission");
}

void NativeGallery::GetImageFromGallery(bool crop, int aspectX, int aspectY) {
    GetJavaManager::GetInstance().jo().Call("PickImage", {crop, aspectX, aspectY});
}

void NativeGallery::OnImageSelected(const std::string& text) {
    std::string path;
    int orientation = 0;
    ReadPath(text, path, orientation);
    Tell(listeners_, [&](const Listener& l) {
        if (l.imageSelected) l.imageSelected(path, orientation);
    });
}

void NativeGallery::OnImageLoaded(const std::string& text) {
    std::string path;
    int orientation = 0;
    ReadPath(text, path, orientation);
    Tell(listeners_, [&](const Listener& l) {
        if (l.imageLoaded) l.imageLoaded(path, orientation);
    });
}

void NativeGallery::OnVideoSelected(const std::string& text) {
    Tell(listeners_, [&](const Listener& l) {
        if (l.videoSelected) l.videoSelected(text);
    });
}

void NativeGallery::OnPickError(const std::string& text) {
    Tell(listeners_, [&](const Listener& l) {
        if (l.error) l.error(text);
    });
}

void NativeGallery::OnPickCancelled(const std::string&) {
    Tell(listeners_, [&](const Listener& l) {
        if (l.cancelled) l.cancelled();
    });
}

DEFINE_DESCRIPTION(NativeGallery)
