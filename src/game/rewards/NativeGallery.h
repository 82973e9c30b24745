#pragma once
// The phone's picture picker as the game sees it: requests to the host, and the host's answers
// (picture chosen, picture loaded, video chosen, error, cancel) handed to whoever listens. The
// component receives the host's messages; it sits on an object named "NativeGallery".
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class NativeGallery : public engine::Component {
    DESCRIBED(NativeGallery, engine::Component)
public:
    struct Listener {
        const void* owner = nullptr;
        std::function<void(const std::string& path, int orientation)> imageSelected;
        std::function<void(const std::string& path, int orientation)> imageLoaded;
        std::function<void(const std::string& path)> videoSelected;
        std::function<void(const std::string& message)> error;
        std::function<void()> cancelled;
    };

    static void Subscribe(Listener listener);
    static void Unsubscribe(const void* owner);
    // Asks the host for the permissions the picker needs.
    static void CheckPermission();
    // Opens the gallery for one picture, cropped to `aspectX`:`aspectY` when `crop` is set.
    static void GetImageFromGallery(bool crop, int aspectX, int aspectY);

    // Host messages; the text is {"path": ..., "orientation": n} or a plain message.
    void OnImageSelected(const std::string& text);
    void OnImageLoaded(const std::string& text);
    void OnVideoSelected(const std::string& text);
    void OnPickError(const std::string& text);
    void OnPickCancelled(const std::string& text);

private:
    static inline std::vector<Listener> listeners_;
};

DESCRIBE_SHARED(NativeGallery, OnImageSelected, OnImageLoaded, OnVideoSelected, OnPickError, OnPickCancelled)
