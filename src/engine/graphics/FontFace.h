#pragma once
// One size of a font: its line metrics, glyph advances, and glyph pictures packed into atlas pages
// on first use. Text layout reads the metrics; drawing reads the glyph pictures.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontFace {
public:
    struct Glyph {
        float advance = 0;
        // The glyph's picture: its cell relative to the pen on the baseline (y up), in pixels.
        float left = 0, top = 0, width = 0, height = 0;
        int page = -1;  // -1: nothing to draw (a space)
        Rect uv;        // texture coordinates in the page, y down
    };

    FontFace(TTF_Font* font, int pixelSize);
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
    Texture& Page(int index) { return *pages_[index].texture; }

private:
    struct AtlasPage {
        std::unique_ptr<Texture> texture;
        int x = 0, y = 0, rowHeight = 0;
    };
    struct Entry {
        float advance = 0;
        bool rasterised = false;
        Glyph glyph;
    };
    Entry& Lookup(char32_t c);
    void Rasterise(char32_t c, Entry& e);

    TTF_Font* font_;
    int size_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<char32_t, Entry> entries_;
    std::vector<AtlasPage> pages_;
};

}  // namespace engine
