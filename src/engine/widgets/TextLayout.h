#pragma once
// Lays out characters into lines inside a rectangle: hard breaks, wrapping at spaces and between
// Chinese characters (no line starts with closing punctuation), line spacing, alignment and
// truncation. Positions are in the rectangle's space (canvas pixels, y up).
#include <string>
#include <vector>

#include "engine/graphics/FontFace.h"
#include "engine/widgets/RichText.h"

namespace engine {

struct TextSettings {
    int alignment = 0;  // 0..8: upper, middle, lower rows of left, centre, right
    float lineSpacing = 1;
    bool wrap = true;      // else lines run past the rectangle's sides
    bool truncate = true;  // else lines run past its bottom
};

class TextLayout {
public:
    struct Char {
        char32_t code;
        Color color;
        Vec2 cursor;  // the pen on the baseline before the character
        float advance;
        int line;
    };
    struct Line {
        int startChar;
        float top;  // y of the line's top
        float height;
        float width;  // without trailing spaces
    };

    void Build(const RichText& text, FontFace& face, const TextSettings& settings, const Rect& rect);

    std::vector<Char> chars;  // the characters of the lines shown
    std::vector<Line> lines;
    float blockHeight = 0;  // height of all lines, shown or not
    float widestLine = 0;   // of all lines
    int totalLines = 0;     // before truncation

    static bool IsWide(char32_t c);  // Chinese, Japanese and Korean characters and punctuation
    static bool IsClosing(char32_t c);
};

}  // namespace engine
