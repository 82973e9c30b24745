#include <gtest/gtest.h>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleAssets.h"
#include "engine/storage/BundleError.h"
#include "engine/window/Window.h"

using namespace engine;

TEST(Texture, JpegRoundTripKeepsColoursAndPngKeepsPixelsExactly) {
    Texture t(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) t.SetPixel(x, y, x < 32 ? Color{0.9f, 0.1f, 0.1f, 1} : Color{0.1f, 0.2f, 0.8f, 1});
    std::vector<uint8_t> jpeg = t.EncodeJpeg(90);
    ASSERT_GT(jpeg.size(), 100u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);  // a JPEG begins so
    auto back = Texture::Decode(jpeg.data(), jpeg.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->height(), 32);
    Color left = back->GetPixel(10, 16), right = back->GetPixel(50, 16);
    EXPECT_NEAR(left.r, 0.9f, 0.05f);
    EXPECT_NEAR(left.b, 0.1f, 0.05f);
    EXPECT_NEAR(right.b, 0.8f, 0.05f);
    EXPECT_NEAR(right.r, 0.1f, 0.05f);

    t.SetPixel(3, 5, Color{0, 1, 0, 0.5f});
    std::vector<uint8_t> png = t.EncodePng();
    auto exact = Texture::Decode(png.data(), png.size());
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->Bytes(), t.Bytes());
    EXPECT_EQ(exact->GetPixel(3, 5), t.GetPixel(3, 5));
}

TEST(Texture, DecodeRefusesWhatIsNotAPicture) {
    const char junk[] = "not a picture at all";
    EXPECT_FALSE(Texture::Decode(junk, sizeof junk));
    EXPECT_FALSE(Texture::Load("/nonexistent/picture.png"));
}

TEST(Texture, DecodeRefusesAPictureWiderThanTheLimitBeforeDecodingIt) {
    for (bool png : {true, false}) {
        SCOPED_TRACE(png ? "PNG" : "JPEG");
        for (uint32_t width : {Texture::kMaxSide, Texture::kMaxSide + 1}) {
            Texture wide(static_cast<int>(width), 8, Color{0.2f, 0.6f, 0.3f, 1});
            std::vector<uint8_t> bytes = png ? wide.EncodePng() : wide.EncodeJpeg(50);
            auto back = Texture::Decode(bytes.data(), bytes.size());
            EXPECT_EQ(bool(back), width <= Texture::kMaxSide) << width;
            if (back) {
                EXPECT_EQ(back->width(), int(width));
            }
        }
    }
}

TEST(Texture, BilinearResizeBlendsNeighboursAndKeepsEdges) {
    // Two pixels, black and white: doubled, the inner pixels are a quarter and three quarters.
    Texture t(2, 1);
    t.SetPixel(0, 0, Color{0, 0, 0, 1});
    t.SetPixel(1, 0, Color{1, 1, 1, 1});
    auto wide = t.Resized(4, 1);
    const float expected[] = {0, 0.25f, 0.75f, 1};
    for (int x = 0; x < 4; ++x) EXPECT_NEAR(wide->GetPixel(x, 0).r, expected[x], 1.0f / 255) << x;
    // A uniform picture stays uniform at any size; the shorter side of 256x128 becomes 128 tall.
    Texture flat(256, 128, Color{0.2f, 0.4f, 0.6f, 1});
    auto small = flat.Resized(256 * 128 / 128, 128);
    auto tiny = flat.Resized(7, 3);
    EXPECT_EQ(small->width(), 256);
    EXPECT_NEAR(tiny->GetPixel(3, 1).g, 0.4f, 1.0f / 255);
    // Pixels count from the bottom-left: the top row of the picture is y = height - 1.
    Texture rows(1, 2);
    rows.SetPixel(0, 1, Color{1, 0, 0, 1});
    EXPECT_EQ(rows.Bytes()[0], 255);  // the first stored row is the top one
}

TEST(PictureAssets, BundlePicturesBecomeTexturesOrSprites) {
    Graphics::Install();
    Texture source(6, 4, Color{0, 0, 1, 1});
    storage::Bundle::Entry entry{"btn_green", std::string(storage::BundleAssets::kPicture), source.EncodePng()};
    auto bundle = storage::Bundle::FromEntries("test", {entry});
    const auto* asTexture = storage::BundleAssets::Find(storage::BundleAssets::kPicture, &typeid(Texture));
    const auto* asSprite = storage::BundleAssets::Find(storage::BundleAssets::kPicture, &typeid(Sprite));
    ASSERT_TRUE(asTexture && asSprite);
    auto t = std::dynamic_pointer_cast<Texture>((*asTexture)(*bundle, entry));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetPixel(5, 3), (Color{0, 0, 1, 1}));
    auto s = std::dynamic_pointer_cast<Sprite>((*asSprite)(*bundle, entry));
    ASSERT_TRUE(s && s->texture);
    EXPECT_EQ(s->rect, (Rect{0, 0, 6, 4}));
    EXPECT_EQ(s->WorldSize(), Vec2(0.06f, 0.04f));
    entry.bytes = {1, 2, 3};
    EXPECT_THROW((*asTexture)(*bundle, entry), storage::BundleError);
}

// A content picture drawn small goes to the renderer at the share of its size that it is drawn at
// (never below the screen's share of the design height), larger again once drawn larger; its own
// pixels keep their full size. A picture made in memory always goes at full size.
TEST(Texture, ContentPictureGoesToTheRendererAtTheSizeItIsDrawn) {
    Window::Options o;
    o.headless = true;
    o.viewWidth = 540;
    o.viewHeight = 960;
    ASSERT_TRUE(Window::Open(o, nullptr));
    Texture made(64, 32, Color{0.2f, 0.4f, 0.6f, 1});
    std::vector<uint8_t> png = made.EncodePng();
    auto content = Texture::DecodeLater(png);
    ASSERT_TRUE(content);

    struct Step {
        float drawn, share;
    };
    for (Step s : {Step{0.1f, 0.5f}, Step{0.45f, 0.5f}, Step{0.6f, 0.625f}, Step{0.3f, 0.625f}, Step{2, 1}}) {
        ASSERT_TRUE(content->Native(s.drawn)) << s.drawn;
        EXPECT_FLOAT_EQ(content->NativeScale(), s.share) << "drawn at " << s.drawn;
    }
    EXPECT_EQ(content->Bytes(), made.Bytes());
    ASSERT_TRUE(made.Native(0.1f));
    EXPECT_FLOAT_EQ(made.NativeScale(), 1);

    // Drawn on a screen of the design's height, a picture goes at full size whatever its scale.
    Window::Close();
    o.viewWidth = 1080;
    o.viewHeight = 1920;
    ASSERT_TRUE(Window::Open(o, nullptr));
    auto full = Texture::DecodeLater(png);
    ASSERT_TRUE(full->Native(0.2f));
    EXPECT_FLOAT_EQ(full->NativeScale(), 1);
    Window::Close();
}
