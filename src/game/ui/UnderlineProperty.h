#pragma once
// One underline of a MultipleLinkButton: one per line of its text.
#include "engine/reflect/Math.h"

struct UnderlineProperty {
    engine::Color _color;
    engine::Vec3 _position{0, 0, 0};
    float _width = 0;
    float _height = 0;
    engine::Vec2 _privot{0, 0};
};

DESCRIBE(UnderlineProperty, _color, _position, _width, _height, _privot)
