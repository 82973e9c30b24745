// The placeholders as drawn in a window: the cover shows while one is up, takes the taps, and its
// buttons answer for the player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Widgets.h"
#include "engine/window/Input.h"
#include "engine/window/Window.h"
#include "standin/host/HostOverlay.h"
#include "standin/host/StandinHost.h"

using namespace engine;
using standin::StandinHost;

namespace {

// Stands in for the game's receiver and records the answers in order. The list is static, so tests
// read it without holding the component, and SetUp empties it. AdPlayStart is accepted but not
// recorded, which keeps it out of the counts below.
class Answers : public Component {
    DESCRIBED(Answers, Component)
public:
    static inline std::vector<std::string> got;
    void GetAdReward(const std::string&) { got.push_back("GetAdReward"); }
    void AdClosed(const std::string& t) { got.push_back("AdClosed " + t); }
    void AdPlayStart(const std::string&) {}
    void OnWXBindResult(const std::string& t) { got.push_back("OnWXBindResult " + t); }
};

}  // namespace

DESCRIBE(Answers, GetAdReward, AdClosed, AdPlayStart, OnWXBindResult)

namespace {

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window::Options o;
        o.headless = true;
        o.viewWidth = 540;
        o.viewHeight = 960;
        std::string error;
        ASSERT_TRUE(Window::Open(o, &error)) << error;
        Widgets::Install();
        Input::Reset();
        EventSystem::Reset();
        Answers::got.clear();
        // The state file gets a folder of its own, because TearDown deletes the whole parent
        // folder.
        stateFile =
            std::filesystem::temp_directory_path() / ("standin-cover-" + std::to_string(getpid())) / "host.json";
        HostBridge::Install();
        // The object's name must match the one given to StandinHost::Install on the next line.
        SceneObject::Create("RecieveMessage").AddComponent<Answers>();
        StandinHost::Install({stateFile, "RecieveMessage", 3.0, 2.0});
        standin::HostOverlay::Install();
    }
    void TearDown() override {
        StandinHost::Uninstall();
        Scene::Current().Clear();
        Window::Close();
        std::filesystem::remove_all(stateFile.parent_path());
    }
    // Steps the scene by a fixed 1/60 second, whatever the real time. Window and input begin their
    // frame before the scene runs.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Window::BeginFrame();
            Input::BeginFrame();
            Scene::Current().Frame(1.0f / 60);
        }
    }
    static bool Covered() { return Scene::Current().Find("StandinHostCover") != nullptr; }
    // The cover's buttons sit 160 canvas pixels below the centre, 210 to either side when paired
    // (screen positions count up from the bottom, at half the canvas scale).
    static void Tap(float canvasX) {
        // The window is 540 by 960, so its centre is 270, 480. At half scale 160 becomes 80, which
        // puts y at 400, and the paired buttons lie at x 165 and 375.
        Input::InjectTap(Vec2(270 + canvasX * 0.5f, 480 - 80));
        // The tap takes effect only while frames run.
        Frames(3);
    }
    std::filesystem::path stateFile;
};

TEST_F(OverlayTest, AVideoShowsItsCoverAndItsCloseButtonEndsItWithoutPay) {
    HostBridge::Call("RewardAdShow", {std::string("p")});
    Frames(2);
    EXPECT_TRUE(Covered());
    Tap(0);
    Frames(2);
    EXPECT_EQ(StandinHost::Showing().kind, StandinHost::Placeholder::Kind::None);
    // Exactly one answer: a reward call would have added a second entry.
    ASSERT_EQ(Answers::got.size(), 1u);
    EXPECT_NE(Answers::got[0].find("\"closed\""), std::string::npos) << Answers::got[0];
    EXPECT_FALSE(Covered());
}

TEST_F(OverlayTest, TheLinkDialogWaitsForThePlayersAnswer) {
    for (bool agree : {false, true}) {
        HostBridge::Call("BindWx");
        Frames(2);
        ASSERT_EQ(StandinHost::Showing().kind, StandinHost::Placeholder::Kind::BindDialog);
        // Nothing may be reported before the tap; otherwise the dialog would have answered by
        // itself.
        EXPECT_TRUE(Answers::got.empty());
        // The left button agrees, the right one refuses.
        Tap(agree ? -210 : 210);
        Frames(2);
        ASSERT_EQ(Answers::got.size(), 1u);
        // Compares two truths: the text must start with the failure when refusing, and must not
        // when agreeing.
        EXPECT_EQ(Answers::got[0].find("OnWXBindResult Fail") == 0, !agree) << Answers::got[0];
        EXPECT_FALSE(Covered());
        // Emptied so that the second round again starts from no answers and counts one.
        Answers::got.clear();
    }
}

}  // namespace
