#pragma once
// A text: characters in a font (the Chinese default when none is set) laid out in its rectangle,
// with colour tags, wrapping, line spacing, alignment and, optionally, the largest size that fits.
// Layouts and glyph meshes are kept until something that changes them changes.
#include <string>

#include "engine/graphics/Font.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace engine {

class Text : public Graphic {
    DESCRIBED(Text, Graphic)
public:
    enum Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum Overflow { Wrap = 0, NoWrap = 1 };
    enum Vertical { Truncate = 0, VerticalOverflow = 1 };

    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    Ref<Font> font;  // none: the default font
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    int alignment = UpperLeft;
    int horizontalOverflow = Wrap;
    int verticalOverflow = Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The layout as it is drawn now (lines, characters with their cursor positions).
    const TextLayout& cachedLayout();
    int characterCount() { return int(cachedLayout().chars.size()); }
    int lineCount() { return int(cachedLayout().lines.size()); }
    // The font size in use (the best fit when that is on).
    int fontSizeUsed();
    // Width of the text without wrapping; height of the text wrapped at the current width.
    float preferredWidth();
    float preferredHeight();

    // The input field's caret: before character `index` (-1: none).
    void SetCaret(int index, bool visible, Color c) {
        caretIndex_ = index;
        caretVisible_ = visible;
        caretColor_ = c;
    }

    void Populate(UiMesh& mesh, float pixelScale) override;

private:
    Font& UsedFont();
    bool Relayout();
    void BuildAt(int size, const Rect& rect, TextLayout& out);

    // What the layout was built from, the text apart: comparing that in place spares a copy of it a
    // frame.
    struct Key {
        const Font* font = nullptr;
        int fontSize = 0;
        float lineSpacing = 0;
        bool richText = false;
        int alignment = -1, horizontal = -1, vertical = -1;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        Rect rect;
        Color color;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey();

    Key key_;
    std::string keyText_;
    TextLayout layout_;
    int sizeUsed_ = 0;
    bool hasLayout_ = false;
    int meshRaster_ = -1;
    int meshCaret_ = -2;
    bool meshCaretVisible_ = false;
    int caretIndex_ = -1;
    bool caretVisible_ = false;
    Color caretColor_;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Text, text, font, fontSize, lineSpacing, richText, alignment, horizontalOverflow,
                verticalOverflow, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, characterCount, lineCount,
                preferredWidth, preferredHeight, fontSizeUsed)
