// The service framework's loads through the bundle manager: a load at once opens a bundle that is
// not open yet, with what it depends on; a scene loaded over frames reports how far it has come.
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "engine/scene/Template.h"
#include "engine/storage/TextAsset.h"
#include "game/core/EventCenter.h"
#include "game/core/ResMgr.h"
#include "game/core/SceneMgr.h"

using namespace game::bundlekit;
using fixture::BundleTest;
namespace fs = std::filesystem;

namespace {

const std::string kBox = "Assets.BundleMaker.Prefab.View.Box.prefab";
const std::string kHome = "Assets.BundleMaker.Prefab.Scenes.Home.prefab";

}  // namespace

TEST_F(BundleTest, ALoadAtOnceOpensTheBundleAndWhatItDependsOn) {
    AddBundle("Tables/base", "table", "base");
    AddBundle("Tables/levels", "table", "1,2,3", {"Tables/base"});
    AddBundle(kBox, "template", "name: Box\nchildren:\n  - name: Lid\n");
    AssetBundleManager& m = ReadyManager();
    ASSERT_EQ(m.GetBundleInfo("Tables/levels"), nullptr);

    auto& res = ResMgr::GetInstance();
    engine::Ref<engine::storage::TextAsset> levels = res.Load<engine::storage::TextAsset>("Tables/levels");
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->text(), "1,2,3");
    auto record = m.GetBundleInfo("Tables/levels");
    ASSERT_TRUE(record);
    auto base = m.GetBundleInfo("Tables/base");
    ASSERT_TRUE(base);
    EXPECT_EQ(record->deps->count(base), 1u);
    EXPECT_TRUE(fs::exists(Cached("Tables/levels")));  // a copy is kept, as for loads over frames
    EXPECT_TRUE(res.LoadFromOpen<engine::storage::TextAsset>("Tables/base"));

    engine::Ref<engine::SceneObject> box = res.Load<engine::SceneObject>("View/Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetName(), "Box");
    EXPECT_EQ(box->transform().GetChild(0)->gameObject().GetName(), "Lid");
    // The copy keeps its bundle: a sweep long after leaves it open.
    Frame(11 * 60);
    EXPECT_TRUE(m.GetBundleInfo(kBox));
    EXPECT_EQ(res.Load<engine::SceneObject>("View/Box")->GetName(), "Box");

    EXPECT_FALSE(res.Load<engine::storage::TextAsset>("Tables/unknown"));
}

// A load over frames that waits for the bundle gets the record that a load at once opened.
TEST_F(BundleTest, ALoadAtOnceAlsoEndsALoadOverFramesOfTheSameBundle) {
    AddBundle("Tables/levels", "table", "1,2,3");
    AssetBundleManager& m = ReadyManager();
    std::shared_ptr<AssetBundleInfo> later;
    int calls = 0;
    m.Load("Tables/levels", [&](const std::shared_ptr<AssetBundleInfo>& info) {
        later = info;
        ++calls;
    });
    Frame();  // the load over frames has started
    auto now = m.LoadSync("Tables/levels");
    ASSERT_TRUE(now);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, now);
    Frame(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m.GetBundleInfo("Tables/levels"), now);
    EXPECT_FALSE(m.isCurrentLoading());
    EXPECT_EQ(m.LoadSync("Tables/unknown"), nullptr);
}

TEST_F(BundleTest, ASceneLoadedOverFramesReportsItsProgressUpToOne) {
    std::vector<std::string> deps = {"Tables/a", "Tables/b", "Tables/c"};
    for (const auto& d : deps) AddBundle(d, "table", d);
    AddBundle(kHome, "template", "name: Home\n", deps);
    ReadyManager();
    engine::SceneObject::Create("Old");

    struct Listener {
        std::vector<float> seen;
        void Loading(float p) { seen.push_back(p); }
    } listener;
    Callback<float> callback(&listener, &Listener::Loading);
    auto& events = ProjectBase::EventCenter::GetInstance();
    events.AddEventListener<float>("Loading", callback);
    int done = 0;
    size_t seenWhenDone = 0;
    SceneMgr::GetInstance().LoadSceneAsyn("Scenes/Home", [&] {
        ++done;
        seenWhenDone = listener.seen.size();
    });
    for (int i = 0; i < 60 && !done; ++i) Frame();
    events.RemoveEventListener<float>("Loading", callback);

    ASSERT_EQ(done, 1);
    EXPECT_EQ(seenWhenDone, listener.seen.size());  // the last progress event comes before the call
    ASSERT_GE(listener.seen.size(), 2u);
    EXPECT_EQ(listener.seen.front(), 0.0f);
    bool between = false;
    for (size_t i = 0; i < listener.seen.size(); ++i) {
        EXPECT_LE(listener.seen[i], 1.0f);
        if (i > 0) {
            EXPECT_GE(listener.seen[i], listener.seen[i - 1]) << "progress went back at event " << i;
        }
        between = between || (listener.seen[i] > 0.0f && listener.seen[i] < 1.0f);
    }
    EXPECT_TRUE(between) << "the progress only ever read 0 or 1";
    EXPECT_EQ(engine::Scene::Current().Find("Old"), nullptr);
    EXPECT_NE(engine::Scene::Current().Find("Home"), nullptr);
}
