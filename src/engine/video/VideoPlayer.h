#pragma once
// The full-screen video player: a video over everything else, scaled to fill the screen keeping
// its aspect, on a background colour, with its controls (play and pause, a seek bar with the time,
// close). The back key closes it too, and so does the video's end. While it shows, the app is
// paused and has lost focus, as when the phone shows something of its own; both come back when it
// closes. A file that cannot be played shows a message for a few seconds, then the player closes.
// Headless, nothing is drawn: the video runs on game time, frame by frame, to its end.
//
//     engine::VideoPlayer::Play("file:///sdcard/clip.mp4", engine::Color{0, 0, 1, 1});
#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/Math.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

class VideoPlayer {
public:
    // Plays a local file ("file://" + path, or a plain path). A video already showing closes first.
    static void Play(const std::string& address, Color background);
    static void Close();
    static bool IsPlaying();

    // The controls, as the player's buttons use them.
    static void TogglePause();
    static bool IsPaused();
    static void SeekTo(double seconds);
    // Seconds into the video, and its length (0 while unknown).
    static double Position();
    static double Duration();

    // The frame on screen now (none before the first); its pixels are what the picture shows.
    static std::shared_ptr<const VideoFrame> ShownFrame();
    // The message shown in place of a video that cannot be played (empty when none).
    static const std::string& Message();

    // How long a message stays before the player closes.
    static constexpr double kMessageSeconds = 3.0;
    // Above every canvas of the game and of the host's covers.
    static constexpr int kSortingOrder = 31000;
};

}  // namespace engine
