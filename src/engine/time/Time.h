#pragma once
// Game time and the frame counter. The scene advances them once per frame; a paused app's game
// time stands still. With no window a frame is exactly 1/60 s.
#include <cstdint>

namespace engine {

class Time {
public:
    static double time() { return time_; }
    static float deltaTime() { return delta_; }
    static double realtimeSinceStartup() { return realtime_; }
    static int64_t frameCount() { return frames_; }
    static float timeScale() { return scale_; }
    static void SetTimeScale(float s) { scale_ = s; }

    // The scene's step: `dt` seconds of real frame time have passed.
    static void Advance(float dt) {
        delta_ = dt * scale_;
        time_ += delta_;
        realtime_ += dt;
        ++frames_;
    }

private:
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline float delta_ = 0;
    static inline float scale_ = 1;
    static inline int64_t frames_ = 0;
};

}  // namespace engine
