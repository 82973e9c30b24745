#pragma once
// Writes short video files for the player's tests and measurements. Each frame is one flat colour
// that encodes its index, so that a test can tell from a shown picture which frame it is.
#include <cstdint>
#include <filesystem>
#include <string>

namespace clips {

struct ClipSpec {
    int width = 64, height = 64;
    int fps = 10;
    int frames = 20;
    bool sound = true;
    // Frames carry a moving pattern over their colour (closer to a real video's decoding load).
    bool pattern = false;
    int bitRate = 0;  // 0: near-lossless fixed quality
};

// Writes the clip; the container follows the file's extension (.mp4, .mkv). False with the reason.
bool MakeClip(const std::filesystem::path& file, const ClipSpec& spec, std::string* error = nullptr);

struct Rgb {
    uint8_t r, g, b;
};
Rgb FrameColour(int index);
// The index whose colour is nearest to the given one.
int FrameIndexOf(Rgb colour);

}  // namespace clips
