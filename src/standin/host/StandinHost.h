#pragma once
// The stand-in for the phone's host activity: it offers every host method that the game calls and
// answers with host messages in a later frame. Rewarded videos and interstitials are plainly
// labelled placeholders that pause the game while they show, as on a phone; account linking is a
// small dialog; banners, native ads, analytics, sharing and vibration are only logged. The
// registration token and the device fields are made once per profile and kept there.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace standin {

class StandinHost {
public:
    struct Options {
        // Where the registration token and device fields are kept (made on first use).
        std::filesystem::path stateFile;
        // The scene object that receives the host's messages.
        std::string receiver = "RecieveMessage";
        double videoSeconds = 3.0;
        double interstitialSeconds = 2.0;
    };

    // What is being shown over the game, for the drawing hook and the placeholder's buttons.
    struct Placeholder {
        enum class Kind { None, RewardedVideo, Interstitial, BindDialog, PicturePicker };
        Kind kind = Kind::None;
        std::string label;       // the text the placeholder shows
        std::string placement;   // the placement identifier the game asked for
        double secondsLeft = 0;  // until a video or interstitial ends by itself
        bool closable = false;   // a close button is offered
    };
    using DrawHook = std::function<void(const Placeholder&)>;

    // Answers that tests (or a player's dialog) choose; without a script the defaults apply.
    enum class VideoAnswer { Watch, CloseEarly, Fail };
    enum class BindAnswer { Succeed, Fail };

    // Installs the host on the engine's bridge and its per-frame step on the scene.
    static void Install(Options options);
    static void Uninstall();
    static bool Installed();

    // The next rewarded video / interstitial / binding request answers so.
    static void ScriptVideo(VideoAnswer answer);
    static void ScriptInterstitial(VideoAnswer answer);
    static void ScriptBind(BindAnswer answer);
    // The next registration-token answer is this text (empty: the host has no token).
    static void ScriptToken(std::string text);

    // The graphics code draws the placeholder from this hook, called once a frame (with kind None
    // when nothing shows). Without one, an account link is accepted at once.
    static void SetDrawHook(DrawHook hook);
    static const Placeholder& Showing();
    // The placeholder's close button: a video closed before its end pays nothing.
    static void CloseEarly();
    // The binding dialog's two buttons.
    static void AnswerBind(bool link);

    // The picture and video picker: while it shows, the player types a file's path in the window
    // and presses Return (Escape cancels). A picture is cropped square about its centre, kept in
    // the profile beside the state file, and announced to the game's "NativeGallery" object; any
    // other file is announced as the video chosen, for the game's player to play or refuse. A path
    // that names no file is a picker error.
    static void GiveFile(const std::filesystem::path& file);
    static void CancelPicker();
    // The picker's messages go to this object.
    static constexpr const char* kGalleryReceiver = "NativeGallery";

    // The device fields as the registration-token message carries them (JSON text).
    static std::string DeviceFields();
    // Every host method called, in order (for tests and the log).
    static const std::vector<std::string>& Calls();
    // The last download page asked for, shown as an address.
    static const std::string& DownloadAddress();

private:
    static engine::reflect::Value Handle(std::string_view method, const std::vector<engine::reflect::Value>& args);
    static void Step(float dt);
};

}  // namespace standin
