/*
 * Drives the player and its decoder with clips whose frame colours encode their index, so that a
 * picture read back tells which frame it is. The player tests share a fixture that starts a
 * headless app. They call Play and then run frames until the player ends or a limit is hit,
 * injecting taps and the back key between frames. A component in the scene records the pause and
 * focus calls it gets, and a logged fault fails the test at teardown. The decoder tests use no
 * app: they talk to a VideoDecoder directly and wait in real time while it reads ahead.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ClipMaker.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"

namespace fs = std::filesystem;
using engine::VideoPlayer;

namespace {

// Global, so it outlives each scene; SetUp and each case of the broken-file test empty it before
// playing.
std::vector<std::string> appCalls;

// Stands for the game under the player: what it is told, and the back keys it sees.
class GameUnder : public engine::Component {
    DESCRIBED(GameUnder, engine::Component)
public:
    // Counts only the presses that get past the player, so it must stay 0 while the player takes
    // the key.
    int backKeys = 0;
    void OnUpdate() override {
        if (engine::Input::GetBackKeyDown()) ++backKeys;
    }
    void OnApplicationPause(bool paused) override { appCalls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { appCalls.push_back(focused ? "focus" : "blur"); }
};

const engine::Color kBlue{0, 0, 1, 1};
const std::vector<std::string> kCovered{"blur", "pause"};
const std::vector<std::string> kCoveredAndBack{"blur", "pause", "resume", "focus"};

// Reads a tightly packed RGBA picture, four bytes a pixel. For 64 x 64 the centre is pixel 32 * 64
// + 32 = 2080, at byte 8320. The frame must not be empty.
clips::Rgb Centre(const engine::VideoFrame& f) {
    const uint8_t* p = &f.rgba[(size_t(f.height / 2) * f.width + f.width / 2) * 4];
    return {p[0], p[1], p[2]};
}

// With no picture shown the result is -1, which matches no clip index, so a comparison with an
// expected frame fails.
int ShownIndex() {
    auto f = VideoPlayer::ShownFrame();
    return f ? clips::FrameIndexOf(Centre(*f)) : -1;
}

}  // namespace

DESCRIBE(GameUnder, backKeys)

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("pulpstrike-video-" + std::to_string(getpid()));
        fs::create_directories(dir);
        engine::App::Options options;
        options.headless = true;
        ASSERT_TRUE(engine::App::Start(options));
        // The sink holds this fixture's address, so it must be removed before the fixture goes.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Fault) faults.emplace_back(text);
        });
        game = &engine::SceneObject::Create("Game").AddComponent<GameUnder>();
        // Drops whatever the component was told while it was being set up, so the lists compared
        // later begin at Play.
        appCalls.clear();
    }

    // A test that stopped halfway may leave the player open, so it is closed first. The sink stays
    // until after Shutdown so that faults logged while closing count too.
    void TearDown() override {
        VideoPlayer::Close();
        engine::App::Shutdown();
        engine::Log::RemoveSink(sink);
        fs::remove_all(dir);
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
    }

    // The extension in the name picks the container. A failed write is reported with EXPECT,
    // because ASSERT cannot be used in a function that returns a value.
    fs::path Clip(const clips::ClipSpec& spec, const std::string& name = "clip.mp4") {
        fs::path file = dir / name;
        std::string error;
        EXPECT_TRUE(clips::MakeClip(file, spec, &error)) << error;
        return file;
    }

    // Runs frames while the player shows, `limit` at most; returns how many ran.
    int PlayOut(int limit) {
        // A result equal to the limit may mean that the player is still showing, so callers check
        // IsPlaying or the count.
        int n = 0;
        while (VideoPlayer::IsPlaying() && n < limit) {
            engine::App::RunFrame();
            ++n;
        }
        return n;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::RunFrame();
    }

    fs::path dir;
    std::vector<std::string> faults;
    int sink = 0;
    GameUnder* game = nullptr;
};

TEST_F(VideoPlayerTest, PlaysAClipToItsEndWithEachFrameAtItsTime) {
    constexpr int kFps = 10, kFrames = 20;
    fs::path file = Clip({64, 64, kFps, kFrames, true});
    VideoPlayer::Play("file://" + file.string(), kBlue);
    EXPECT_EQ(appCalls, kCovered);
    std::set<int> seen;
    int frames = 0;
    // The limit is five times the 120 frames expected, so a player that never ends fails the test
    // and does not hang it.
    while (VideoPlayer::IsPlaying() && frames < 600) {
        engine::App::RunFrame();
        ++frames;
        auto shown = VideoPlayer::ShownFrame();
        if (!shown) continue;
        double t = VideoPlayer::Position();
        // The frame due is the last one that has started: at 0.35 s, 3.5 gives frame 3. The small
        // addend keeps a product that falls just under a whole number from naming the frame
        // before, and the minimum holds the last picture until the end.
        int due = std::min(kFrames - 1, int(std::floor(t * kFps + 1e-6)));
        ASSERT_EQ(clips::FrameIndexOf(Centre(*shown)), due) << "at " << t << " s";
        EXPECT_NEAR(shown->time, due / double(kFps), 1e-6);
        EXPECT_NEAR(VideoPlayer::Duration(), 2.0, 0.05);
        seen.insert(due);
    }
    // Each picture was matched to its due index above, so twenty different indices mean that no
    // frame was skipped.
    EXPECT_EQ(seen.size(), size_t(kFrames));
    // Two seconds of video at sixty frames a second, and a frame or two to start.
    EXPECT_NEAR(frames, 2 * 60, 3);
    EXPECT_FALSE(VideoPlayer::IsPlaying());
    EXPECT_TRUE(VideoPlayer::Message().empty());
    EXPECT_EQ(appCalls, kCoveredAndBack);
}

TEST_F(VideoPlayerTest, TheControlsPauseSeekAndCloseAndTheBackKeyIsTheirs) {
    // Forty frames at ten a second make the 4 s that the seek below counts on.
    fs::path file = Clip({64, 64, 10, 40, true});
    VideoPlayer::Play(file.string(), kBlue);
    Frames(30);
    // The play/pause control at the left of the bottom bar (the view is 1080 x 1920 headless).
    engine::Input::InjectTap({120, 85});
    Frames(2);
    ASSERT_TRUE(VideoPlayer::IsPaused());
    double held = VideoPlayer::Position();
    int heldIndex = ShownIndex();
    Frames(60);
    // Exact equality is meant: a second of paused frames may not move the position at all.
    EXPECT_EQ(VideoPlayer::Position(), held);
    EXPECT_EQ(ShownIndex(), heldIndex);
    engine::Input::InjectTap({120, 85});
    Frames(2);
    EXPECT_FALSE(VideoPlayer::IsPaused());

    // The seek bar spans x 220 to 780: five eighths along is 2.5 s of the 4 s clip.
    engine::Input::InjectTap({220 + 560 * 0.625f, 85});
    Frames(3);
    // The tap lands at x 570, and 350 of 560 along a 4 s clip is 2.5 s. Playback goes on during
    // the three frames, about 0.05 s, which the tolerance covers.
    EXPECT_NEAR(VideoPlayer::Position(), 2.5, 0.1);
    EXPECT_EQ(ShownIndex(), int(std::floor(VideoPlayer::Position() * 10)));

    // Drawn, the picture fills the screen and the bars lie over it in the background's blue.
    fs::path shot = dir / "player.png";
    engine::App::RequestScreenshot(shot);
    // The request is only carried out by a frame, so one must run before the file is loaded.
    Frames(1);
    auto picture = engine::Texture::Load(shot);
    ASSERT_TRUE(picture);
    engine::Color middle = picture->GetPixel(540, 960), bar = picture->GetPixel(540, 1900);
    // Adding a half rounds each channel back to its byte: 0.2 * 255 is 51, but a float just below
    // that would be cut to 50.
    EXPECT_EQ(clips::FrameIndexOf(
                  {uint8_t(middle.r * 255 + 0.5f), uint8_t(middle.g * 255 + 0.5f), uint8_t(middle.b * 255 + 0.5f)}),
              ShownIndex());
    EXPECT_GT(bar.b, 0.8f);
    EXPECT_LT(bar.r, 0.2f);

    engine::Input::InjectBackKey();
    Frames(1);
    EXPECT_FALSE(VideoPlayer::IsPlaying());
    // The component would have counted the key in its OnUpdate, so 0 shows that the player kept
    // it.
    EXPECT_EQ(game->backKeys, 0);
    EXPECT_EQ(appCalls, kCoveredAndBack);

    // The close control does the same.
    VideoPlayer::Play(file.string(), kBlue);
    Frames(5);
    engine::Input::InjectTap({1080 - 120, 1920 - 85});
    Frames(2);
    EXPECT_FALSE(VideoPlayer::IsPlaying());
}

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedShowsWhyAndCloses) {
    fs::path good = Clip({64, 64, 10, 30, true});
    fs::path goodMkv = Clip({64, 64, 10, 30, true}, "clip.mkv");
    // Writes the leading share of a file under a new name. The temporary stream closes at the end
    // of its statement, so the bytes are written out before the player opens the copy.
    auto cut = [&](const fs::path& from, double keep, const std::string& name) {
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(dir / name, std::ios::binary) << bytes.substr(0, size_t(bytes.size() * keep));
        return dir / name;
    };
    std::ofstream(dir / "notes.mp4") << "these are not pictures\n";
    // A valid picture, so this case shows that a readable image is still not accepted as a video.
    ASSERT_TRUE(engine::Texture(16, 16, engine::Color{1, 0, 0, 1}).SavePng(dir / "still.png"));
    struct Case {
        fs::path file;
        const char* reason;
        // Whether at least one picture must appear before the message does.
        bool playsFirst;
    } cases[] = {
        {dir / "nowhere.mp4", "找不到这个视频文件", false},
        {dir / "notes.mp4", "这个文件不是可以播放的视频", false},
        {dir / "still.png", "这个文件不是可以播放的视频", false},
        {dir, "这个文件不是可以播放的视频", false},
        // Without its index at the end, a cut MP4 does not open; a cut Matroska file plays up to
        // the cut and then tells that it ended early.
        {cut(good, 0.5, "cut.mp4"), "视频文件已损坏或不完整", false},
        {cut(goodMkv, 0.5, "cut.mkv"), "视频文件已损坏或不完整", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        appCalls.clear();
        VideoPlayer::Play("file://" + c.file.string(), kBlue);
        bool played = false;
        int frames = 0;
        while (VideoPlayer::IsPlaying() && VideoPlayer::Message().empty() && frames < 600) {
            engine::App::RunFrame();
            played = played || VideoPlayer::ShownFrame();
            ++frames;
        }
        EXPECT_EQ(played, c.playsFirst);
        EXPECT_NE(VideoPlayer::Message().find(c.reason), std::string::npos) << VideoPlayer::Message();
        // The loop above stopped at the first frame with a message, so this counts how long the
        // message stays before the player closes by itself.
        int shown = PlayOut(600);
        EXPECT_NEAR(shown, VideoPlayer::kMessageSeconds * 60, 2);
        EXPECT_FALSE(VideoPlayer::IsPlaying());
        // Even a file that never opens must cover the game and give it back in full.
        EXPECT_EQ(appCalls, kCoveredAndBack);
    }
}

TEST(VideoDecoderTest, ReadsAheadOnlyAsFarAsItsQueue) {
    fs::path file = fs::temp_directory_path() / ("pulpstrike-queue-" + std::to_string(getpid()) + ".mp4");
    ASSERT_TRUE(clips::MakeClip(file, {64, 64, 25, 250, true}));
    engine::VideoDecoder::Options options;
    options.file = file;
    options.queueFrames = 4;
    engine::VideoDecoder decoder(options);
    decoder.WaitForFrame(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The clip has 250 frames and the wait is far longer than four need, so a count still at 4
    // shows that the decoder stops for lack of room.
    EXPECT_EQ(decoder.QueuedFrames(), 4u);
    EXPECT_FALSE(decoder.Drained());
    // Taking frames makes room, and the whole file comes through in order.
    double last = -1;
    int taken = 0;
    for (int k = 0; !decoder.Drained() && k < 500; ++k) {
        // Steps through the clip one frame length at a time, a millisecond past each start: step 3
        // asks at 0.121 s for the frame of 0.12 s. The limit of 500 steps ends the loop if the
        // decoder stalls.
        double t = k / 25.0 + 1e-3;
        decoder.WaitForFrame(5);
        while (auto f = decoder.TakeFrameAt(t)) {
            EXPECT_GT(f->time, last);
            last = f->time;
            ++taken;
            EXPECT_LE(decoder.QueuedFrames(), 4u);
        }
    }
    EXPECT_EQ(taken, 250);
    EXPECT_EQ(decoder.failure(), engine::VideoDecoder::Failure::None);
    fs::remove(file);
}

TEST(VideoDecoderTest, HandsOutTheSoundFromTheClock) {
    fs::path file = fs::temp_directory_path() / ("pulpstrike-sound-" + std::to_string(getpid()) + ".mp4");
    ASSERT_TRUE(clips::MakeClip(file, {64, 64, 10, 20, true}));
    engine::VideoDecoder::Options options;
    options.file = file;
    options.audioRate = 44100;
    options.audioChannels = 2;
    engine::VideoDecoder decoder(options);
    decoder.SetClock(0.5, false);
    decoder.WaitForFrame(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Filled with 7, so the check for silence passes only if ReadAudio writes the zeros itself.
    std::vector<int16_t> out(1024 * 2, 7);
    decoder.ReadAudio(out.data(), 1024);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; })) << "sound while paused";

    decoder.SetClock(0.5, true);
    decoder.ReadAudio(out.data(), 1024);
    double power = 0;
    int crossings = 0;
    for (size_t i = 0; i < 1024; ++i) {
        // The samples are interleaved, left at 2i and right at 2i + 1, so 1024 steps cover 2048
        // values.
        EXPECT_EQ(out[2 * i], out[2 * i + 1]);
        power += double(out[2 * i]) * out[2 * i];
        if (i > 0 && (out[2 * i] >= 0) != (out[2 * i - 2] >= 0)) ++crossings;
    }
    // The clip's tone: 440 Hz at a fifth of full scale, about 20 sign changes in 1024 samples.
    double rms = std::sqrt(power / 1024) / 32767;
    // A sine's effective level is its peak over the root of two: 0.2 / 1.414 = 0.141.
    EXPECT_NEAR(rms, 0.2 / std::sqrt(2.0), 0.03);
    // Two sign changes a period give 2 * 440 * 1024 / 44100 = 20.4; the slack allows for where in
    // the wave the block starts.
    EXPECT_NEAR(crossings, 2 * 440 * 1024 / 44100.0, 3);
    fs::remove(file);
}
