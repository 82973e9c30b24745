// The developer test components: the pool buttons and the two test scenes, the coin seed, the
// Bezier path and its walk, and the pixel-format copy.
#include <fstream>
#include <sstream>

#include "SideFixture.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Template.h"
#include "engine/window/Input.h"
#include "game/core/BezierTest.h"
#include "game/core/BezierUtils.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/core/ResMgr.h"
#include "game/core/SceneMgr.h"
#include "game/core/Test.h"
#include "game/core/TestCoin.h"
#include "game/core/TextureHelperClass.h"

using namespace side;

namespace {

// Runs the developer components in scenes that are stepped frame by frame. SetUp gives ResMgr a
// source that parses scene templates from the test folder, and TearDown takes it away again before
// the base class cleans up. The button tests load a scene, inject taps and compare the size of the
// shared pool with the list the component keeps. The other tests drive the coin seed, the path and
// the texture copy, and read the stored or computed values back.
class DevComponentsTest : public SideTest {
protected:
    void SetUp() override {
        SideTest::SetUp();
        engine::Input::Reset();
        ResMgr::SetSource(
            [this](const std::string& name, const std::type_info& type) -> std::shared_ptr<engine::Object> {
                // Templates are the one type served here; a request for another type gets null,
                // and so does a name without a yaml file.
                if (type != typeid(engine::Template)) return nullptr;
                auto it = scenes.find(name);
                if (it != scenes.end()) return it->second;
                std::ifstream in(std::string(PULPSTRIKE_SOURCE_DIR) + "/tests/side/scenes/" + name + ".yaml");
                if (!in) return nullptr;
                std::stringstream text;
                text << in.rdbuf();
                std::shared_ptr<engine::Template> t = engine::Template::Parse(text.str(), name + ".yaml");
                // Kept by name, so a scene that a test loads twice is parsed once and both loads
                // share one template.
                scenes[name] = t;
                return t;
            });
    }
    void TearDown() override {
        ResMgr::SetSource(nullptr);
        SideTest::TearDown();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Input moves on before the scene does, so that what was injected since the last frame
            // is there when the components run.
            engine::Input::BeginFrame();
            engine::Scene::Current().Frame(kFrame);
        }
    }
    // A tap on the button whose top edge is `top` interface pixels below the top of the screen.
    void TapButton(float top) {
        // Aims at the middle of the button. `top` counts down from the upper edge but the y of a
        // tap counts up from the lower one, hence the subtraction from the height.
        engine::Input::InjectTap(
            {::Test::kButtonWidth / 2, static_cast<float>(engine::Screen::height()) - top - ::Test::kButtonHeight / 2});
        Step(2);
    }
    static ::Test& PoolCheck() {
        auto* found = engine::Scene::Current().FindObjectOfType<::Test>();
        if (!found) throw std::runtime_error("no pool check in the scene");
        return *found;
    }
    // Counts the copies waiting in the pool. at() throws when no pool named Test is registered, so
    // a missing pool is not mistaken for an empty one.
    static int Pooled() { return static_cast<int>(ObjectPoolCtrl::pools.at("Test").pool.size()); }

    std::map<std::string, std::shared_ptr<engine::Template>> scenes;
};

TEST_F(DevComponentsTest, TheButtonsTakeCopiesOutAndPutThemBack) {
    SceneMgr::GetInstance().LoadScene("Untitled1");
    Step();
    EXPECT_EQ(Logged("cxzcxzcxzc", engine::LogLevel::Info), 1);
    EXPECT_EQ(Pooled(), 10);
    ::Test& check = PoolCheck();
    TapButton(::Test::kEnqueueY);  // nothing taken out yet: nothing happens
    EXPECT_EQ(Pooled(), 10);
    for (int i = 0; i < 3; ++i) TapButton(::Test::kDequeueY);
    ASSERT_EQ(check.list.size(), 3u);
    EXPECT_EQ(Pooled(), 7);
    for (const auto& copy : check.list) {
        EXPECT_TRUE(copy->gameObject().activeSelf());
        engine::Vec3 p = copy->transform().localPosition();
        EXPECT_TRUE(p.x >= 1 && p.x <= 10 && p.y >= 2 && p.y <= 5 && p.z >= 0 && p.z <= 5);
    }
    // Taken before the tap, because the tap removes this entry from the list. The object itself
    // lives on in the pool, switched off, so the pointer can still be read afterwards. It also
    // shows that the front of the list goes back first.
    Poolable* first = check.list.front().Get();
    TapButton(::Test::kEnqueueY);
    EXPECT_EQ(check.list.size(), 2u);
    EXPECT_TRUE(first->isPooled);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // A tap beside the buttons does nothing.
    engine::Input::InjectTap({::Test::kButtonWidth * 2, static_cast<float>(engine::Screen::height()) - 65});
    Step(2);
    EXPECT_EQ(check.list.size(), 2u);
}

TEST_F(DevComponentsTest, TheSceneButtonsSwitchBetweenTheTwoTestScenes) {
    SceneMgr::GetInstance().LoadScene("Untitled1");
    Step();
    for (int i = 0; i < 2; ++i) TapButton(::Test::kDequeueY);
    TapButton(::Test::kSecondSceneY);
    Step();
    // The copies went back to the pool first; the second scene's check finds the pool registered.
    EXPECT_TRUE(engine::Scene::Current().Find("Untitled2"));
    EXPECT_FALSE(engine::Scene::Current().Find("Untitled1"));
    EXPECT_EQ(Pooled(), 10);
    EXPECT_EQ(Logged("dsasff", engine::LogLevel::Info), 1);
    TapButton(::Test::kFirstSceneY);
    Step();
    EXPECT_TRUE(engine::Scene::Current().Find("Untitled1"));
    EXPECT_FALSE(engine::Scene::Current().Find("Untitled2"));
}

TEST_F(DevComponentsTest, TheCoinSeedIsStoredEachTimeItIsCreated) {
    engine::Settings::SetInt("Coins", 7);
    // A component added by hand leaves the stored 7 alone, while each load of the scene writes 500
    // over what is there, first over 7 and then over 20. No frame is stepped in between, so the
    // value is stored during LoadScene itself.
    engine::SceneObject::Create("None").AddComponent<TestCoin>();
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 7);
    SceneMgr::GetInstance().LoadScene("Untitled1");
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 500);
    engine::Settings::SetInt("Coins", 20);
    SceneMgr::GetInstance().LoadScene("Untitled1");
    EXPECT_EQ(engine::Settings::GetInt("Coins"), 500);
}

TEST_F(DevComponentsTest, InitLeavesOutRepeatedWayPoints) {
    auto& mover = engine::SceneObject::Create("Mover").AddComponent<BezierTest>();
    // The first two points coincide, so the path must equal the one built from {0,0,0} and {4,2,0}
    // alone. If the double were kept, the curve would have three control points instead of two.
    std::vector<engine::Vec3> at{{0, 0, 0}, {0, 0, 0}, {4, 2, 0}};
    for (size_t i = 0; i < at.size(); ++i) {
        auto& p = engine::SceneObject::Create("P" + std::to_string(i));
        p.transform().SetPosition(at[i]);
        mover.wayPoint.emplace_back(&p.transform());
    }
    mover.pointCount = 4;
    mover.Init();
    EXPECT_EQ(mover.linePointList, BezierUtils::GetBeizerPointList(4, {{0, 0, 0}, {4, 2, 0}}));
    EXPECT_EQ(mover.linePointList.back(), (engine::Vec3{4, 2, 0}));
}

TEST_F(DevComponentsTest, KeyAWalksThePathFromItsSecondPoint) {
    SceneMgr::GetInstance().LoadScene("Untitled1");
    Step();
    auto* mover = engine::Scene::Current().FindObjectOfType<BezierTest>();
    ASSERT_TRUE(mover);
    mover->Init();
    ASSERT_EQ(mover->linePointList.size(), 10u);
    engine::Vec3 start = mover->transform().position();
    // Press and release are both injected before the next frame, so one short press must be enough
    // to start the walk; the key is not held down.
    engine::Input::InjectKey(engine::Key::A, true);
    engine::Input::InjectKey(engine::Key::A, false);
    std::vector<engine::Vec3> visited;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        engine::Vec3 p = mover->transform().position();
        // A position is noted only when it differs from the last one noted, or from the start
        // while the list is empty. Frames in which the mover rests therefore add nothing.
        if (visited.empty() ? p != start : p != visited.back()) visited.push_back(p);
    }
    // The path has ten points and the first is left out, so nine stops are expected. They are
    // compared exactly and in order, which means the mover lands on the points and is not seen
    // between them.
    std::vector<engine::Vec3> expected(mover->linePointList.begin() + 1, mover->linePointList.end());
    EXPECT_EQ(visited, expected);
}

TEST_F(DevComponentsTest, AFormatCopyKeepsWhatItsFormatHolds) {
    engine::Texture picture(3, 2, engine::Color{0.3f, 0.6f, 0.9f, 0.5f});
    struct Case {
        TextureHelperClass::TextureFormat format;
        engine::Color expected;
    };
    using F = TextureHelperClass::TextureFormat;
    // The expected values are the channel scaled to the format's range and rounded. For 0.3 that
    // is 76.5 of 255, stored as 77, then 9.3 of 31, stored as 9, and 4.5 of 15, stored as 5.
    // Formats without alpha read back as opaque, and Alpha8 reads back as white with the alpha
    // kept.
    for (const Case& c : std::vector<Case>{
             {F::RGBA32, {77 / 255.f, 153 / 255.f, 230 / 255.f, 128 / 255.f}},
             {F::RGB24, {77 / 255.f, 153 / 255.f, 230 / 255.f, 1}},
             {F::RGB565, {9 / 31.f, 38 / 63.f, 28 / 31.f, 1}},
             {F::RGBA4444, {5 / 15.f, 9 / 15.f, 14 / 15.f, 8 / 15.f}},
             {F::Alpha8, {1, 1, 1, 128 / 255.f}},
         }) {
        auto copy = TextureHelperClass::ChangeFormat(picture, c.format);
        ASSERT_EQ(copy->width(), 3);
        ASSERT_EQ(copy->height(), 2);
        // The corner farthest from pixel (0, 0) in a picture of 3 by 2, so a copy that stopped
        // early would show here.
        engine::Color got = copy->GetPixel(2, 1);
        // The copy stores bytes: compare to the nearest byte.
        EXPECT_NEAR(got.r, c.expected.r, 0.5f / 255) << int(c.format);
        EXPECT_NEAR(got.g, c.expected.g, 0.5f / 255) << int(c.format);
        EXPECT_NEAR(got.b, c.expected.b, 0.5f / 255) << int(c.format);
        EXPECT_NEAR(got.a, c.expected.a, 0.5f / 255) << int(c.format);
    }
}

}  // namespace
