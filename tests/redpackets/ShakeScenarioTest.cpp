// The camera shake of a bomb, played by taps on the shipped play screen: the knife is thrown at a
// bomb; while the world shakes, the panels, the HUD and the backgrounds stand still and nothing
// uncovers the screen's edge; afterwards the view is exactly at rest and the HUD's picture is the
// one from before the throw.
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "RedPacketScenario.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraShaker.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Random.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiWalk.h"
#include "game/core/Modules.h"
#include "game/gameplay/KnifeManager.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/PlayRules.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/WebType.h"

namespace redpackets {
namespace {

constexpr float kKnifeSpeed = 25;  // world units a second: the knife crosses the field in 0.4 s
constexpr float kLane = 0.12f;     // how far from the knife's line a target's middle may be
constexpr uint64_t kSeed = 1;

class ShakeScenario : public RedPacketScenario {
protected:
    std::unique_ptr<engine::Texture> Picture(const std::string& name) {
        std::filesystem::path file = root / (name + ".png");
        bool done = false, ok = false;
        engine::App::RequestScreenshot(file, [&](bool saved) { done = true, ok = saved; });
        RunUntil([&] { return done; }, 10);
        EXPECT_TRUE(ok) << name;
        Shot(name);
        return ok ? engine::Texture::Load(file) : nullptr;
    }
    static KnifeScript* WaitingKnife() {
        if (!KnifeManager::Instance) return nullptr;
        for (auto& k : KnifeManager::Instance->knifeList)
            if (k && k->gameObject().activeInHierarchy() && !k->clicked &&
                std::fabs(k->transform().position().x) < 1e-3f)
                return k.Get();
        return nullptr;
    }
    // Where a whole target of this tag will cross the knife's line if the knife leaves now, judged
    // from its motion over the last frame; none when no such target lies ahead.
    std::optional<engine::Vec2> Ahead(const char* tag, KnifeScript& knife) {
        engine::Vec3 k = knife.transform().position();
        for (engine::SceneObject* o : engine::Scene::Current().FindAllWithTag(tag)) {
            auto* collider = o->GetComponent<engine::Collider2D>();
            if (!collider || !collider->enabled()) continue;
            engine::Vec3 p = o->transform().position();
            engine::Vec3 before = last.count(o) ? last[o] : p;
            float time = (p.y - k.y) / kKnifeSpeed + 2.0f / 60;
            float x = p.x + (p.x - before.x) * 60 * time;
            if (p.y > k.y && std::fabs(x - k.x) < kLane) return engine::Vec2(x, p.y);
        }
        return std::nullopt;
    }
    void Remember() {
        last.clear();
        for (const char* tag : {"Boom", "BoomGold", "Fruits"})
            for (engine::SceneObject* o : engine::Scene::Current().FindAllWithTag(tag))
                last[o] = o->transform().position();
    }
    std::map<engine::SceneObject*, engine::Vec3> last;
};

// The same pixels in a rectangle of two pictures (screen pixels from the bottom-left).
bool SamePixels(const engine::Texture& a, const engine::Texture& b, engine::Rect r) {
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
        }
    return true;
}

TEST_F(ShakeScenario, ABombShakesOnlyTheWorldAndTheViewEndsExactlyAtRest) {
    // A player past the tutorial, on a level with one bomb a round, as the server tells it at the
    // next start; today's sign-in panel has been seen.
    int levels = server.RequestCount("/user/updateLevel");
    DataManager::Instance->HttpPost(WebType::UpdateLevel, PlayRules::LevelForm(5, 0), PlayRules::LevelSignText(5, 0));
    ASSERT_TRUE(RunUntil([&] { return server.RequestCount("/user/updateLevel") > levels; }));
    Frames(5);
    engine::Settings::SetInt("SignInPanelIsOpen", 1);
    Restart();
    ASSERT_TRUE(RunUntil(OnHomeScreen));
    Frames(60);
    ASSERT_EQ(engine::Settings::GetInt("LevCount", 0), 6);
    engine::Random::InitState(kSeed);  // the level's shapes and bombs, the same at every run
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::SceneObject* hud = Named(Panels()->_gameManagerObj.Get(), "Hud");
    ASSERT_NE(hud, nullptr);
    engine::Canvas* canvas = engine::UiWalk::RootCanvasOf(hud->transform());
    ASSERT_NE(canvas, nullptr);

    // The first tap on the field starts the level.
    engine::Input::InjectTap({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.55f});
    ASSERT_TRUE(RunUntil([] { return WaitingKnife() && WaitingKnife()->Playable != 0 && Modules::_isGame; }));
    Frames(30);
    engine::Affine2 rest = camera->WorldToScreen();
    engine::Vec3 cameraAt = camera->transform().position(), canvasAt = canvas->transform().position();
    auto before = Picture("shake-before");
    ASSERT_TRUE(before);

    // Throws at the bomb when one crosses the knife's line; cut fruit ends rounds that bring none.
    engine::CameraShaker* shaker = nullptr;
    bool bomb = false;
    for (int frame = 0; frame < 60 * 120 && !bomb; ++frame) {
        Remember();
        engine::App::RunFrame();
        shaker = camera->gameObject().GetComponent<engine::CameraShaker>();
        if (shaker && shaker->activeShakes() > 0) {
            bomb = Modules::isBoom;
            ASSERT_TRUE(bomb) << "a throw missed: the shake came from a lost life";
            break;
        }
        // A red-packet bomb's panel is closed as a player closes it, once it offers its close button.
        if (engine::SceneObject* red = Panels()->_jinDuHBPalObj.Get(); red && red->activeInHierarchy()) {
            engine::SceneObject* close = Under(red, "Body/CloseButton");
            if (close && close->activeInHierarchy()) Tap(close);
            continue;
        }
        KnifeScript* knife = WaitingKnife();
        if (!knife || knife->cantPlay || PanelManager::_panelShow) continue;
        bool boomAround = !engine::Scene::Current().FindAllWithTag("Boom").empty();
        if (Ahead("Boom", *knife) || (!boomAround && Ahead("Fruits", *knife))) {
            engine::Input::InjectTap({engine::Screen::width() / 2.0f, engine::Screen::height() * 0.55f});
            Frames(20);
        }
    }
    ASSERT_TRUE(bomb) << "no bomb was reached";

    // While it shakes: the world moves, the camera's object and its canvases do not, and the
    // screen's edges show the background, never the camera's clear colour.
    Frames(3);
    ASSERT_GT(shaker->activeShakes(), 0);
    EXPECT_GT(glm::length(shaker->viewOffset()), 0.0f);
    EXPECT_EQ(camera->transform().position(), cameraAt);
    EXPECT_EQ(canvas->transform().position(), canvasAt);
    auto shaking = Picture("shake-during");
    ASSERT_TRUE(shaking);
    const engine::Color clear = camera->backgroundColor;
    auto isClear = [&](int x, int y) {
        engine::Color c = shaking->GetPixel(x, y);
        return std::fabs(c.r - clear.r) < 0.02f && std::fabs(c.g - clear.g) < 0.02f && std::fabs(c.b - clear.b) < 0.02f;
    };
    int w = shaking->width(), h = shaking->height(), bare = 0;
    for (int x = 0; x < w; ++x) bare += isClear(x, 0) + isClear(x, h - 1);
    for (int y = 0; y < h; ++y) bare += isClear(0, y) + isClear(w - 1, y);
    EXPECT_EQ(bare, 0);

    // Afterwards the view is exactly where it was and the HUD's picture has not moved.
    ASSERT_TRUE(RunUntil([&] { return shaker->activeShakes() == 0; }, 120));
    Frames(2);
    for (engine::Vec2 p : {engine::Vec2(0, 0), engine::Vec2(1.5f, -3.25f)})
        EXPECT_EQ(camera->WorldToScreen().Apply(p), rest.Apply(p));
    EXPECT_EQ(shaker->viewTurn(), 0);
    auto after = Picture("shake-after");
    ASSERT_TRUE(after);
    engine::SceneObject* level = Under(hud, "Level/Caption");
    ASSERT_NE(level, nullptr);
    engine::Rect caption = engine::UiWalk::ScreenRect(*level->rectTransform());
    // The HUD stood still while the world shook; with no panel opened by the bomb (a red-packet
    // bomb's panel dims it), it is the picture from before the throw.
    EXPECT_TRUE(SamePixels(*shaking, *after, caption))
        << caption.x << "," << caption.y << " " << caption.width << "x" << caption.height << " of " << after->width()
        << "x" << after->height();
    if (!PanelManager::_panelShow) {
        EXPECT_TRUE(SamePixels(*before, *after, caption));
    }
}

}  // namespace
}  // namespace redpackets
