/*
 * Packs glyph pictures into shared atlas pages, and measures and rasterises glyphs for one size of
 * a font. A face asks the atlas for the font through Ttf() before it uses it, since another face
 * may have left it at a different size. Metrics are cached at the first lookup, while the picture
 * waits until Picture is called, so measuring text takes no atlas space.
 */
#include "engine/graphics/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine {

FontAtlas::~FontAtlas() {
    if (font_) TTF_CloseFont(font_);
}

void FontAtlas::Adopt(TTF_Font* font, int pixelSize) {
    if (font_) TTF_CloseFont(font_);
    font_ = font;
    fontSize_ = pixelSize;
}

TTF_Font* FontAtlas::Use(int pixelSize) {
    // Changing the size makes SDL_ttf drop its cached glyphs, so it is done only when needed.
    // fontSize_ is updated only on success, so a failed change is tried again at the next call.
    if (font_ && fontSize_ != pixelSize && TTF_SetFontSize(font_, pixelSize) == 0) fontSize_ = pixelSize;
    return font_;
}

FontAtlas::Place FontAtlas::Reserve(int w, int h) {
    // The padding counts on both sides: with 1024-pixel pages and padding 1, a picture may measure
    // at most 1022 either way.
    if (w <= 0 || h <= 0 || w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) return {};
    // Only the last page is filled; gaps left on earlier pages are not searched.
    if (pages_.empty() || pages_.back().y + h + 2 * kPadding > kPageSize) {
        pages_.push_back({std::make_unique<Texture>(kPageSize, kPageSize), 0, 0, 0});
    }
    AtlasPage* page = &pages_.back();
    // The row is full: at x 1000 a picture 30 wide needs 32 and would end at 1032. The next row
    // starts below the tallest cell of this one.
    if (page->x + w + 2 * kPadding > kPageSize) {
        page->x = 0;
        page->y += page->rowHeight;
        page->rowHeight = 0;
        // Moving down a row can run off the page's bottom, so the height is checked again.
        if (page->y + h + 2 * kPadding > kPageSize) {
            pages_.push_back({std::make_unique<Texture>(kPageSize, kPageSize), 0, 0, 0});
            page = &pages_.back();
        }
    }
    // On a new page a 20 x 30 picture lands at (1, 1); the next one then starts at x 22 + 1 = 23.
    Place at{int(pages_.size()) - 1, page->x + kPadding, page->y + kPadding};
    page->x += w + 2 * kPadding;
    page->rowHeight = std::max(page->rowHeight, h + 2 * kPadding);
    return at;
}

FontFace::FontFace(int pixelSize, FontAtlas& atlas) : size_(pixelSize), atlas_(&atlas) {
    TTF_Font* font = Ttf();
    ascent_ = float(TTF_FontAscent(font));
    descent_ = float(TTF_FontDescent(font));
    lineHeight_ = float(TTF_FontLineSkip(font));
}

FontFace::~FontFace() = default;

FontFace::Entry& FontFace::Lookup(char32_t c) {
    auto it = entries_.find(c);
    if (it != entries_.end()) return it->second;
    // Stored even when the metrics cannot be read, with advance 0, so the font is asked once per
    // character.
    Entry e;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(Ttf(), c, &minx, &maxx, &miny, &maxy, &advance) == 0) e.advance = float(advance);
    e.glyph.advance = e.advance;
    return entries_.emplace(c, e).first->second;
}

float FontFace::Advance(char32_t c) {
    return Lookup(c).advance;
}

float FontFace::Kerning(char32_t previous, char32_t c) {
    // 0 stands for no previous character, so there is no pair to kern.
    if (!previous) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(Ttf(), previous, c));
}

bool FontFace::HasGlyph(char32_t c) {
    return TTF_GlyphIsProvided32(Ttf(), c) != 0;
}

const FontFace::Glyph& FontFace::Picture(char32_t c) {
    Entry& e = Lookup(c);
    if (!e.rasterised) Rasterise(c, e);
    return e.glyph;
}

void FontFace::Rasterise(char32_t c, Entry& e) {
    // Set before anything can fail, so a glyph that cannot be drawn keeps page -1 and is not tried
    // again each time.
    e.rasterised = true;
    // Space, tab and the ideographic space have an advance but no picture.
    if (c == ' ' || c == '\t' || c == 0x3000) return;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_Font* font = Ttf();
    TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance);
    // White with the shape in the alpha channel; the conversion below fixes the byte order to R,
    // G, B, A on every machine.
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!s) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    int w = rgba->w, h = rgba->h;
    FontAtlas::Place at = atlas_->Reserve(w, h);
    if (at.page < 0) {
        SDL_FreeSurface(rgba);
        return;
    }
    constexpr int kPageSize = FontAtlas::kPageSize;
    int px = at.x, py = at.y;
    std::vector<uint8_t>& bytes = atlas_->Page(at.page).MutableBytes();
    SDL_LockSurface(rgba);
    // Copied row by row, because the surface's pitch may exceed 4 * w and a page row is longer
    // than the glyph's. A cell at (1, 1) starts at byte (1 * 1024 + 1) * 4 = 4100.
    for (int row = 0; row < h; ++row)
        std::memcpy(&bytes[(size_t(py + row) * kPageSize + px) * 4],
                    static_cast<uint8_t*>(rgba->pixels) + row * rgba->pitch, size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    // The rendered cell starts at the pen (or left of it for a glyph that reaches back) and spans
    // the font's height from the ascent down.
    e.glyph.left = float(std::min(0, minx));
    e.glyph.top = ascent_;
    e.glyph.width = float(w);
    e.glyph.height = float(h);
    e.glyph.page = at.page;
    // Pixels become fractions of the page: px 512 of 1024 gives 0.5.
    e.glyph.uv = Rect{float(px) / kPageSize, float(py) / kPageSize, float(w) / kPageSize, float(h) / kPageSize};
}

}  // namespace engine
