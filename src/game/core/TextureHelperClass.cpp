/*
 * Rounds colours to the precision of a pixel format and builds whole textures from such colours.
 * ChangeFormat passes the pixels of the old texture one by one through InFormat, which picks the
 * bits per channel and leaves the rounding to Quantised. The source texture is not changed.
 */
#include "game/core/TextureHelperClass.h"

#include <algorithm>
#include <cmath>

namespace {

// With 5 bits there are 31 steps: 0.5 becomes 15.5, rounds to 16 and comes back as 16/31, about
// 0.516. The clamp keeps values outside 0 to 1 from giving steps the format lacks.
float Quantised(float v, int bits) {
    const float steps = static_cast<float>((1 << bits) - 1);
    return std::round(std::clamp(v, 0.0f, 1.0f) * steps) / steps;
}

}  // namespace

engine::Color TextureHelperClass::InFormat(engine::Color c, TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            // An alpha-only picture reads back white where it is opaque.
            return {1, 1, 1, Quantised(c.a, 8)};
        case TextureFormat::RGB24:
            return {Quantised(c.r, 8), Quantised(c.g, 8), Quantised(c.b, 8), 1};
        case TextureFormat::RGB565:
            return {Quantised(c.r, 5), Quantised(c.g, 6), Quantised(c.b, 5), 1};
        case TextureFormat::RGBA4444:
            return {Quantised(c.r, 4), Quantised(c.g, 4), Quantised(c.b, 4), Quantised(c.a, 4)};
        case TextureFormat::RGBA32:
            break;
    }
    return {Quantised(c.r, 8), Quantised(c.g, 8), Quantised(c.b, 8), Quantised(c.a, 8)};
}

std::unique_ptr<engine::Texture> TextureHelperClass::ChangeFormat(const engine::Texture& oldTexture,
                                                                  TextureFormat newFormat) {
    auto made = std::make_unique<engine::Texture>(oldTexture.width(), oldTexture.height());
    for (int y = 0; y < oldTexture.height(); ++y)
        for (int x = 0; x < oldTexture.width(); ++x)
            made->SetPixel(x, y, InFormat(oldTexture.GetPixel(x, y), newFormat));
    made->Apply();
    return made;
}

DEFINE_DESCRIPTION(TextureHelperClass)
