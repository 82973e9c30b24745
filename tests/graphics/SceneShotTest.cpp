// The test scene from its template, packed into a bundle file and loaded from it, run headless and
// saved as a picture that a person can look at: Chinese rich text, a pressed button beside a plain
// one, a scroll view of rows and a ball falling as a physics body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TestArt.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleWriter.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/App.h"
#include "engine/window/Input.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

Vec2 Centre(SceneObject& o) {
    Rect r = UiWalk::ScreenRect(*o.rectTransform());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

}  // namespace

TEST(SceneShot, TemplateSceneFromABundleRendersWithPressedButtonScrollViewAndFallingBody) {
    App::Options options;
    options.headless = true;
    options.viewWidth = 540;
    options.viewHeight = 960;
    ASSERT_TRUE(App::Start(options));
    testart::AddSprites();
    testart::InstallTemplates();
    std::string yaml = testart::ReadFile("tests/graphics/TestScene.yaml");
    storage::BundleWriter writer;
    writer.Add("Assets.BundleMaker.Prefab.View.TestScene.prefab", "template",
               std::vector<uint8_t>(yaml.begin(), yaml.end()));
    std::string bundleFile = std::string(PULPSTRIKE_BUILD_DIR) + "/graphics_test_scene.ab";
    writer.WriteFile(bundleFile);
    std::ifstream in(bundleFile, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bundle = storage::Bundle::Open(bytes, "graphics_test_scene.ab");
    auto asset = bundle->LoadAsset(bundle->MainName(), &typeid(Template));
    auto* scene = dynamic_cast<Template*>(asset.get());
    ASSERT_NE(scene, nullptr);
    SceneObject& root = Scene::Current().Instantiate(scene->Root());
    SceneObject& ball = root.transform().Find("Ball")->gameObject();
    ball.AddComponent<Rigidbody2D>();
    float startY = ball.transform().position().y;
    for (int i = 0; i < 20; ++i) App::RunFrame();

    SceneObject& pressed = root.transform().Find("Canvas/PressedButton")->gameObject();
    SceneObject& plain = root.transform().Find("Canvas/PlainButton")->gameObject();
    int clicks = 0;
    pressed.GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Input::InjectPointerDown(Centre(pressed));
    for (int i = 0; i < 10; ++i) App::RunFrame();
    EXPECT_TRUE(pressed.GetComponent<Button>()->IsPressed());

    std::string file = std::string(PULPSTRIKE_BUILD_DIR) + "/graphics_test_scene.png";
    bool saved = false;
    App::RequestScreenshot(file, [&](bool ok) { saved = ok; });
    App::RunFrame();
    ASSERT_TRUE(saved);
    auto shot = Texture::Load(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);

    // The pressed button is tinted darker than the plain one, at the same place in each.
    auto sample = [&](SceneObject& o) {
        Vec2 c = Centre(o) + Vec2(-150, 0) * (540.0f / 1080);
        return shot->GetPixel(int(c.x), int(c.y));
    };
    EXPECT_LT(Brightness(sample(pressed)), Brightness(sample(plain)) - 0.2f);
    EXPECT_GT(sample(plain).g, 0.6f);
    // The body fell for about half a second under gravity: g t^2 / 2 is about 1.3 units.
    float fell = startY - ball.transform().position().y;
    EXPECT_GT(fell, 1.0f);
    EXPECT_LT(fell, 1.6f);
    // The release clicks.
    Input::InjectPointerUp(Centre(pressed));
    App::RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Log::FaultCount(), 0);
    App::Shutdown();
}
