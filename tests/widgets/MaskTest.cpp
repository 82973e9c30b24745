#include "UiFixture.h"
#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Graphics.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/RectMask2D.h"

using namespace engine;

namespace {
// A white picture whose alpha is `inside` (x, y from the bottom-left, in pixels).
template <class F>
Sprite& Picture(int w, int h, F inside) {
    auto t = std::make_unique<Texture>(w, h, Color{1, 1, 1, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inside(x + 0.5f, y + 0.5f)) t->SetPixel(x, y, Color{1, 1, 1, 1});
    Texture& kept = AssetCatalog::Adopt(std::move(t));
    return AssetCatalog::Adopt(std::make_unique<Sprite>(&kept, Rect{0, 0, float(w), float(h)}));
}
Sprite& Disc(int side) {
    float r = side / 2.0f;
    return Picture(side, side, [r](float x, float y) { return (x - r) * (x - r) + (y - r) * (y - r) <= r * r; });
}
bool Red(Color c) {
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
}
}  // namespace

class MaskTest : public UiFixture {
protected:
    void TearDown() override {
        UiFixture::TearDown();
        AssetCatalog::Clear();
    }
    // A mask of `size` at `pos` showing `sprite`'s shape over a red square twice its size.
    SceneObject& RedUnder(Vec2 pos, Vec2 size, Sprite* sprite) {
        SceneObject& m = Box("Mask", pos, size);
        auto& image = m.AddComponent<Image>();
        image.sprite = sprite;
        image.raycastTarget = false;
        m.AddComponent<Mask>().showMaskGraphic = false;
        SceneObject& inner = Box("Inner", {0, 0}, size * 2.0f, &m);
        inner.AddComponent<Image>().color = Color{1, 0, 0, 1};
        return m;
    }
};

TEST_F(MaskTest, OutlineFollowsThePicturesAlpha) {
    // A disc: a convex outline whose points lie on the circle, nothing beyond the rectangle.
    std::vector<Vec2> disc = Mask::OutlineOf(*Disc(64).texture, {0, 0, 64, 64});
    ASSERT_GE(disc.size(), 16u);
    for (Vec2 p : disc) {
        EXPECT_NEAR(glm::length(p - Vec2(0.5f)), 0.5f, 0.03f);
        EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1);
    }
    EXPECT_TRUE(clipshape::InsideConvex(disc, {0.5f, 0.5f}));
    EXPECT_FALSE(clipshape::InsideConvex(disc, {0.08f, 0.08f}));
    // A triangle in the lower half of a sprite cut from a larger picture: only that rectangle counts.
    Sprite& tri = Picture(40, 20, [](float x, float y) { return y < 10 && y < x && x < 20; });
    std::vector<Vec2> lower = Mask::OutlineOf(*tri.texture, {0, 0, 20, 10});
    ASSERT_GE(lower.size(), 3u);
    EXPECT_TRUE(clipshape::InsideConvex(lower, {0.9f, 0.1f}));
    EXPECT_FALSE(clipshape::InsideConvex(lower, {0.1f, 0.9f}));
    // Opaque to the edges, wholly transparent, or outside the picture: the rectangle alone.
    EXPECT_TRUE(Mask::OutlineOf(*Picture(8, 8, [](float, float) { return true; }).texture, {0, 0, 8, 8}).empty());
    EXPECT_TRUE(Mask::OutlineOf(*Picture(8, 8, [](float, float) { return false; }).texture, {0, 0, 8, 8}).empty());
    EXPECT_TRUE(Mask::OutlineOf(*Disc(8).texture, {4, 4, 8, 8}).empty());
}

TEST_F(MaskTest, RoundPictureClipsDrawingAndHitsRound) {
    // 200 canvas pixels: 100 screen pixels across, centred at (270, 480) and at (270, 730).
    SceneObject& round = RedUnder({0, 0}, {200, 200}, &Disc(64));
    SceneObject& plain = RedUnder({0, 500}, {200, 200}, nullptr);  // no picture: the rectangle
    Frame();
    Graphics::DrawFrame();
    auto shot = Window::Capture();
    auto at = [&](int x, int y) { return shot->GetPixel(x, y); };
    EXPECT_TRUE(Red(at(270, 480)));
    EXPECT_TRUE(Red(at(270 + 46, 480)));  // inside the circle near its edge
    EXPECT_TRUE(Red(at(270, 480 - 46)));
    EXPECT_FALSE(Red(at(270 + 42, 480 + 42)));  // the square's corner, outside the circle
    EXPECT_FALSE(Red(at(270 - 42, 480 - 42)));
    EXPECT_FALSE(Red(at(270 + 55, 480)));  // beyond the mask's rectangle
    EXPECT_TRUE(Red(at(270 + 46, 730 + 46)));
    EXPECT_FALSE(Red(at(270 + 55, 730)));
    // Pointers hit the inner square where it is drawn.
    auto hit = [](Vec2 canvasPos) {
        Graphic* g = EventSystem::Raycast(ScreenOf(canvasPos));
        return g ? g->GetName() : std::string("none");
    };
    EXPECT_EQ(hit({0, 0}), "Inner");
    EXPECT_EQ(hit({84, 84}), "none");
    EXPECT_EQ(hit({84, 584}), "Inner");
    plain.SetActive(false);

    // A rectangle inside the round mask cuts it further: what is drawn lies inside both. The strip
    // runs from 20 to 50 screen pixels above the centre.
    round.transform().Find("Inner")->gameObject().SetActive(false);
    SceneObject& strip = Box("Strip", {0, 70}, {400, 60}, &round);
    strip.AddComponent<RectMask2D>();
    SceneObject& wide = Box("Wide", {0, 0}, {400, 400}, &strip);
    wide.AddComponent<Image>().color = Color{1, 0, 0, 1};
    Frame();
    Graphics::DrawFrame();
    shot = Window::Capture();
    EXPECT_TRUE(Red(at(270 + 20, 480 + 35)));
    EXPECT_FALSE(Red(at(270 + 40, 480 + 40)));  // inside the strip and the square, outside the circle
    EXPECT_FALSE(Red(at(270, 480)));            // inside the circle, outside the strip
}
