/*
 * Checks which of several overlapping sprites ends up on top by drawing whole frames into a
 * headless window and reading pixels back. Coloured squares are put into the asset catalogue once
 * and placed in two scenes, the first deciding by sorting layer, the second by order and then by
 * depth. The window has to be open before anything is drawn or captured.
 */
#include <gtest/gtest.h>

#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SortingLayers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

// The sprite points at the texture held by the catalogue, so both entries have to stay there while
// the square is in use.
Sprite& Square(const std::string& name, Color c) {
    Texture& t = AssetCatalog::Add("Texture/" + name, std::make_unique<Texture>(100, 100, c));
    return AssetCatalog::Add("Sprite/" + name, std::make_unique<Sprite>(&t, Rect{0, 0, 100, 100}));
}

SceneObject& Put(Sprite& s, Vec3 at, std::string layer, int order) {
    SceneObject& o = SceneObject::Create(s.GetName());
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = &s;
    r.sortingLayerName = std::move(layer);
    r.sortingOrder = order;
    return o;
}

}  // namespace

TEST(DrawOrder, LayersThenOrderThenDepthAndCameraMapping) {
    Window::Options o;
    o.headless = true;
    o.viewWidth = 90;
    o.viewHeight = 160;
    std::string error;
    ASSERT_TRUE(Window::Open(o, &error)) << error;
    Graphics::Install();
    SortingLayers::Set({"Back", "Default", "Front"});
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    // Ortho size 5 on a 160-pixel-tall view: 16 pixels a unit, the centre at (45, 80).
    EXPECT_EQ(camera.WorldToScreenPoint({1, 2, 0}), Vec3(45 + 16, 80 + 32, 10));
    // The way back: (29 - 45) / 16 is -1, and a screen depth of 0 lies in the camera's own plane,
    // at z = -10.
    EXPECT_EQ(camera.ScreenToWorldPoint({45 - 16, 80, 0}), Vec3(-1, 0, -10));

    // Every square covers the centre; the one drawn last wins.
    Put(Square("red", {1, 0, 0, 1}), {0, 0, 0}, "Front", 0);
    // The orders run against the layers and red is created first, so neither the order number nor
    // the order of creation could put red on top.
    Put(Square("green", {0, 1, 0, 1}), {0, 0, 0}, "Default", 99);
    Put(Square("blue", {0, 0, 1, 1}), {0, 0, 0}, "Back", 1000);
    Graphics::DrawFrame();
    EXPECT_EQ(Window::Capture()->GetPixel(45, 80), (Color{1, 0, 0, 1}));

    // Only the objects go; the catalogue keeps the three sprites, which are looked up again below.
    Scene::Current().Clear();
    SceneObject& cam2 = SceneObject::Create("Main Camera");
    cam2.transform().SetLocalPosition({0, 0, -10});
    cam2.AddComponent<Camera>();
    // Red and blue tie on layer and order, so depth decides: red is 10 units from the camera, blue
    // 15. Green is as near as red but loses by its lower order.
    Put(*AssetCatalog::Find<Sprite>("Sprite/red"), {0, 0, 0}, "Default", 2);
    Put(*AssetCatalog::Find<Sprite>("Sprite/green"), {0, 0, 0}, "Default", 1);
    Put(*AssetCatalog::Find<Sprite>("Sprite/blue"), {0, 0, 5}, "Default", 2);  // farther: under red
    Graphics::DrawFrame();
    EXPECT_EQ(Window::Capture()->GetPixel(45, 80), (Color{1, 0, 0, 1}));
    // The square is one unit (100 pixels at 100 a unit): 16 pixels across on screen.
    auto shot = Window::Capture();
    // The square reaches 8 pixels to each side of the centre, so 7 is still inside it and 9
    // already shows the background.
    EXPECT_EQ(shot->GetPixel(45 + 7, 80), (Color{1, 0, 0, 1}));
    EXPECT_EQ(shot->GetPixel(45 + 9, 80), (Color{0, 0, 0, 1}));
    Scene::Current().Clear();
    AssetCatalog::Clear();
    Window::Close();
}
