/*
 * Paints small pictures pixel by pixel and registers each as a texture with a sprite over it, so
 * that scenes can name them without image files. It also reads files from the source tree and
 * parses two scene templates into a map that lives as long as the process. The template resolver
 * looks names up in that map, so templates have to be installed before a lookup by name can
 * succeed.
 */
#include "TestArt.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Template.h"

namespace testart {
namespace {

using engine::AssetCatalog;
using engine::Color;
using engine::Rect;
using engine::Sprite;
using engine::Texture;
using engine::Vec2;
using engine::Vec4;

// A filled rounded rectangle of `size` pixels with a darker rim.
std::unique_ptr<Texture> Rounded(int w, int h, int radius, Color fill, Color rim) {
    // Needs a radius of at most half the shorter side, or the clamps below would get a lower bound
    // above the upper one.
    auto t = std::make_unique<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // (cx, cy) is the nearest point of the rectangle inset by the radius, and d the
            // distance to it from the pixel's centre. With width 96 and radius 24, x = 0 gives cx
            // = 24, so halfway up the side d is 23.5. For the 64-pixel ball with radius 32 the
            // inset shrinks to one point and the shape becomes a circle.
            float cx = std::clamp(float(x) + 0.5f, float(radius), float(w - radius));
            float cy = std::clamp(float(y) + 0.5f, float(radius), float(h - radius));
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d > radius) continue;
            // Fades the outermost pixel for a smooth outline: d = 23.5 at radius 24 gives half
            // strength. It multiplies the colour's own alpha, so a translucent fill stays
            // translucent.
            float edge = std::clamp(radius - d, 0.0f, 1.0f);
            Color c = d > radius - 4 ? rim : fill;
            c.a *= edge;
            t->SetPixel(x, y, c);
        }
    return t;
}

void AddSprite(const std::string& name, std::unique_ptr<Texture> t, Vec4 border = {0, 0, 0, 0}) {
    Texture& tex = AssetCatalog::Add("Texture/" + name, std::move(t));
    // Built after the texture is in the catalogue, since it keeps a pointer to it; it covers the
    // whole picture with its pivot in the middle.
    auto s = std::make_unique<Sprite>(&tex, Rect{0, 0, float(tex.width()), float(tex.height())}, Vec2(0.5f, 0.5f),
                                      Sprite::kDefaultPixelsPerUnit, border);
    AssetCatalog::Add("Sprite/" + name, std::move(s));
}

// Owns the templates whose plain pointers the resolver hands out. Installing again replaces the
// entries, so pointers obtained earlier must not be kept across that.
std::map<std::string, std::unique_ptr<engine::Template>>& Templates() {
    static std::map<std::string, std::unique_ptr<engine::Template>> t;
    return t;
}

}  // namespace

void AddSprites() {
    AddSprite("ball", Rounded(64, 64, 32, Color::FromHex("#ff8a1e"), Color::FromHex("#c45500")));
    // The border of 30 is wider than the corner radius of 24, so the curved corners lie wholly in
    // the parts that nine-slicing does not stretch. The panel does the same with 20 over 16.
    AddSprite("btn_green", Rounded(96, 96, 24, Color::FromHex("#3cc85a"), Color::FromHex("#1e7a30")), {30, 30, 30, 30});
    AddSprite("panel", Rounded(64, 64, 16, Color{1, 1, 1, 0.92f}, Color::FromHex("#c8b496")), {20, 20, 20, 20});
    AddSprite("white", std::make_unique<Texture>(4, 4, Color{1, 1, 1, 1}));
    auto ring = std::make_unique<Texture>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // 63.5 is the middle of pixel indices 0 to 127, which makes the ring symmetric.
            float d = std::hypot(x - 63.5f, y - 63.5f);
            if (d < 62 && d > 44) ring->SetPixel(x, y, Color::FromHex("#f04060"));
        }
    AddSprite("ring", std::move(ring));
}

// A file that cannot be opened gives an empty string and no error here.
std::string ReadFile(const std::string& relative) {
    std::string path = std::string(PULPSTRIKE_SOURCE_DIR) + "/" + relative;
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void InstallTemplates() {
    for (const char* name : {"Row", "TestScene"}) {
        std::string file = std::string("tests/graphics/") + name + ".yaml";
        Templates()[name] = engine::Template::Parse(ReadFile(file), file);
        // Row is stored and the resolver set before the second pass parses TestScene, which
        // repeats that row. An unknown name resolves to null.
        if (std::string(name) == "Row")
            engine::Template::SetTemplateResolver([](std::string_view n) -> const engine::Template* {
                auto it = Templates().find(std::string(n));
                return it == Templates().end() ? nullptr : it->second.get();
            });
    }
}

}  // namespace testart
