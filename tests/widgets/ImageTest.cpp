#include "UiFixture.h"
#include "engine/graphics/AssetCatalog.h"

using namespace engine;

namespace {
Sprite& Pic(int w, int h, Vec4 border = {0, 0, 0, 0}) {
    Texture& t = AssetCatalog::Adopt(std::make_unique<Texture>(w, h, Color{1, 1, 1, 1}));
    return AssetCatalog::Adopt(std::make_unique<Sprite>(&t, Rect{0, 0, float(w), float(h)}, Vec2(0.5f), 100, border));
}
}  // namespace

class ImageTest : public UiFixture {};

TEST_F(ImageTest, FillsCoverTheRightShareOfTheRectangle) {
    SceneObject& o = Box("Ring", {0, 0}, {200, 100});
    auto& img = o.AddComponent<Image>();
    img.sprite = &Pic(8, 8);
    img.imageType = Image::Filled;
    struct Case {
        int method, origin;
        float amount;
        Rect covers;  // in the rectangle's own space (pivot at the centre)
    } linear[] = {
        {Image::Horizontal, 0, 0.25f, {-100, -50, 50, 100}},
        {Image::Horizontal, 1, 0.25f, {50, -50, 50, 100}},
        {Image::Vertical, 0, 0.5f, {-100, -50, 200, 50}},
        {Image::Vertical, 1, 0.3f, {-100, 20, 200, 30}},
    };
    for (const Case& c : linear) {
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.fillAmount = c.amount;
        UiMesh mesh;
        img.Populate(mesh, 1);
        ASSERT_EQ(mesh.vertices.size(), 4u);
        EXPECT_NEAR(mesh.vertices[0].position.x, c.covers.x, 1e-3);
        EXPECT_NEAR(mesh.vertices[0].position.y, c.covers.y, 1e-3);
        EXPECT_NEAR(mesh.vertices[2].position.x, c.covers.x + c.covers.width, 1e-3);
        EXPECT_NEAR(mesh.vertices[2].position.y, c.covers.y + c.covers.height, 1e-3);
        // The picture is cut, not squeezed: texture coordinates follow the positions.
        EXPECT_NEAR(mesh.vertices[2].uv.x, (c.covers.x + c.covers.width + 100) / 200, 1e-4);
    }
    // Radial: the area swept is the amount's share of the rectangle for any amount and origin.
    img.fillMethod = Image::Radial360;
    for (int origin = 0; origin < 4; ++origin)
        for (bool clockwise : {true, false}) {
            float previous = -1;
            for (float amount : {0.0f, 0.1f, 0.25f, 0.3f, 0.5f, 0.7f, 0.99f, 1.0f}) {
                img.fillOrigin = origin;
                img.fillAmount = amount;
                img.fillClockwise = clockwise;
                UiMesh mesh;
                img.Populate(mesh, 1);
                // The rectangle is 2:1, so equal angles do not sweep equal areas except at quarters.
                if (amount == 0.25f || amount == 0.5f || amount == 1.0f || amount == 0.0f) {
                    EXPECT_NEAR(mesh.Area(), 200 * 100 * amount, 1) << origin << " " << amount;
                }
                EXPECT_GT(mesh.Area(), previous);  // more fill, more area
                previous = mesh.Area();
            }
        }
    // A quarter from the top, clockwise, is the top-right quarter.
    img.fillOrigin = 2;
    img.fillAmount = 0.25f;
    img.fillClockwise = true;
    UiMesh mesh;
    img.Populate(mesh, 1);
    for (auto& v : mesh.vertices) {
        EXPECT_GE(v.position.x, -1e-3);
        EXPECT_GE(v.position.y, -1e-3);
    }
}

TEST_F(ImageTest, SlicedKeepsBordersAndNativeSizeFollowsTheSprite) {
    SceneObject& o = Box("Panel", {0, 0}, {300, 100});
    auto& img = o.AddComponent<Image>();
    img.sprite = &Pic(64, 32, {10, 6, 20, 4});
    img.imageType = Image::Sliced;
    UiMesh mesh;
    img.Populate(mesh, 1);
    ASSERT_EQ(mesh.vertices.size(), 36u);  // nine quads
    // The bottom-left quad spans the left and bottom borders exactly.
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-150, -50));
    EXPECT_EQ(mesh.vertices[2].position, Vec2(-140, -44));
    EXPECT_NEAR(mesh.vertices[2].uv.x, 10.0f / 64, 1e-5);
    EXPECT_NEAR(mesh.vertices[2].uv.y, 1 - 6.0f / 32, 1e-5);
    img.fillCenter = false;
    img.Populate(mesh, 1);
    EXPECT_EQ(mesh.vertices.size(), 32u);
    // Borders wider than the rectangle shrink in proportion.
    o.rectTransform()->sizeDelta = {15, 100};
    img.Populate(mesh, 1);
    EXPECT_NEAR(mesh.vertices[2].position.x, -7.5f + 5, 1e-4);
    img.SetNativeSize();
    EXPECT_EQ(o.rectTransform()->rect().width, 64);
    EXPECT_EQ(o.rectTransform()->rect().height, 32);
    img.preserveAspect = true;
    img.imageType = Image::Simple;
    o.rectTransform()->sizeDelta = {200, 200};
    img.Populate(mesh, 1);
    EXPECT_EQ(mesh.vertices[0].position, Vec2(-100, -50));  // 2:1 inside a square, centred
}
