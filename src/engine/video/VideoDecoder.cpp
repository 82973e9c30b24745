/*
 * Decodes a video file on a thread of its own and hands out RGBA pictures by time, plus
 * interleaved 16-bit sound. The thread opens the file, then reads packets and fills a bounded
 * queue of pictures and a queue of sound, while callers take from both under one mutex. One
 * condition variable carries the signals both ways, such as room in the queue, a new picture, a
 * seek or a stop. Seeking is a request that empties the queues at once and is carried out by the
 * thread. Bad data is counted and skipped, and the outcome is judged when the file ends.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr int kMaxDimension = 8192;
// A frame's time further ahead of the one before than this is not believed.
constexpr double kMaxFrameGap = 2.0;
constexpr double kDefaultFrameSeconds = 1.0 / 25;
// Read or decode errors in a row after which the rest of the file is given up.
constexpr int kMaxBadInARow = 64;
// Sound kept ahead of the clock at most, and how far the two may drift before they are realigned.
constexpr double kSoundAheadSeconds = 2.0;
constexpr double kSoundDrift = 0.15;
// A video that ends this much before its declared length was cut short.
constexpr double kShortFraction = 0.1;
// The larger of the two margins applies, so a short clip is not flagged for missing less than half
// a second.
constexpr double kShortSeconds = 0.5;
constexpr size_t kProbeBytes = 64 * 1024;

// The FFmpeg free functions take the address of a pointer and null it. Here that is the deleter's
// own copy, which is enough because unique_ptr gives up its pointer itself.
struct FormatClose {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwrFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Demuxers that read still pictures rather than videos.
bool IsPictureFormat(const AVInputFormat* f) {
    // Covers image2 and demuxers named like png_pipe; a missing name counts as no picture format.
    std::string_view name = f && f->name ? f->name : "";
    return name == "image2" || name.ends_with("_pipe");
}

// Whether the file starts like a video format that the demuxers know, so that a video that does
// not open is told apart from something that is no video at all.
bool LooksLikeVideoFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // FFmpeg's probing may read a little past the data, so the buffer carries the padding it asks
    // for, filled with zeros.
    std::vector<uint8_t> head(kProbeBytes + AVPROBE_PADDING_SIZE, 0);
    in.read(reinterpret_cast<char*>(head.data()), kProbeBytes);
    std::string name = file.string();
    AVProbeData probe{};
    probe.filename = name.c_str();
    probe.buf = head.data();
    // A file shorter than the probe size gives fewer bytes, and gcount keeps the probe to those.
    probe.buf_size = static_cast<int>(in.gcount());
    int score = 0;
    const AVInputFormat* format = av_probe_input_format3(&probe, 1, &score);
    // Guesses below a quarter of the top score are too weak to count.
    return format && score >= AVPROBE_SCORE_MAX / 4 && !IsPictureFormat(format);
}

// A value of 180000 in a base of 1/90000 is 2 seconds.
double Seconds(int64_t value, AVRational base) {
    return static_cast<double>(value) * av_q2d(base);
}

}  // namespace

struct VideoDecoder::Impl {
    // Fixed before the thread starts, so both sides can read it without the lock.
    Options options;

    // Shared with the thread, under the lock.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Status status = Status::Opening;
    // Can be set while status is Ended: pictures were shown, but the file was damaged or cut
    // short.
    Failure failure = Failure::None;
    std::string detail;
    Info info;
    // In time order, at most queueFrames long.
    std::deque<std::shared_ptr<VideoFrame>> frames;
    // The thread reads no further while this is set; a seek clears it.
    bool endOfFile = false;
    bool stop = false;
    bool seekWanted = false;
    double seekTo = 0;
    // Interleaved, one sample per channel in turn.
    std::deque<int16_t> sound;
    double soundStart = 0;  // time of the first queued sample
    double clock = 0;
    bool clockRunning = false;

    // The thread's own.
    std::unique_ptr<AVFormatContext, FormatClose> format;
    std::unique_ptr<AVCodecContext, CodecFree> video, audio;
    std::unique_ptr<AVFrame, FrameFree> frame;
    std::unique_ptr<AVPacket, PacketFree> packet;
    SwsContext* scaler = nullptr;
    std::unique_ptr<SwrContext, SwrFree> resampler;
    int resampleRate = 0, resampleFormat = -1;
    // An owned copy of the layout the resampler was built for, needed after the frame it came from
    // is released.
    AVChannelLayout resampleLayout{};
    int videoStream = -1, audioStream = -1;
    // Start time of the video stream, taken off picture and sound times alike so that the two stay
    // in step.
    double origin = 0;
    double frameStep = kDefaultFrameSeconds;
    // Time of the last picture decoded, or -1 when there is none since opening or seeking.
    double lastTime = -1;
    double reference = 0;  // where times start after opening or seeking
    // Pictures before this time are decoded but dropped; -1 lets all through.
    double skipUntil = -1;
    // Where the next sound is expected, used when it carries no time of its own.
    double soundEnd = -1;
    int64_t delivered = 0;
    // Adds up over the decoder's whole life, while badInARow starts again with each picture that
    // decodes.
    int64_t errors = 0;
    int badInARow = 0;

    std::thread thread;

    // Runs after the decoder's destructor has joined the thread. These two have no owning wrapper
    // and are freed by hand.
    ~Impl() {
        if (scaler) sws_freeContext(scaler);
        av_channel_layout_uninit(&resampleLayout);
    }

    void Run() {
        // An exception that left the thread's function would end the program, so it becomes a
        // failure here.
        try {
            if (!Open()) return;
            Loop();
        } catch (const std::exception& e) {
            Fail(Failure::Damaged, std::string("decoding stopped: ") + e.what());
        }
    }

    // Returns false so that Open can record a failure and return in one statement. Setting
    // endOfFile as well releases callers in WaitForFrame and lets Drained report the end.
    bool Fail(Failure f, std::string why) {
        std::lock_guard lock(mutex);
        status = Status::Failed;
        failure = f;
        detail = std::move(why);
        endOfFile = true;
        changed.notify_all();
        return false;
    }

    bool OpenCodec(int index, std::unique_ptr<AVCodecContext, CodecFree>& out, std::string* why) {
        AVStream* st = format->streams[index];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec) {
            *why = std::string("no decoder for ") + avcodec_get_name(st->codecpar->codec_id);
            return false;
        }
        out.reset(avcodec_alloc_context3(codec));
        if (!out) throw std::bad_alloc();
        int r = avcodec_parameters_to_context(out.get(), st->codecpar);
        if (r >= 0) {
            out->thread_count = 2;
            out->pkt_timebase = st->time_base;
            r = avcodec_open2(out.get(), codec, nullptr);
        }
        if (r < 0) {
            *why = "the decoder does not open: " + AvError(r);
            // Leaves no half-opened decoder behind, as later code takes a non-null `audio` to mean
            // usable sound.
            out.reset();
            return false;
        }
        return true;
    }

    // Goes from cheap checks to costly ones, and each step picks the failure that fits: Missing,
    // NotAVideo or Damaged. Returns true once info is published and the status is Playing.
    bool Open() {
        std::error_code ec;
        if (!std::filesystem::exists(options.file, ec)) return Fail(Failure::Missing, "no such file");
        if (!std::filesystem::is_regular_file(options.file, ec)) return Fail(Failure::NotAVideo, "not a file");
        AVFormatContext* raw = nullptr;
        int r = avformat_open_input(&raw, options.file.string().c_str(), nullptr, nullptr);
        if (r < 0)
            return Fail(LooksLikeVideoFormat(options.file) ? Failure::Damaged : Failure::NotAVideo,
                        "the file does not open: " + AvError(r));
        // avformat_open_input frees the context itself when it fails, so ownership is taken after
        // success.
        format.reset(raw);
        if (IsPictureFormat(format->iformat)) return Fail(Failure::NotAVideo, "a picture, not a video");
        r = avformat_find_stream_info(format.get(), nullptr);
        if (r < 0) return Fail(Failure::Damaged, "its streams cannot be read: " + AvError(r));
        videoStream = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoStream < 0) return Fail(Failure::NotAVideo, "it holds no picture");
        AVStream* st = format->streams[videoStream];
        // Music files often carry their cover art as a video stream of one picture.
        if (st->disposition & AV_DISPOSITION_ATTACHED_PIC) return Fail(Failure::NotAVideo, "only a cover picture");
        int w = st->codecpar->width, h = st->codecpar->height;
        if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension)
            return Fail(Failure::Damaged, "its picture size cannot be used");
        std::string why;
        if (!OpenCodec(videoStream, video, &why)) return Fail(Failure::NotAVideo, why);
        if (options.wantAudio) {
            audioStream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, videoStream, nullptr, 0);
            // Sound that cannot be opened does not fail the video; with audioStream at -1 its
            // packets are passed over.
            if (audioStream >= 0 && !OpenCodec(audioStream, audio, &why)) audioStream = -1;
        }
        origin = st->start_time != AV_NOPTS_VALUE ? Seconds(st->start_time, st->time_base) : 0;
        if (!std::isfinite(origin)) origin = 0;
        AVRational rate = av_guess_frame_rate(format.get(), st, nullptr);
        double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
        // A rate outside 1 to 240 is not believed and the default step stays; 50 frames a second
        // gives 0.02.
        if (fps >= 1 && fps <= 240) frameStep = 1 / fps;
        double duration = 0;
        // The stream's own length wins over the container's. 0 stands for unknown, which also
        // turns off the cut-short test in FinishFile.
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
            duration = Seconds(st->duration, st->time_base);
        else if (format->duration > 0)
            duration = static_cast<double>(format->duration) / AV_TIME_BASE;
        if (!std::isfinite(duration) || duration < 0 || duration > 1e7) duration = 0;
        frame.reset(av_frame_alloc());
        packet.reset(av_packet_alloc());
        if (!frame || !packet) throw std::bad_alloc();
        // info and status change under one lock, so whoever sees Playing finds info filled in.
        std::lock_guard lock(mutex);
        info = {duration, w, h, audioStream >= 0};
        status = Status::Playing;
        changed.notify_all();
        return true;
    }

    // Reads one packet per turn while the picture queue has room. After the end of the file the
    // thread sleeps here until a seek or a stop.
    void Loop() {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock,
                             [&] { return stop || seekWanted || (!endOfFile && frames.size() < options.queueFrames); });
                if (stop) return;
                if (seekWanted) {
                    // Cleared before the work is done, so that a newer Seek made meanwhile sets it
                    // again and is served on the next turn.
                    seekWanted = false;
                    double to = seekTo;
                    endOfFile = false;
                    status = Status::Playing;
                    // The seek works on the file unlocked, so callers are not held up by it.
                    lock.unlock();
                    SeekTo(to);
                    continue;
                }
            }
            int r = av_read_frame(format.get(), packet.get());
            // A demuxer may report some other error when the input runs out, so a read error there
            // counts as the end too.
            if (r == AVERROR_EOF || (r < 0 && format->pb && avio_feof(format->pb))) {
                Drain();
                FinishFile();
                continue;
            }
            if (r < 0) {
                ++errors;
                // The 65th failure in a row gives up the file; before that the next read is tried.
                if (++badInARow > kMaxBadInARow) FinishFile();
                continue;
            }
            if (packet->stream_index == videoStream)
                DecodeVideo(packet.get());
            else if (packet->stream_index == audioStream)
                DecodeAudio(packet.get());
            // The packet is reused, so its data must be let go on each turn.
            av_packet_unref(packet.get());
        }
    }

    void SeekTo(double to) {
        // Callers count from 0 while the file counts from origin: with an origin of 1.5, a seek to
        // 2 aims at 3500000 in FFmpeg's microsecond units.
        int64_t target = static_cast<int64_t>((to + origin) * AV_TIME_BASE);
        // The target is also the upper limit, so decoding resumes at or before it, and
        // DeliverPicture drops the pictures in between.
        if (avformat_seek_file(format.get(), -1, INT64_MIN, target, target, 0) < 0)
            av_seek_frame(format.get(), -1, target, AVSEEK_FLAG_BACKWARD);
        // Throws away what was buffered from the old place. It also takes a decoder out of the
        // drained state, in which it would accept no more packets.
        avcodec_flush_buffers(video.get());
        if (audio) avcodec_flush_buffers(audio.get());
        // It may hold samples from the old place; the next sound builds a new one.
        resampler.reset();
        lastTime = -1;
        soundEnd = -1;
        reference = to;
        skipUntil = to;
        badInARow = 0;
    }

    // A null packet tells a decoder that no more will come, so it releases the pictures it held
    // back. This has to come before FinishFile, which judges by the last picture's time.
    void Drain() {
        avcodec_send_packet(video.get(), nullptr);
        ReceiveVideo();
        if (audio) {
            avcodec_send_packet(audio.get(), nullptr);
            ReceiveAudio();
        }
    }

    void FinishFile() {
        std::lock_guard lock(mutex);
        // Keeps the first verdict when the end is reported twice.
        if (endOfFile) return;
        endOfFile = true;
        double duration = info.duration;
        // A 100 second video has a margin of 10 and is short when its last picture ends before 90;
        // for a 2 second one the margin is 0.5.
        bool shortened = duration > 0 && lastTime >= 0 &&
                         lastTime + frameStep < duration - std::max(kShortSeconds, duration * kShortFraction);
        if (delivered == 0) {
            status = Status::Failed;
            failure = Failure::Damaged;
            detail = "no picture of it decodes";
        } else {
            status = Status::Ended;
            // A few errors are forgiven, 2 or one per 20 pictures, whichever is more, so 200
            // pictures allow 10.
            if (shortened || errors > std::max<int64_t>(2, delivered / 20)) {
                failure = Failure::Damaged;
                detail = shortened ? "it ends before its declared length" : "parts of it do not decode";
            }
        }
        changed.notify_all();
    }

    void DecodeVideo(const AVPacket* p) {
        int r = avcodec_send_packet(video.get(), p);
        if (r < 0 && r != AVERROR(EAGAIN)) {
            ++errors;
            ++badInARow;
        }
        ReceiveVideo();
        if (badInARow > kMaxBadInARow) FinishFile();
    }

    void ReceiveVideo() {
        for (;;) {
            int r = avcodec_receive_frame(video.get(), frame.get());
            // The decoder wants another packet or is fully drained; neither is an error.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) {
                ++errors;
                ++badInARow;
                return;
            }
            badInARow = 0;
            DeliverPicture(*frame);
            av_frame_unref(frame.get());
        }
    }

    // The frame's time, kept from running backwards or leaping ahead on a damaged file.
    double FrameTime(int64_t pts, AVRational base) {
        double t = pts != AV_NOPTS_VALUE ? Seconds(pts, base) - origin : NAN;
        bool finite = std::isfinite(t);
        // The first picture is measured against reference. After a seek to 30, times from 18 to 32
        // are kept, since a seek may land on an earlier key frame, and others become 30.
        if (lastTime < 0) {
            if (!finite || t < reference - kMaxFrameGap - 10 || t > reference + kMaxFrameGap) t = reference;
        } else if (!finite || t < lastTime || t > lastTime + kMaxFrameGap) {
            // After 10.00 at 25 frames a second, a time that is missing, 9.90 or 12.50 becomes
            // 10.04.
            t = lastTime + frameStep;
        }
        return std::max(0.0, t);
    }

    void DeliverPicture(const AVFrame& f) {
        double t = FrameTime(f.best_effort_timestamp, format->streams[videoStream]->time_base);
        // Recorded for dropped pictures too, because FrameTime measures the next one against it.
        lastTime = t;
        // Half a frame of slack keeps a picture just short of the target: at 25 frames a second
        // and a target of 10, 9.96 is dropped and 9.99 is kept.
        if (t + frameStep / 2 < skipUntil) return;  // still decoding on to a seek's target
        int w = f.width, h = f.height;
        // Checked for each picture, as a stream may change size or format midway.
        if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension || f.format < 0) {
            ++errors;
            return;
        }
        // Shrinks to fit maxSide but does not enlarge: 1920 by 1080 with a maxSide of 960 becomes
        // 960 by 540.
        double scale = std::min(1.0, double(options.maxSide) / std::max(w, h));
        int ow = std::max(1, int(w * scale)), oh = std::max(1, int(h * scale));
        // Hands back the same scaler while sizes and format match, and replaces it otherwise.
        scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(f.format), ow, oh, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) {
            ++errors;
            return;
        }
        auto out = std::make_shared<VideoFrame>();
        out->time = t;
        out->width = ow;
        out->height = oh;
        out->rgba.resize(size_t(ow) * size_t(oh) * 4);
        uint8_t* planes[4] = {out->rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {ow * 4, 0, 0, 0};
        if (sws_scale(scaler, f.data, f.linesize, 0, h, planes, strides) <= 0) {
            ++errors;
            return;
        }
        // Locked after the scaling, so that callers do not wait for it.
        std::unique_lock lock(mutex);
        // A packet may hold several pictures, and the decoder's last ones come all at once.
        changed.wait(lock, [&] { return stop || seekWanted || frames.size() < options.queueFrames; });
        if (stop || seekWanted) return;  // a frame from before the seek
        frames.push_back(std::move(out));
        ++delivered;
        skipUntil = -1;
        changed.notify_all();
    }

    void DecodeAudio(const AVPacket* p) {
        int r = avcodec_send_packet(audio.get(), p);
        // Sound errors count towards the damage total, but not towards the run that gives up the
        // file.
        if (r < 0 && r != AVERROR(EAGAIN)) ++errors;
        ReceiveAudio();
    }

    void ReceiveAudio() {
        for (;;) {
            int r = avcodec_receive_frame(audio.get(), frame.get());
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) {
                ++errors;
                return;
            }
            DeliverSound(*frame);
            av_frame_unref(frame.get());
        }
    }

    // Returns true with a resampler that fits `f`, building a new one when the rate, sample format
    // or channel layout differs from the last.
    bool ReadyResampler(const AVFrame& f) {
        if (f.sample_rate <= 0 || f.ch_layout.nb_channels <= 0 || f.format < 0 || f.nb_samples <= 0) return false;
        if (resampler && resampleRate == f.sample_rate && resampleFormat == f.format &&
            av_channel_layout_compare(&resampleLayout, &f.ch_layout) == 0)
            return true;
        resampler.reset();
        av_channel_layout_uninit(&resampleLayout);
        AVChannelLayout outLayout{};
        av_channel_layout_default(&outLayout, options.audioChannels);
        SwrContext* made = nullptr;
        int r = swr_alloc_set_opts2(&made, &outLayout, AV_SAMPLE_FMT_S16, options.audioRate,
                                    const_cast<AVChannelLayout*>(&f.ch_layout), static_cast<AVSampleFormat>(f.format),
                                    f.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&outLayout);
        // Owned before the check, so that a resampler that fails to initialise is freed.
        resampler.reset(made);
        if (r < 0 || !made || swr_init(made) < 0) {
            resampler.reset();
            return false;
        }
        if (av_channel_layout_copy(&resampleLayout, &f.ch_layout) < 0) {
            resampler.reset();
            return false;
        }
        resampleRate = f.sample_rate;
        resampleFormat = f.format;
        return true;
    }

    void DeliverSound(const AVFrame& f) {
        if (!ReadyResampler(f)) {
            ++errors;
            return;
        }
        // An upper bound that includes samples the resampler still holds; `got` is the real count
        // per channel.
        int room = swr_get_out_samples(resampler.get(), f.nb_samples);
        if (room <= 0) return;
        std::vector<int16_t> samples(size_t(room) * options.audioChannels);
        uint8_t* out = reinterpret_cast<uint8_t*>(samples.data());
        int got = swr_convert(resampler.get(), &out, room, const_cast<const uint8_t**>(f.extended_data), f.nb_samples);
        if (got <= 0) {
            if (got < 0) ++errors;
            return;
        }
        samples.resize(size_t(got) * options.audioChannels);
        double t = f.best_effort_timestamp != AV_NOPTS_VALUE
                       ? Seconds(f.best_effort_timestamp, format->streams[audioStream]->time_base) - origin
                       : soundEnd;
        // Sound with a time that cannot be used is placed right behind the sound before it, or at
        // 0 when there is none.
        if (!std::isfinite(t) || t < 0) t = std::max(0.0, soundEnd);
        soundEnd = t + double(got) / options.audioRate;
        std::lock_guard lock(mutex);
        // This sound is from before the seek, and Seek has already emptied the queue.
        if (seekWanted) return;
        // Set by the first samples in an empty queue. Those added later are taken to follow
        // without a gap.
        if (sound.empty()) soundStart = t;
        sound.insert(sound.end(), samples.begin(), samples.end());
        // Sound that the clock has passed, or that lies too far ahead, is let go.
        size_t perSecond = size_t(options.audioRate) * options.audioChannels;
        // At 48000 Hz in stereo a second is 96000 samples, so the cap is 192000. A full sound
        // queue drops samples and does not make the thread wait.
        size_t cap = size_t(kSoundAheadSeconds * double(perSecond));
        double late = clock - kSoundDrift - soundStart;
        size_t drop = late > 0 ? size_t(late * options.audioRate) * options.audioChannels : 0;
        if (sound.size() > cap) drop = std::max(drop, sound.size() - cap);
        DropSound(drop);
    }

    // The caller holds the lock. The count is rounded down to whole sample frames, or the channels
    // would swap places, and soundStart moves on to match: 9600 stereo samples at 48000 Hz are 0.1
    // seconds.
    void DropSound(size_t samples) {
        samples -= samples % options.audioChannels;
        samples = std::min(samples, sound.size());
        sound.erase(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(samples));
        soundStart += double(samples / options.audioChannels) / options.audioRate;
    }
};

VideoDecoder::VideoDecoder(Options options) : impl_(std::make_unique<Impl>()) {
    // The libraries would write their complaints about damaged data to the terminal from the
    // decoding thread; the decoder's own outcome says what matters.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    impl_->options = std::move(options);
    impl_->options.audioChannels = std::clamp(impl_->options.audioChannels, 1, 8);
    impl_->options.audioRate = std::clamp(impl_->options.audioRate, 8000, 192000);
    // At least 1, or the thread would wait for room for ever.
    impl_->options.queueFrames = std::max<size_t>(1, impl_->options.queueFrames);
    impl_->options.maxSide = std::max(16, impl_->options.maxSide);
    Impl* impl = impl_.get();
    // Started last, when the options are final. The bare pointer stays good because the destructor
    // joins the thread before impl_ is freed.
    impl_->thread = std::thread([impl] { impl->Run(); });
}

// Waits for the thread to finish the read or decode it is in, so it can block for a moment.
VideoDecoder::~VideoDecoder() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the lock, so the thread cannot miss it between testing its condition and going
        // to sleep.
        impl_->stop = true;
    }
    impl_->changed.notify_all();
    impl_->thread.join();
}

VideoDecoder::Status VideoDecoder::status() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->status;
}

VideoDecoder::Failure VideoDecoder::failure() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->failure;
}

std::string VideoDecoder::detail() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->detail;
}

VideoDecoder::Info VideoDecoder::info() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->info;
}

std::shared_ptr<const VideoFrame> VideoDecoder::TakeFrameAt(double time) {
    std::lock_guard lock(impl_->mutex);
    std::shared_ptr<const VideoFrame> due;
    auto& frames = impl_->frames;
    while (!frames.empty() && frames.front()->time <= time) {
        due = std::move(frames.front());
        frames.pop_front();
    }
    // The thread may be waiting for room in the queue.
    if (due) impl_->changed.notify_all();
    return due;
}

// Leaves `time` untouched when it returns false.
bool VideoDecoder::NextFrameTime(double* time) const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->frames.empty()) return false;
    *time = impl_->frames.front()->time;
    return true;
}

size_t VideoDecoder::QueuedFrames() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->frames.size();
}

bool VideoDecoder::Drained() const {
    std::lock_guard lock(impl_->mutex);
    // A pending seek means more is to come, while endOfFile stays set until the thread takes the
    // seek up.
    return impl_->endOfFile && impl_->frames.empty() && !impl_->seekWanted;
}

// Returns early when a picture is queued or the end is reached, failure included. A timeout is not
// reported, so the caller has to look at the queue afterwards.
void VideoDecoder::WaitForFrame(double seconds) const {
    std::unique_lock lock(impl_->mutex);
    impl_->changed.wait_for(lock, std::chrono::duration<double>(seconds),
                            [&] { return !impl_->frames.empty() || (impl_->endOfFile && !impl_->seekWanted); });
}

void VideoDecoder::Seek(double time) {
    std::lock_guard lock(impl_->mutex);
    // After a failure the thread may have ended, with nobody left to serve the seek.
    if (impl_->status == Status::Failed) return;
    impl_->seekWanted = true;
    impl_->seekTo = std::max(0.0, time);
    // Emptied here and not by the thread, so that no old picture is handed out once Seek returns.
    // Of several quick seeks the last one wins.
    impl_->frames.clear();
    impl_->sound.clear();
    impl_->clock = impl_->seekTo;
    impl_->changed.notify_all();
}

// The playback time comes from the caller; DeliverSound and ReadAudio line the sound up against
// it.
void VideoDecoder::SetClock(double time, bool running) {
    std::lock_guard lock(impl_->mutex);
    impl_->clock = time;
    impl_->clockRunning = running;
}

// Fills all of `out`, which needs room for `frames` times the channel count. Whatever the queue
// cannot supply stays silent.
void VideoDecoder::ReadAudio(int16_t* out, int frames) {
    Impl& s = *impl_;
    int channels = s.options.audioChannels;
    std::fill(out, out + size_t(frames) * channels, int16_t(0));
    std::lock_guard lock(s.mutex);
    if (!s.clockRunning || s.sound.empty()) return;
    // The clock moves once a frame; the sound runs on by itself and is pulled back in line only
    // when the two drift apart.
    if (s.soundStart < s.clock - kSoundDrift)
        s.DropSound(size_t((s.clock - s.soundStart) * s.options.audioRate) * channels);
    // Too early, so there is silence until the clock catches up. With the clock at 10, sound
    // starting at 10.2 waits, at 10.1 it plays as it is, and at 9.7 about 0.3 seconds are dropped
    // first.
    if (s.soundStart > s.clock + kSoundDrift) return;
    size_t n = std::min(s.sound.size(), size_t(frames) * channels);
    std::copy(s.sound.begin(), s.sound.begin() + static_cast<std::ptrdiff_t>(n), out);
    s.DropSound(n);
}

}  // namespace engine
