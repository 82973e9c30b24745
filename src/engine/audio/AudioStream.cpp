#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

Audio::StreamFill& Fill() {
    static Audio::StreamFill fill;
    return fill;
}

int streamChannels = 2;

void Hook(void*, Uint8* stream, int bytes) {
    int frames = bytes / int(sizeof(int16_t)) / streamChannels;
    Fill()(reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace

bool Audio::StartStream(StreamFill fill) {
    StopStream();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!HasDevice() || !Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return false;
    Fill() = std::move(fill);
    streamChannels = channels;
    // The hook plays where music would; the game has none of its own.
    Mix_HookMusic(&Hook, nullptr);
    return true;
}

void Audio::StopStream() {
    if (!Fill()) return;
    // The mixer holds the device while it swaps the hook, so no call is under way afterwards.
    if (HasDevice()) Mix_HookMusic(nullptr, nullptr);
    Fill() = nullptr;
}

int Audio::Rate() {
    int rate = 44100, channels = 2;
    Uint16 format = 0;
    if (HasDevice()) Mix_QuerySpec(&rate, &format, &channels);
    return rate;
}

int Audio::Channels() {
    int rate = 44100, channels = 2;
    Uint16 format = 0;
    if (HasDevice()) Mix_QuerySpec(&rate, &format, &channels);
    return channels;
}

}  // namespace engine
