#pragma once
// Reads a video file on a thread of its own: pictures come out as RGBA frames with their times in
// a short queue, and sound as 16-bit samples at the rate asked for. The thread reads ahead only
// until the queue is full, so memory stays the same whatever the file's length. A file that cannot
// be played ends the decoder with a failure that says why.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct VideoFrame {
    double time = 0;    // seconds from the start of the video
    int64_t index = 0;  // counted from 0 in decoding order (afresh after a seek)
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
};

class VideoDecoder {
public:
    enum class Failure {
        None,
        Missing,    // no such file
        NotAVideo,  // not a format that holds a video, or no picture in it
        Damaged,    // a video, but its data do not decode, or it ends before its declared length
    };
    enum class Status { Opening, Playing, Ended, Failed };

    struct Options {
        std::filesystem::path file;
        int audioRate = 44100;  // samples per second of the sound handed out
        int audioChannels = 2;
        bool wantAudio = true;
        int maxSide = 1920;  // pictures larger than this are scaled down on the thread
        size_t queueFrames = 8;
    };

    struct Info {
        double duration = 0;  // seconds; 0 when the file does not say
        int width = 0, height = 0;
        bool hasAudio = false;
    };

    explicit VideoDecoder(Options options);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Status status() const;
    Failure failure() const;
    // What went wrong, for the log.
    std::string detail() const;
    // Valid once the status has left Opening without failing.
    Info info() const;

    // The latest frame whose time is at most `time`, taking it and every earlier one off the
    // queue; none when no frame is due yet.
    std::shared_ptr<const VideoFrame> TakeFrameAt(double time);
    // Time of the next queued frame; false when the queue is empty.
    bool NextFrameTime(double* time) const;
    // Frames decoded and waiting; never more than the queue's length.
    size_t QueuedFrames() const;
    // True when the file's end was reached (or decoding failed) and every frame was taken.
    bool Drained() const;
    // Waits up to `seconds` for a frame to be queued or for the file to end (headless play, which
    // must not run ahead of the decoder).
    void WaitForFrame(double seconds) const;

    // Continues from `time`: frames queued before are dropped.
    void Seek(double time);
    // The sound clock: samples before it are dropped, and ReadAudio hands out samples from it.
    void SetClock(double time, bool running);
    // Fills `frames` sample frames (interleaved channels) for the sound device; silence where no
    // sound is due. Called from the sound device's thread.
    void ReadAudio(int16_t* out, int frames);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
