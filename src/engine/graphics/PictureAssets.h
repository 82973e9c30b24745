#pragma once
// Teaches asset bundles to make textures and sprites from their picture entries (PNG or JPEG).
namespace engine {

class PictureAssets {
public:
    // A picture entry becomes a texture by default; asked for a sprite, it becomes a sprite over
    // the whole picture (pivot in the middle, the default pixels per unit), whose texture the asset
    // catalogue keeps.
    static void RegisterMakers();
};

}  // namespace engine
