#pragma once
// The stand-in host's placeholders as a player meets them in the window: a dark cover over the game
// with the placeholder's label, the seconds left and its buttons (close a video early, link or
// refuse an account, cancel the picture picker). It sits on a canvas above every other one, so that
// taps meant for the game do not reach it while a placeholder shows.
#include "standin/host/StandinHost.h"

namespace standin {

class HostOverlay {
public:
    // Becomes the host's drawing hook.
    static void Install();
    // Called once a frame with what shows (kind None: nothing, and the cover goes).
    static void Draw(const StandinHost::Placeholder& shown);
    // The cover's sorting order: above every canvas of the game.
    static constexpr int kSortingOrder = 30000;
};

}  // namespace standin
