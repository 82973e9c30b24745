/*
 * Lays text out at its canvas size and builds its quads from glyphs rasterised at the size they
 * have on screen. Relayout() compares the current inputs with those of the last layout and
 * rebuilds only on a difference; the layout getters and Populate() go through it first. The
 * preferred sizes are measured apart from that cache, with throwaway layouts at fontSize.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kCaretWidth = 3;  // canvas pixels
}

Font& Text::UsedFont() {
    Font* f = font.Get();
    return f ? *f : Font::Default();
}

// Whatever BuildAt() or the size search reads has to be in this key or in keyText_; otherwise a
// change to it would leave the old layout in place.
Text::Key Text::MakeKey() {
    Key k;
    k.font = &UsedFont();
    k.fontSize = fontSize;
    k.lineSpacing = lineSpacing;
    k.richText = richText;
    k.alignment = alignment;
    k.horizontal = horizontalOverflow;
    k.vertical = verticalOverflow;
    k.bestFit = resizeTextForBestFit;
    k.minSize = resizeTextMinSize;
    k.maxSize = resizeTextMaxSize;
    k.rect = GetRect();
    k.color = color;
    return k;
}

void Text::BuildAt(int size, const Rect& rect, TextLayout& out) {
    out = TextLayout{};
    FontFace* face = UsedFont().Face(size);
    // Without a face the layout stays empty, with no lines and zero sizes.
    if (!face) return;
    TextSettings s;
    s.alignment = std::clamp(alignment, 0, 8);
    s.lineSpacing = lineSpacing;
    s.wrap = horizontalOverflow == Wrap;
    s.truncate = verticalOverflow == Truncate;
    out.Build(RichText::Parse(text, color, richText), *face, s, rect);
}

bool Text::Relayout() {
    Key k = MakeKey();
    if (hasLayout_ && k == key_ && text == keyText_) return false;
    key_ = k;
    keyText_ = text;
    hasLayout_ = true;
    const Rect& rect = key_.rect;
    if (!resizeTextForBestFit) {
        sizeUsed_ = std::max(1, fontSize);
        BuildAt(sizeUsed_, rect, layout_);
        return true;
    }
    // The largest size whose lines all fit, found by halving the range.
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    // Width counts only without wrapping, since wrapped lines are broken to the rectangle's width.
    // The 0.01 absorbs rounding errors.
    auto fits = [&](int size, TextLayout& l) {
        BuildAt(size, rect, l);
        bool tall = l.blockHeight <= rect.height + 0.01f;
        bool wide = horizontalOverflow == Wrap || l.widestLine <= rect.width + 0.01f;
        return tall && wide;
    };
    TextLayout probe;
    // Stays at the minimum when no size fits. For 10 to 40 the first try is 25; if it fits, 33
    // follows, otherwise 17.
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid, probe)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    sizeUsed_ = best;
    // Built once more because the probe holds the last size tried, which need not be the best.
    BuildAt(best, rect, layout_);
    return true;
}

const TextLayout& Text::cachedLayout() {
    Relayout();
    return layout_;
}

int Text::fontSizeUsed() {
    Relayout();
    return sizeUsed_;
}

float Text::preferredWidth() {
    FontFace* face = UsedFont().Face(fontSize);
    if (!face) return 0;
    TextLayout l;
    TextSettings s;
    s.wrap = false;
    s.truncate = false;
    s.lineSpacing = lineSpacing;
    // The empty rectangle does no harm: without wrapping only newlines end lines, and widestLine
    // does not depend on the rectangle.
    l.Build(RichText::Parse(text, color, richText), *face, s, Rect{0, 0, 0, 0});
    return std::ceil(l.widestLine);
}

float Text::preferredHeight() {
    FontFace* face = UsedFont().Face(fontSize);
    if (!face) return 0;
    TextLayout l;
    TextSettings s;
    s.wrap = horizontalOverflow == Wrap;
    s.truncate = false;
    s.lineSpacing = lineSpacing;
    Rect r = GetRect();
    l.Build(RichText::Parse(text, color, richText), *face, s, Rect{0, 0, r.width, 0});
    // blockHeight counts lines even beyond the rectangle, so the zero height passed above does not
    // reduce it.
    return std::ceil(l.blockHeight);
}

void Text::Populate(UiMesh& mesh, float pixelScale) {
    bool changed = Relayout();
    int raster = std::clamp(int(std::lround(sizeUsed_ * pixelScale)), 1, Font::kMaxPixelSize);
    bool caretOn = caretIndex_ >= 0 && caretVisible_;
    // On this return the mesh keeps its earlier contents, so the caller has to pass in the same
    // mesh each time.
    if (!changed && raster == meshRaster_ && meshCaret_ == caretIndex_ && meshCaretVisible_ == caretOn) return;
    meshRaster_ = raster;
    meshCaret_ = caretIndex_;
    meshCaretVisible_ = caretOn;
    mesh.Clear();
    FontFace* face = UsedFont().Face(raster);
    FontFace* metrics = UsedFont().Face(sizeUsed_);
    if (!face || !metrics) return;
    // Raster pixels per canvas pixel. Size 14 at scale 2 gives raster 28 and k = 2, so a glyph 20
    // pixels wide covers 10 canvas pixels. It is taken from the rounded and clamped raster size,
    // so quads keep the layout's proportions.
    float k = float(raster) / float(sizeUsed_);
    for (const TextLayout::Char& c : layout_.chars) {
        if (c.code == '\n' || c.code == ' ') continue;
        const FontFace::Glyph& g = face->Picture(c.code);
        // A glyph without a page has no picture to draw; its advance is already part of the
        // layout.
        if (g.page < 0) continue;
        float baseline = c.cursor.y;
        Vec2 lo(c.cursor.x + g.left / k, baseline + (g.top - g.height) / k);
        Vec2 hi(lo.x + g.width / k, baseline + g.top / k);
        mesh.Use(&face->Page(g.page));
        mesh.Quad(lo, hi, g.uv, c.color);
    }
    if (caretOn) {
        float x, baseline;
        const auto& chars = layout_.chars;
        if (chars.empty()) {
            TextLayout empty;
            TextSettings s;
            s.alignment = alignment;
            RichText none;
            empty.Build(none, *metrics, s, GetRect());
            // With no characters there is no cursor to read, so the caret takes its baseline from
            // the single empty line and its x from the alignment column: 5 % 3 = 2 puts it at the
            // right edge.
            x = empty.chars.empty() ? GetRect().x : empty.chars[0].cursor.x;
            baseline = empty.lines.empty() ? GetRect().y : empty.lines[0].top - metrics->ascent();
            if (!empty.lines.empty()) {
                Rect r = GetRect();
                int col = std::clamp(alignment, 0, 8) % 3;
                x = r.x + r.width * (col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f);
            }
        } else if (size_t(caretIndex_) < chars.size()) {
            x = chars[caretIndex_].cursor.x;
            baseline = chars[caretIndex_].cursor.y;
        } else {
            // An index past the characters shown, whether at the text's end or in truncated lines,
            // puts the caret after the last one shown.
            x = chars.back().cursor.x + chars.back().advance;
            baseline = chars.back().cursor.y;
        }
        mesh.Use(nullptr);
        mesh.Quad({x, baseline + metrics->descent()}, {x + kCaretWidth, baseline + metrics->ascent()}, {0, 0, 0, 0},
                  caretColor_);
    }
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Text)
