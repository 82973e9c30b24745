/*
 * Encodes a clip with FFmpeg whose pictures carry their own number as a colour, with a sine tone
 * as optional sound. FrameColour turns an index into a colour and FrameIndexOf reads it back.
 * MakeClip sets up the encoders, writes the header, feeds sound and pictures in turn through
 * Writer::Send, drains both encoders and writes the trailer. Writer owns the FFmpeg objects and
 * keeps the error text, so MakeClip can return at any point.
 */
#include "ClipMaker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace clips {
namespace {

constexpr int kStep = 8;
constexpr int kBase = 24;
// The levels run from 24 to 24 + 27 * 8 = 240, clear of both ends of the byte. Two channels give
// 28 * 28 = 784 different colours.
constexpr int kLevels = 28;
constexpr int kSoundRate = 44100;
constexpr double kTone = 440;

// The pointers start as null so that the destructor works however far the setup came. The two
// streams belong to the container and are freed with it.
struct Writer {
    AVFormatContext* out = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::string error;

    ~Writer() {
        if (scaler) sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (out) {
            // The file must be closed first, as freeing the context does not do it.
            if (out->pb) avio_closep(&out->pb);
            avformat_free_context(out);
        }
    }

    // Returns false so that a caller can report and return in one statement. A code of 0 leaves
    // out FFmpeg's own text.
    bool Fail(const std::string& what, int code = 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        if (code) av_strerror(code, text, sizeof text);
        error = what + (code ? std::string(": ") + text : "");
        return false;
    }

    // Passes one frame to the encoder and writes every packet that is ready, which may be none or
    // several. A null frame tells the encoder that no more will come and brings out what it still
    // holds.
    bool Send(AVCodecContext* codec, AVStream* stream, AVFrame* f) {
        int r = avcodec_send_frame(codec, f);
        if (r < 0) return Fail("encoding", r);
        for (;;) {
            r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return Fail("encoding", r);
            // Without its duration the last picture falls outside the MP4 muxer's edit list.
            if (packet->duration == 0)
                packet->duration = codec->codec_type == AVMEDIA_TYPE_VIDEO ? 1 : codec->frame_size;
            // This converts the duration too, so it must be filled in before, in codec ticks. The
            // stream's time base is read here because writing the header may have changed it.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, ready for the
            // next round.
            r = av_interleaved_write_frame(out, packet);
            if (r < 0) return Fail("writing", r);
        }
    }
};

}  // namespace

// Red counts the units and green the 28s: index 30 gives red 24 + 2 * 8 = 40 and green 24 + 8 =
// 32. Indexes wrap after 784, and the second modulo brings negative ones into range, so -1 becomes
// 783.
Rgb FrameColour(int index) {
    int i = ((index % (kLevels * kLevels)) + kLevels * kLevels) % (kLevels * kLevels);
    return Rgb{uint8_t(kBase + kStep * (i % kLevels)), uint8_t(kBase + kStep * (i / kLevels)), 128};
}

// Rounding forgives an error below half a step in red and green: red 43 gives 19 / 8 = 2.375 and
// still reads as 2. The clamp keeps other colours within 0 to 783, and an index from 784 on comes
// back wrapped.
int FrameIndexOf(Rgb c) {
    int r = int(std::lround((c.r - kBase) / double(kStep)));
    int g = int(std::lround((c.g - kBase) / double(kStep)));
    return std::clamp(g, 0, kLevels - 1) * kLevels + std::clamp(r, 0, kLevels - 1);
}

// The spec's fps must be above zero, since it is used as a divisor. The error pointer may be null,
// and the text is set only on failure.
bool MakeClip(const std::filesystem::path& file, const ClipSpec& spec, std::string* error) {
    Writer w;
    auto done = [&](bool ok) {
        if (!ok && error) *error = w.error;
        return ok;
    };
    std::string name = file.string();
    // The container format is chosen by the file name's extension.
    int r = avformat_alloc_output_context2(&w.out, nullptr, nullptr, name.c_str());
    if (r < 0 || !w.out) return done(w.Fail("no container for " + name, r));

    const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!vcodec) return done(w.Fail("no MPEG-4 encoder"));
    w.video = avcodec_alloc_context3(vcodec);
    w.video->width = spec.width;
    w.video->height = spec.height;
    w.video->pix_fmt = AV_PIX_FMT_YUV420P;
    w.video->time_base = AVRational{1, spec.fps};
    w.video->framerate = AVRational{spec.fps, 1};
    w.video->gop_size = spec.fps;
    if (spec.bitRate > 0) {
        w.video->bit_rate = spec.bitRate;
    } else {
        // Without a bit rate the quality is fixed instead, at quantiser 2, given in FFmpeg's
        // lambda units.
        w.video->flags |= AV_CODEC_FLAG_QSCALE;
        w.video->global_quality = FF_QP2LAMBDA * 2;
    }
    // Some containers keep the codec's setup data in their own header. The encoder has to know
    // this before it is opened.
    if (w.out->oformat->flags & AVFMT_GLOBALHEADER) w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((r = avcodec_open2(w.video, vcodec, nullptr)) < 0) return done(w.Fail("opening the video encoder", r));
    w.videoStream = avformat_new_stream(w.out, nullptr);
    w.videoStream->time_base = w.video->time_base;
    // Copied after opening, because only then does the encoder have its setup data.
    avcodec_parameters_from_context(w.videoStream->codecpar, w.video);

    if (spec.sound) {
        const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!acodec) return done(w.Fail("no AAC encoder"));
        w.audio = avcodec_alloc_context3(acodec);
        w.audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        w.audio->sample_rate = kSoundRate;
        w.audio->bit_rate = 96000;
        av_channel_layout_default(&w.audio->ch_layout, 2);
        w.audio->time_base = AVRational{1, kSoundRate};
        if (w.out->oformat->flags & AVFMT_GLOBALHEADER) w.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if ((r = avcodec_open2(w.audio, acodec, nullptr)) < 0) return done(w.Fail("opening the sound encoder", r));
        w.audioStream = avformat_new_stream(w.out, nullptr);
        w.audioStream->time_base = w.audio->time_base;
        avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
    }

    // The file is created only after the encoders have opened, so a failure there leaves no file
    // behind.
    if ((r = avio_open(&w.out->pb, name.c_str(), AVIO_FLAG_WRITE)) < 0) return done(w.Fail("creating " + name, r));
    if ((r = avformat_write_header(w.out, nullptr)) < 0) return done(w.Fail("writing the header", r));

    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    w.scaler = sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGB24, spec.width, spec.height, AV_PIX_FMT_YUV420P,
                              SWS_POINT, nullptr, nullptr, nullptr);
    AVFrame* sound = av_frame_alloc();
    // Writer does not hold this frame, so it gets its own owner for the early returns below.
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> soundOwner(sound, [](AVFrame* f) { av_frame_free(&f); });
    std::vector<uint8_t> rgb(size_t(spec.width) * spec.height * 3);
    int64_t samplesWritten = 0;
    int64_t samplesTotal = int64_t(spec.frames) * kSoundRate / spec.fps;
    for (int i = 0; i <= spec.frames; ++i) {
        // Sound up to the next picture's time, so that the two streams interleave.
        int64_t soundUntil = std::min(samplesTotal, int64_t(i + 1) * kSoundRate / spec.fps);
        // Sound goes out in whole blocks of the encoder's frame size and may run ahead. At 25
        // pictures per second and 1024 samples a block, the first picture needs 1764 samples and
        // gets two blocks, 2048.
        while (w.audio && samplesWritten < soundUntil) {
            // The encoder may still hold the previous buffer, so each block gets a new one.
            av_frame_unref(sound);
            sound->nb_samples = w.audio->frame_size;
            sound->format = w.audio->sample_fmt;
            sound->sample_rate = kSoundRate;
            av_channel_layout_copy(&sound->ch_layout, &w.audio->ch_layout);
            if ((r = av_frame_get_buffer(sound, 0)) < 0) return done(w.Fail("sound buffer", r));
            for (int s = 0; s < sound->nb_samples; ++s) {
                // The phase comes from the sample's position in the whole clip, which keeps the
                // tone unbroken from block to block.
                float v = 0.2f * float(std::sin(2 * M_PI * kTone * double(samplesWritten + s) / kSoundRate));
                // The sample format is planar: each channel has its own array.
                for (int ch = 0; ch < 2; ++ch) reinterpret_cast<float*>(sound->data[ch])[s] = v;
            }
            sound->pts = samplesWritten;
            samplesWritten += sound->nb_samples;
            if (!w.Send(w.audio, w.audioStream, sound)) return done(false);
        }
        if (i == spec.frames) break;
        Rgb c = FrameColour(i);
        for (int y = 0; y < spec.height; ++y)
            for (int x = 0; x < spec.width; ++x) {
                uint8_t* p = &rgb[(size_t(y) * spec.width + x) * 3];
                p[0] = c.r, p[1] = c.g, p[2] = c.b;
                // The pattern is a board of 24-pixel squares that moves 3 pixels left with each
                // picture. Every other square gets inverted red and a running blue, so the index
                // can be read only from the squares in between.
                if (spec.pattern && ((x + 3 * i) / 24 + y / 24) % 2 == 0)
                    p[0] = uint8_t(255 - p[0]), p[2] = uint8_t(x + y + i);
            }
        av_frame_unref(w.frame);
        // Unreferencing has reset the frame, so format and size must be set again before a buffer
        // is requested.
        w.frame->format = AV_PIX_FMT_YUV420P;
        w.frame->width = spec.width;
        w.frame->height = spec.height;
        if ((r = av_frame_get_buffer(w.frame, 0)) < 0) return done(w.Fail("picture buffer", r));
        const uint8_t* src[1] = {rgb.data()};
        int srcStride[1] = {spec.width * 3};
        sws_scale(w.scaler, src, srcStride, 0, spec.height, w.frame->data, w.frame->linesize);
        // The time base is one picture, so the index serves as the time stamp.
        w.frame->pts = i;
        if (!w.Send(w.video, w.videoStream, w.frame)) return done(false);
    }
    // Both encoders may still hold packets, and these must be written before the trailer.
    if (!w.Send(w.video, w.videoStream, nullptr)) return done(false);
    if (w.audio && !w.Send(w.audio, w.audioStream, nullptr)) return done(false);
    if ((r = av_write_trailer(w.out)) < 0) return done(w.Fail("writing the trailer", r));
    return done(true);
}

}  // namespace clips
