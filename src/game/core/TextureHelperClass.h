#pragma once
// A developer's helper: a copy of a picture in another pixel format. Pictures are kept as 8-bit
// RGBA, so a copy holds what its format can hold: fewer bits per channel, or no colour or no alpha.
#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/reflect/Describe.h"

class TextureHelperClass {
    DESCRIBED(TextureHelperClass)
public:
    enum class TextureFormat { Alpha8, RGB24, RGBA32, RGB565, RGBA4444 };

    // A new texture of the same size in `newFormat`, without mipmaps (there are none), holding the
    // old texture's pixels, marked for upload.
    static std::unique_ptr<engine::Texture> ChangeFormat(const engine::Texture& oldTexture, TextureFormat newFormat);
    // A colour as the format stores it.
    static engine::Color InFormat(engine::Color c, TextureFormat format);
};

DESCRIBE_SHARED(TextureHelperClass, InFormat)
