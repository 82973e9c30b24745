#pragma once
// A whole texture (or part of it, by uvRect) shown in the user interface without a sprite: drawn
// and downloaded pictures.
#include "engine/graphics/Texture.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class RawImage : public Graphic {
    DESCRIBED(RawImage, Graphic)
public:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};  // of the texture, from its bottom-left

    void SetNativeSize();
    void Populate(UiMesh& mesh, float pixelScale) override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::RawImage, texture, uvRect, SetNativeSize)
