#pragma once
// A sound loaded into memory (WAV or OGG bytes). Without a sound device it still loads and plays
// silently, so game code never needs to know.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/scene/Ref.h"

namespace engine {

class AudioClip : public Object {
    DESCRIBED(AudioClip)
public:
    ~AudioClip() override;
    // Decodes sound file bytes; none when they are not a sound.
    static std::unique_ptr<AudioClip> FromBytes(std::string name, const std::string& bytes);
    float length() const { return length_; }
    // Lets bundle entries of the kind "sound" become clips.
    static void RegisterMaker();
    void* Chunk() const { return chunk_; }

private:
    void* chunk_ = nullptr;
    float length_ = 0;
};

class Audio {
public:
    // Opens the sound device; false (and silence) when there is none.
    static bool Open();
    static void Close();
    static bool HasDevice();

    // A stream of sound mixed under the clips, such as a video's: `fill` writes `frames` sample
    // frames of 16-bit samples, channels interleaved, at the device's rate, and runs on the sound
    // device's thread. False (and nothing plays) without a device. One stream at a time.
    using StreamFill = std::function<void(int16_t* out, int frames)>;
    static bool StartStream(StreamFill fill);
    // Returns once `fill` will not be called again.
    static void StopStream();
    static int Rate();
    static int Channels();
};

}  // namespace engine

DESCRIBE_SHARED(engine::AudioClip, length)
