#pragma once
// What an animator may change on a component directly, without going through the class
// description: the tint and the picture (sprite renderers and images).
namespace engine {

class Sprite;
struct Color;

class AnimationTarget {
public:
    virtual ~AnimationTarget() = default;
    virtual void AnimateColor(const Color& color) = 0;
    virtual void AnimateSprite(Sprite* sprite) = 0;
};

}  // namespace engine
