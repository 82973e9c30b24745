#pragma once
// One size of a font: its line metrics, glyph advances, and glyph pictures packed into atlas pages
// on first use. Text layout reads the metrics; drawing reads the glyph pictures.
//
// All sizes of a font share one open font and pack into the same pages (FontAtlas): a text drawn
// at a dozen sizes would otherwise hold a dozen copies of the font's tables (megabytes each for a
// Chinese font) and a dozen mostly empty pages, with as many copies of them on the renderer.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// What the faces of one font share: the open font, set to the size of the face that uses it, and
// the atlas pages.
class FontAtlas {
public:
    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Takes the open font (at `pixelSize`); closed with the atlas.
    void Adopt(TTF_Font* font, int pixelSize);
    bool HasFont() const { return font_ != nullptr; }
    // The open font, set to `pixelSize`.
    TTF_Font* Use(int pixelSize);

    struct Place {
        int page = -1;
        int x = 0, y = 0;  // top-left of the cell's inside, padding excluded
    };
    // Finds room for a picture of w x h pixels; page -1 when it can never fit a page.
    Place Reserve(int w, int h);
    Texture& Page(int index) { return *pages_[size_t(index)].texture; }
    int PageCount() const { return int(pages_.size()); }

    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 1;

private:
    struct AtlasPage {
        std::unique_ptr<Texture> texture;
        int x = 0, y = 0, rowHeight = 0;
    };
    std::vector<AtlasPage> pages_;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
};

class FontFace {
public:
    struct Glyph {
        float advance = 0;
        // The glyph's picture: its cell relative to the pen on the baseline (y up), in pixels.
        float left = 0, top = 0, width = 0, height = 0;
        int page = -1;  // -1: nothing to draw (a space)
        Rect uv;        // texture coordinates in the page, y down
    };

    // `atlas` holds the open font and the glyph pictures, and outlives the face.
    FontFace(int pixelSize, FontAtlas& atlas);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return size_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // below the baseline: negative
    float lineHeight() const { return lineHeight_; }

    float Advance(char32_t c);
    float Kerning(char32_t previous, char32_t c);
    bool HasGlyph(char32_t c);
    // The glyph with its picture, rasterised on first use.
    const Glyph& Picture(char32_t c);
    Texture& Page(int index) { return atlas_->Page(index); }

private:
    struct Entry {
        float advance = 0;
        bool rasterised = false;
        Glyph glyph;
    };
    Entry& Lookup(char32_t c);
    void Rasterise(char32_t c, Entry& e);

    TTF_Font* Ttf() { return atlas_->Use(size_); }

    int size_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, Entry> entries_;
    FontAtlas* atlas_;
};

}  // namespace engine
