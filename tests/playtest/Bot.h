#pragma once
// The playtest bot: plays the running game as a player does, by taps at screen positions only. It
// reads the scene to aim (where the knife, the targets and the controls are) and to notice how it
// fares, but never calls the game. Playing, it throws when a fruit will cross the knife's lane and
// no bomb will, starts levels from the home screen and closes the pop-ups in its way; as a monkey it
// taps at random.
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Controls.h"
#include "TargetTracker.h"

class Bot {
public:
    static constexpr double kStuckSeconds = 120;

    Bot(uint64_t seed, std::filesystem::path shots);

    // Decides and taps for this frame, then runs it.
    void PlayFrame();
    // A random tap (at a random place or on a random control), or a pause of the app, or the early
    // close of a video, and the frame.
    void MonkeyFrame();
    // Runs the frame without a decision.
    void IdleFrame();

    int LevelsWon() const { return levelsWon_; }
    int64_t Frames() const { return frames_; }
    double GameSeconds() const { return frames_ / 60.0; }
    bool Stuck() const { return GameSeconds() - lastProgress_ > kStuckSeconds; }
    // Counts a fresh start of progress (after the monkey, whose taps may legitimately go nowhere).
    void ResetProgress() { lastProgress_ = GameSeconds(); }
    const std::set<std::string>& ShapesPlayed() const { return shapes_; }
    int Throws() const { return throws_; }
    int Lost() const { return lostRuns_; }
    // Every tap and the stored progress, folded: two runs that played alike give the same value.
    uint64_t StateHash() const;

    enum class Screen { Starting, Home, Play, Panel };
    // What the player sees now.
    Screen Look();

private:
    void Observe();
    bool TryThrow();
    void HandlePanel();
    void Tap(engine::Vec2 screen);
    void MaybeShoot(Screen screen);
    engine::Vec2 ThrowPoint() const;
    float FlightTime(float fromY, float toY) const;

    struct Claim {
        engine::Ref<engine::SceneObject> target;
        int64_t until = 0;  // frame
    };
    std::vector<Claim> claims_;  // fruit that a knife in flight is foretold to cut
    std::mt19937_64 random_;
    std::filesystem::path shots_;
    TargetTracker tracker_;
    int64_t frames_ = 0;
    int levelsWon_ = 0;
    int lastLevel_ = -1;
    double lastProgress_ = 0;
    size_t lastFruit_ = 0;
    int cooldown_ = 0;
    int panelFrames_ = 0;
    int waitFrames_ = 0;
    int throws_ = 0;
    int lostRuns_ = 0;
    bool wasMissShown_ = false;
    uint64_t tapHash_ = 1469598103934665603ull;
    std::set<std::string> shapes_;
    std::set<std::string> shotKeys_;
    std::string pendingKey_;
    int pendingFrames_ = 0;
    int pauseFrames_ = 0;
    // What a tap would reach, taken once a frame: the bot looks at it more than once between two
    // frames, when nothing can have moved.
    const engine::RaycastSnapshot& Under() const;
    mutable engine::RaycastSnapshot under_;
    mutable int64_t underFrame_ = -1;
    mutable int64_t throwPointFrame_ = -1;
    mutable engine::Vec2 throwPoint_{-1, -1};
};
