#pragma once
// A font file (one face of it) that texts are drawn in, at any size. The default font is the
// Simplified Chinese face of the bold Noto CJK collection, so that Chinese texts need no setting.
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/graphics/FontFace.h"

namespace engine {

class Font : public Object {
    DESCRIBED(Font)
public:
    static constexpr int kMaxPixelSize = 400;

    Font() = default;
    ~Font() override;
    // Reads a TrueType or OpenType font (a collection too: `faceIndex` picks the face). None when the
    // file cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file, int faceIndex = 0);
    static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes, int faceIndex = 0);

    // The default font (kept in the asset catalogue as "Font/Default").
    static Font& Default();
    static void SetDefaultFile(std::filesystem::path file, int faceIndex);

    // The face at `pixelSize` pixels (clamped to 1..kMaxPixelSize); none when the font is broken.
    FontFace* Face(int pixelSize);

private:
    // The font's bytes, or else the file it is read from as needed.
    std::vector<uint8_t> bytes_;
    std::filesystem::path file_;
    int faceIndex_ = 0;
    FontAtlas atlas_;  // before the faces, which draw into it
    std::map<int, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Font)
