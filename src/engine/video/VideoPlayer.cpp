/*
 * Plays one video at a time over the game on a canvas built in code, with a close button, play and
 * pause, and a seek bar. Play builds the widgets, pauses the scene and starts a decoder; from then
 * on Step, registered once as a system, drives playback. Each step advances a clock by real time,
 * hands it to the decoder for the sound, takes the frame due at that time, and copies it to a
 * texture. A failure swaps the decoder for a timed message, and Close undoes it all. These
 * functions share the single State object, while the sound callback reaches the decoder through
 * its own pointer.
 */
#include "engine/video/VideoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"

namespace engine {
namespace {

constexpr const char* kRootName = "VideoPlayer";
constexpr const char* kFilePrefix = "file://";
constexpr Vec2 kCanvas{1080, 1920};
constexpr float kBarHeight = 170;
constexpr float kBarAlpha = 0.8f;
// Headless play waits this long at most for the decoder before a frame goes on without it.
constexpr double kHeadlessWaitSeconds = 5.0;
// The last frame stays up to its video's declared end, but no longer than this.
constexpr double kLastFrameHoldSeconds = 2.0;

const char* const kPlayCaption = "播放";
const char* const kPauseCaption = "暂停";
const char* const kCloseCaption = "关闭";

// Outlives each playback: Close leaves the message, clock and pause flag as they were, and Play
// resets them.
struct State {
    bool installed = false;
    std::unique_ptr<VideoDecoder> decoder;
    std::string file;
    Color background;
    bool active = false;
    bool paused = false;
    // True only while the scene is paused because of the player, so that closing does not end a
    // pause that was there before.
    bool coveredScene = false;
    double clock = 0;
    double lastReal = 0;
    // Real time at which the failure message closes the player; negative while there is no
    // message.
    double messageUntil = -1;
    std::string message;
    std::shared_ptr<const VideoFrame> shown;
    // Whether the shown frame is already in the texture. It stays false while drawing is off, so
    // the frame is still copied once drawing is on.
    bool uploaded = false;
    std::unique_ptr<Texture> picture;
    Ref<SceneObject> root;
    Ref<RawImage> image;
    Ref<Slider> seek;
    Ref<Text> time;
    Ref<Text> playCaption;
    Ref<Text> messageText;
    Ref<SceneObject> controls;
};

State& S() {
    static State s;
    return s;
}

std::string Clock(double seconds) {
    int whole = static_cast<int>(std::max(0.0, seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

SceneObject& Box(const char* name, SceneObject& parent, Vec2 pos, Vec2 size) {
    auto& o = SceneObject::Create(name, true);
    o.transform().SetParent(&parent.transform(), false);
    o.rectTransform()->anchoredPosition = pos;
    o.rectTransform()->sizeDelta = size;
    o.rectTransform()->Touch();
    return o;
}

void Stretch(SceneObject& o) {
    RectTransform* r = o.rectTransform();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->sizeDelta = {0, 0};
    r->anchoredPosition = {0, 0};
    r->Touch();
}

Text& Label(SceneObject& parent, Vec2 pos, Vec2 size, int fontSize, const std::string& text) {
    auto& o = Box("Text", parent, pos, size);
    auto& t = o.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = Text::MiddleCenter;
    t.color = Color{1, 1, 1, 1};
    t.raycastTarget = false;
    return t;
}

// Returns the caption rather than the button, because the play button's text has to change later.
Text& AddButton(SceneObject& parent, const char* name, Vec2 pos, const std::string& caption, void (*onTap)()) {
    auto& o = Box(name, parent, pos, {190, 120});
    o.AddComponent<Image>().color = Color{1, 1, 1, 0.22f};
    o.AddComponent<Button>().onClick.AddListener([onTap] { onTap(); });
    return Label(o, {0, 0}, {180, 110}, 46, caption);
}

SceneObject& Bar(SceneObject& root, const char* name, float y, Color background) {
    auto& bar = Box(name, root, {0, y}, {kCanvas.x, kBarHeight});
    // The colour is a copy, so the bar's own alpha does not alter the one kept for the backdrop.
    background.a = kBarAlpha;
    bar.AddComponent<Image>().color = background;
    return bar;
}

// Reads the background from the state, so Play must set it first. The references stored here are
// what the later functions use to reach the widgets.
void Build() {
    State& s = S();
    auto& root = SceneObject::Create(kRootName, true);
    root.DontDestroyOnLoad();
    root.AddComponent<Canvas>().sortingOrder = VideoPlayer::kSortingOrder;
    // The background takes every tap that misses a control, so nothing reaches the game.
    auto& backdrop = Box("Background", root, {0, 0}, {0, 0});
    Stretch(backdrop);
    backdrop.AddComponent<Image>().color = s.background;
    backdrop.AddComponent<Button>();
    auto& picture = Box("Picture", root, {0, 0}, {0, 0});
    auto& image = picture.AddComponent<RawImage>();
    image.raycastTarget = false;
    // Hidden until Upload has given it a texture.
    image.SetEnabled(false);
    s.image = &image;
    s.messageText = &Label(root, {0, 0}, {920, 520}, 54, "");

    // Positions count from the middle of the canvas: 1920 / 2 - 170 / 2 = 875, which puts the
    // bars' outer edges on the canvas edges at 960 and -960.
    float top = kCanvas.y / 2 - kBarHeight / 2, bottom = -top;
    auto& topBar = Bar(root, "TopBar", top, s.background);
    AddButton(topBar, "Close", {kCanvas.x / 2 - 120, 0}, kCloseCaption, &VideoPlayer::Close);

    auto& controls = Bar(root, "Controls", bottom, s.background);
    s.controls = &controls;
    s.playCaption =
        &AddButton(controls, "PlayPause", {-kCanvas.x / 2 + 120, 0}, kPauseCaption, &VideoPlayer::TogglePause);
    // The track runs from -320 to 240, between the play button, which ends at -325, and the time
    // label, which starts at 290.
    auto& track = Box("Seek", controls, {-40, 0}, {560, 36});
    track.AddComponent<Image>().color = Color{1, 1, 1, 0.3f};
    auto& fillArea = Box("FillArea", track, {0, 0}, {0, 0});
    Stretch(fillArea);
    auto& fill = Box("Fill", fillArea, {0, 0}, {0, 0});
    Stretch(fill);
    fill.AddComponent<Image>().color = Color{1, 1, 1, 0.95f};
    auto& handleArea = Box("HandleArea", track, {0, 0}, {0, 0});
    Stretch(handleArea);
    auto& handle = Box("Handle", handleArea, {0, 0}, {36, 76});
    handle.AddComponent<Image>().color = Color{1, 1, 1, 1};
    auto& slider = track.AddComponent<Slider>();
    slider.fillRect = fill.rectTransform();
    slider.handleRect = handle.rectTransform();
    slider.minValue = 0;
    slider.maxValue = 1;
    slider.onValueChanged.AddListener([](const reflect::Value& v) { VideoPlayer::SeekTo(v.AsNumber()); });
    s.seek = &slider;
    s.time = &Label(controls, {kCanvas.x / 2 - 130, 0}, {240, 90}, 38, "0:00 / 0:00");
    s.root = &root;
}

// Scales the picture so that it covers the whole screen, keeping its aspect.
void FitPicture(int width, int height) {
    // The larger ratio wins, so the picture overflows on one axis instead of leaving a gap. A
    // 1920x1080 video gets max(0.5625, 1.778) and becomes about 3413x1920, cut at the left and
    // right.
    State& s = S();
    if (!s.image) return;
    float scale = std::max(kCanvas.x / float(width), kCanvas.y / float(height));
    RectTransform* r = s.image->gameObject().rectTransform();
    r->sizeDelta = {width * scale, height * scale};
    r->Touch();
}

void Upload() {
    State& s = S();
    if (!s.shown || s.uploaded || !s.image) return;
    const VideoFrame& f = *s.shown;
    if (!s.picture || s.picture->width() != f.width || s.picture->height() != f.height) {
        // The texture is reused while the size stays the same. The image holds a bare pointer to
        // it, so it is pointed at the new one as soon as the old one is freed.
        s.picture = std::make_unique<Texture>(f.width, f.height);
        s.image->texture = s.picture.get();
        FitPicture(f.width, f.height);
    }
    auto& bytes = s.picture->MutableBytes();
    if (bytes.size() == f.rgba.size()) std::memcpy(bytes.data(), f.rgba.data(), bytes.size());
    s.image->SetEnabled(true);
    s.uploaded = true;
}

void Cover(bool cover) {
    State& s = S();
    Scene& scene = Scene::Current();
    // A scene that is already paused is left alone and not marked, so the matching call on close
    // does nothing to it.
    if (cover && !scene.IsPaused()) {
        scene.SetFocused(false);
        scene.SetPaused(true);
        s.coveredScene = true;
    } else if (!cover && s.coveredScene) {
        s.coveredScene = false;
        scene.SetPaused(false);
        scene.SetFocused(true);
    }
}

std::string Reason(VideoDecoder::Failure f) {
    switch (f) {
        case VideoDecoder::Failure::Missing:
            return "找不到这个视频文件";
        case VideoDecoder::Failure::NotAVideo:
            return "这个文件不是可以播放的视频";
        default:
            return "视频文件已损坏或不完整";
    }
}

// The player stays active after this: Step only counts down to the closing time and then calls
// Close. The detail text is the caller's own copy, so it outlives the decoder reset here.
void ShowMessage(VideoDecoder::Failure f, const std::string& detail) {
    State& s = S();
    s.message = "无法播放视频\n" + Reason(f);
    Log::Warning(fmt::format("video player: {} cannot be played: {}", s.file, detail));
    s.messageUntil = Time::realtimeSinceStartup() + VideoPlayer::kMessageSeconds;
    s.decoder.reset();
    Audio::StopStream();
    s.shown.reset();
    if (s.image) s.image->SetEnabled(false);
    if (s.messageText) s.messageText->text = s.message;
    // Only the close control is left to use.
    if (s.controls) s.controls->SetActive(false);
}

void Refresh() {
    State& s = S();
    double duration = VideoPlayer::Duration();
    if (s.seek) {
        // The lower limit keeps the slider's range from being empty while the duration is unknown
        // and reads 0.
        s.seek->maxValue = float(std::max(duration, 0.001));
        // Set without notifying, since the slider's listener calls SeekTo and each refresh would
        // otherwise act as a seek.
        s.seek->SetValueWithoutNotify(float(s.clock));
    }
    if (s.time) s.time->text = Clock(s.clock) + " / " + Clock(duration);
    if (s.playCaption) s.playCaption->text = s.paused ? kPlayCaption : kPauseCaption;
}

// When the last frame has had its time.
double EndTime() {
    State& s = S();
    // With the last frame at 9.96 s, a declared length of 10 s ends at 10, while a declared 30 s
    // ends at 11.96 because of the hold limit. With no declared length the end is the frame's own
    // time.
    double end = s.shown ? s.shown->time : 0;
    double declared = s.decoder ? s.decoder->info().duration : 0;
    if (declared > end) end = std::min(declared, end + kLastFrameHoldSeconds);
    return end;
}

void Step(float) {
    State& s = S();
    if (!s.active) return;
    if (!s.root) {  // the scene was emptied under the player
        VideoPlayer::Close();
        return;
    }
    if (Input::GetBackKeyDown()) {
        Input::ConsumeKeyDown(Key::Escape);
        VideoPlayer::Close();
        return;
    }
    double now = Time::realtimeSinceStartup();
    double dt = std::max(0.0, now - s.lastReal);
    // Updated before the early returns below, so time spent opening the file is not added to the
    // clock in one jump later.
    s.lastReal = now;
    // A message means the decoder is gone, so this must return before the decoder is used below.
    if (s.messageUntil >= 0) {
        if (now >= s.messageUntil) VideoPlayer::Close();
        return;
    }
    VideoDecoder& d = *s.decoder;
    bool headless = App::IsHeadless();
    if (headless && !d.Drained()) {
        double next;
        if (!d.NextFrameTime(&next)) d.WaitForFrame(kHeadlessWaitSeconds);
    }
    // Read after the headless wait, so that a file which opened or failed during it is dealt with
    // in this same step.
    VideoDecoder::Status status = d.status();
    if (status == VideoDecoder::Status::Failed) {
        ShowMessage(d.failure(), d.detail());
        return;
    }
    if (status == VideoDecoder::Status::Opening) return;
    double next;
    bool queued = d.NextFrameTime(&next);
    // With nothing decoded yet the clock waits for the decoder.
    if (!s.paused && (queued || d.Drained())) s.clock += dt;
    // Passed on at each step, so the sound follows the picture's clock, including when that clock
    // stands still for a pause.
    d.SetClock(s.clock, !s.paused);
    if (auto due = d.TakeFrameAt(s.clock)) {
        s.shown = std::move(due);
        s.uploaded = false;
    }
    if (Graphics::DrawEnabled()) Upload();
    Refresh();
    // Frames decoded before a failure are still played out here; only then does the failure decide
    // between the message and a plain close.
    if (d.Drained() && s.clock >= EndTime()) {
        if (d.failure() != VideoDecoder::Failure::None)
            ShowMessage(d.failure(), d.detail());
        else
            VideoPlayer::Close();
    }
}

void Install() {
    State& s = S();
    // The flag is never cleared, so Step is added once and simply returns while no video is
    // active.
    if (s.installed) return;
    s.installed = true;
    // Before the game's updates, so that the back key that closes the player is not seen by them.
    Scene::Current().AddSystem(Phase::HostMessages, &Step);
}

}  // namespace

void VideoPlayer::Play(const std::string& address, Color background) {
    // Ends a video that is still running, which also resumes the scene, so that Cover below
    // records its state afresh.
    Close();
    Install();
    State& s = S();
    s.file = address.starts_with(kFilePrefix) ? address.substr(std::strlen(kFilePrefix)) : address;
    s.background = background;
    s.active = true;
    s.paused = false;
    s.clock = 0;
    s.lastReal = Time::realtimeSinceStartup();
    s.message.clear();
    s.messageUntil = -1;
    Build();
    Cover(true);
    Log::Info("video player: playing " + s.file);
    VideoDecoder::Options o;
    o.file = s.file;
    o.audioRate = Audio::Rate();
    o.audioChannels = Audio::Channels();
    s.decoder = std::make_unique<VideoDecoder>(o);
    VideoDecoder* decoder = s.decoder.get();
    if (!App::IsHeadless())
        Audio::StartStream([decoder](int16_t* out, int frames) { decoder->ReadAudio(out, frames); });
    Refresh();
}

void VideoPlayer::Close() {
    State& s = S();
    if (!s.active) return;
    // The stream's callback holds a bare pointer to the decoder, so the stream stops before the
    // decoder is destroyed.
    Audio::StopStream();
    s.decoder.reset();
    s.active = false;
    s.shown.reset();
    if (SceneObject* root = s.root.Get()) {
        root->SetActive(false);
        Scene::Current().Destroy(root);
    }
    s.root = nullptr;
    // Freed after the widgets are hidden and handed over for destruction, because the image points
    // at this texture without owning it.
    s.picture.reset();
    Log::Info("video player: closed");
    Cover(false);
}

bool VideoPlayer::IsPlaying() {
    return S().active;
}

void VideoPlayer::TogglePause() {
    State& s = S();
    if (!s.active || !s.decoder) return;
    s.paused = !s.paused;
    s.decoder->SetClock(s.clock, !s.paused);
    Refresh();
}

bool VideoPlayer::IsPaused() {
    return S().paused;
}

void VideoPlayer::SeekTo(double seconds) {
    State& s = S();
    if (!s.active || !s.decoder) return;
    double duration = Duration();
    // With a 10 s video, 12 becomes 10 and -3 becomes 0. When the duration is unknown only the
    // lower limit applies.
    double to = std::max(0.0, duration > 0 ? std::min(seconds, duration) : seconds);
    // A move of under a millisecond is ignored, so the decoder does not drop its queued frames for
    // nothing.
    if (std::abs(to - s.clock) < 1e-3) return;
    s.clock = to;
    s.decoder->Seek(to);
    Refresh();
}

double VideoPlayer::Position() {
    return S().clock;
}

double VideoPlayer::Duration() {
    State& s = S();
    // Info is valid only once opening is over, so until then, and when there is no decoder, the
    // duration reads 0.
    if (!s.decoder || s.decoder->status() == VideoDecoder::Status::Opening) return 0;
    return s.decoder->info().duration;
}

std::shared_ptr<const VideoFrame> VideoPlayer::ShownFrame() {
    return S().shown;
}

const std::string& VideoPlayer::Message() {
    return S().message;
}

}  // namespace engine
