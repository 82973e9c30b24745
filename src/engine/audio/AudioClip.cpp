/*
 * Opens the sound device through SDL_mixer and makes clips from the bytes of bundle entries, with
 * or without a device. The device state is shared: Audio::Open fills it, and AudioClip reads it to
 * choose between loading a playable chunk and just taking the length from a WAV header. Open must
 * therefore come before the making of clips that are to be heard.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/scene/Log.h"
#include "engine/storage/BundleAssets.h"

namespace engine {
namespace {
bool deviceOpen = false;
// Rate, format and channels are replaced in Open by what the mixer really runs at, which may
// differ from what was asked.
int frequency = 44100;
Uint16 format = AUDIO_S16SYS;
int channels = 2;

// The sound libraries write their own complaints to the standard error stream while they look for
// a device; the game says once, in a line of its own, what a missing device means.
class QuietErrors {
public:
    QuietErrors() {
        // Flushed first so that any text already buffered still reaches the terminal; the flush in
        // the destructor sends what was written meanwhile to /dev/null before the stream is put
        // back.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietErrors() {
        // Without a saved copy the stream was never redirected, so there is nothing to restore.
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_ = -1;
};

// The player at the terminal is told once, even when the log is not copied there.
bool PlaySilently(const std::string& why) {
    static bool told = false;
    Log::Info("the sound device could not be opened: " + why);
    if (!told) std::fputs("no sound device: the game plays silently\n", stderr);
    told = true;
    return false;
}
}  // namespace

bool Audio::Open() {
    if (deviceOpen) return true;
    bool opened = false;
    std::string failure;
    {
        // Lives in this inner block so that standard error is back before PlaySilently writes to
        // it.
        QuietErrors quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            failure = SDL_GetError();
        else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
            failure = Mix_GetError();
        else
            opened = true;
    }
    if (!opened) return PlaySilently(failure);
    Mix_AllocateChannels(32);
    Mix_QuerySpec(&frequency, &format, &channels);
    deviceOpen = true;
    return true;
}

void Audio::Close() {
    if (!deviceOpen) return;
    Mix_CloseAudio();
    deviceOpen = false;
}

bool Audio::HasDevice() {
    return deviceOpen;
}

AudioClip::~AudioClip() {
    if (chunk_ && deviceOpen) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, const std::string& bytes) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    if (deviceOpen) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) return nullptr;
        clip->chunk_ = chunk;
        // The mixer converts the chunk to the device's format, so the length follows from the
        // device's rate: at 44100 Hz, 16 bits and 2 channels a frame is 4 bytes, and 88200 bytes
        // last 0.5 s.
        int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        clip->length_ = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency);
        return clip;
    }
    // No device: read the length from a WAV header so timing still holds.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return nullptr;
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    uint32_t byteRate = 0, dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = u32(at + 4);
        // The byte rate sits 8 bytes into the body of the fmt chunk, which is 16 from the chunk's
        // start.
        if (bytes.compare(at, 4, "fmt ") == 0 && at + 16 <= bytes.size()) byteRate = u32(at + 16);
        if (bytes.compare(at, 4, "data") == 0) dataSize = size;
        // Chunks are padded to an even length, so one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // A missing fmt chunk leaves the rate at 0 and gives a length of 0 instead of a division by
    // zero.
    clip->length_ = byteRate ? static_cast<float>(dataSize) / static_cast<float>(byteRate) : 0;
    return clip;
}

void AudioClip::RegisterMaker() {
    using storage::BundleAssets;
    BundleAssets::RegisterMaker(std::string(BundleAssets::kSound), typeid(AudioClip),
                                [](const storage::Bundle&, const storage::Bundle::Entry& entry) {
                                    std::string bytes(entry.bytes.begin(), entry.bytes.end());
                                    return std::shared_ptr<Object>(AudioClip::FromBytes(entry.name, bytes));
                                });
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::AudioClip)
