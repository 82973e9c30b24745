/*
 * Sends draws straight to the renderer, which holds them until a flush, and checks what holding
 * may and may not change. An opaque draw over the whole view lets the renderer skip what lies
 * under it, which the hidden-draw count reveals. A picture altered or destroyed while its draw is
 * held must still appear as it was. Draws are placed with y down, while pixels are read back with
 * y up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

constexpr int kWidth = 40, kHeight = 30;
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

// A headless view whose draws are read back after each flush.
class HeldDraws : public ::testing::Test {
protected:
    void SetUp() override {
        Window::Options o;
        o.headless = true;
        o.viewWidth = kWidth;
        o.viewHeight = kHeight;
        std::string error;
        ASSERT_TRUE(Window::Open(o, &error)) << error;
        // The count outlives a window, so each test starts it from zero.
        Renderer::ResetDrawCallCount();
    }
    void TearDown() override { Window::Close(); }

    // A picture drawn upright over the device rectangle [x0, x1) x [y0, y1) (y down).
    static void Quad(Texture& t, float x0, float y0, float x1, float y1, uint8_t alpha = 255) {
        // The corners run bottom left, top left, top right, bottom right. Texture v is 0 at the
        // top, so the picture stands upright although device y points down.
        DrawVertex v[4] = {{x0, y1, 255, 255, 255, alpha, 0, 1},
                           {x0, y0, 255, 255, 255, alpha, 0, 0},
                           {x1, y0, 255, 255, 255, alpha, 1, 0},
                           {x1, y1, 255, 255, 255, alpha, 1, 1}};
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        Renderer::DrawTriangles(t.Native(), v, 4, kQuad, 6);
    }
    static void FillView(Color c) { Renderer::FillRect(Rect{0, 0, float(kWidth), float(kHeight)}, c); }
    // Screen pixels, y up.
    static Color At(int x, int y) { return Window::Capture()->GetPixel(x, y); }
};

TEST_F(HeldDraws, AnOpaqueDrawOverTheWholeViewHidesWhatLiesUnderAndNothingAbove) {
    Texture green(4, 4, kGreen);
    green.Native();  // uploaded beforehand: an upload hands over what is held
    FillView(kRed);
    Quad(green, 0, 0, kWidth, kHeight);
    // Covers columns 0 to 19 only, so column 5 shows the blend and column 35 the bare green.
    Renderer::FillRect(Rect{0, 0, kWidth / 2.0f, float(kHeight)}, Color{0, 0, 1, 0.5f});
    Renderer::FillRect(Rect{0, 0, float(kWidth), float(kHeight)}, Color{1, 1, 1, 0});  // no strength
    Renderer::Flush();
    // The two are the red fill under the green picture and the white fill of alpha 0. The picture
    // itself and the half-strength blue are drawn.
    EXPECT_EQ(Renderer::HiddenDrawCount(), 2);
    Color left = At(5, 15);
    // Blue at alpha 0.5 over pure green leaves half of each; any red here would mean that the
    // bottom fill had shown through.
    EXPECT_NEAR(left.g, 0.5f, 0.01f);
    EXPECT_NEAR(left.b, 0.5f, 0.01f);
    EXPECT_EQ(left.r, 0);
    EXPECT_EQ(At(35, 15), kGreen);
}

TEST_F(HeldDraws, WhatDoesNotCoverTheWholeViewOpaquelyHidesNothing) {
    Texture holed(4, 4, kGreen);
    holed.SetPixel(1, 1, Color{0, 1, 0, 0.5f});
    Texture green(4, 4, kGreen);
    holed.Native(), green.Native();  // uploaded beforehand: an upload hands over what is held
    // Each case misses full opaque cover in just one respect: one pixel of sixteen, one step of
    // alpha, one column, or a clip, which counts even though it is as large as the view.
    struct Case {
        const char* name;
        Texture* picture;
        float x0;
        uint8_t alpha;
        bool clipped;
    } cases[] = {
        {"a picture with a pixel short of opaque", &holed, 0, 255, false},
        {"drawn short of full strength", &green, 0, 254, false},
        {"a column short of the view", &green, 1, 255, false},
        {"under a clip", &green, 0, 255, true},
    };
    for (const Case& c : cases) {
        // Starts the count afresh, so that a failure belongs to the case named in its message.
        Renderer::ResetDrawCallCount();
        FillView(kRed);
        if (c.clipped) Renderer::PushClip(Rect{0, 0, float(kWidth), float(kHeight)});
        Quad(*c.picture, c.x0, 0, kWidth, kHeight, c.alpha);
        if (c.clipped) Renderer::PopClip();
        Renderer::Flush();
        EXPECT_EQ(Renderer::HiddenDrawCount(), 0) << c.name;
        // Only the case that starts at column 1 leaves part of the red fill uncovered, and there
        // it must still be seen.
        if (c.x0 > 0) {
            EXPECT_EQ(At(0, 15), kRed) << c.name;
        }
    }
}

TEST_F(HeldDraws, APictureChangedOrDestroyedAfterItsDrawShowsAsItWasDrawn) {
    FillView(kBlack);
    Texture picture(4, 4, kRed);
    Quad(picture, 0, 0, kWidth / 2.0f, kHeight);
    // The first draw is still held here. It must keep the red pixels although the same texture is
    // blue by the time of the flush.
    picture.Fill(kBlue);
    Quad(picture, kWidth / 2.0f, 0, kWidth, kHeight);
    {
        // The scope ends before the flush, so the texture is destroyed while its draw is still
        // held.
        auto gone = std::make_unique<Texture>(4, 4, kGreen);
        Quad(*gone, 0, 0, 10, 10);
    }
    Renderer::Flush();
    // Column 15 is in the left half but clear of the 10-pixel green square, so it shows the first
    // draw.
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(At(35, 15), kBlue);
    EXPECT_EQ(At(5, kHeight - 5), kGreen);  // the destroyed picture's draw, at the top left
}

}  // namespace
