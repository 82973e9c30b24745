/*
 * Exercises the asset bundle manager against bundles written to a package folder and copied to a
 * writable cache. Tests add bundles, start a manager, request loads and run frames, since loading
 * and the timed sweep advance with the frames. Most check results through GetBundleInfo and the
 * loaded text; those concerned with order and slots use a recording manager and loader that report
 * to the shared recorder.
 */
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "engine/scene/Log.h"
#include "engine/storage/TextAsset.h"
#include "engine/storage/WholeFile.h"
#include "engine/time/Time.h"
#include "game/content/MobileAssetBundleLoader.h"

using namespace game::bundlekit;
using engine::storage::WholeFile;
using fixture::BundleTest;
using fixture::Bytes;
namespace fs = std::filesystem;

namespace {

// Records the order in which loaders get a slot, and how many loads are in flight.
struct Recorder {
    std::vector<std::string> started;
    int inFlight = 0;
    int mostInFlight = 0;
};
Recorder recorder;

class RecordingLoader : public MobileAssetBundleLoader {
public:
    void LoadBundle() override {
        // Recorded before the base call, so a load that ends inside it has already been counted.
        recorder.started.push_back(bundleData->debugName);
        recorder.mostInFlight = std::max(recorder.mostInFlight, ++recorder.inFlight);
        MobileAssetBundleLoader::LoadBundle();
    }
    void Complete() override {
        // Only a loader still in the loading state lowers the count, and the state is looked at
        // before the base call can change it.
        if (state == LoadState::State_Loading) --recorder.inFlight;
        MobileAssetBundleLoader::Complete();
    }
};

class RecordingManager : public AssetBundleManager {
public:
    // Overriding one CreateLoader hides the base's other overloads of that name; the using
    // declaration brings them back.
    std::shared_ptr<AssetBundleLoader> CreateLoader() override { return std::make_shared<RecordingLoader>(); }
    using AssetBundleManager::CreateLoader;
};

// Gives a marker text when the main object is missing or no TextAsset, so a comparison fails
// readably. The info itself must not be null.
std::string TextOf(const std::shared_ptr<AssetBundleInfo>& info) {
    auto* t = dynamic_cast<engine::storage::TextAsset*>(info->mainObject().Get());
    return t ? t->text() : "<none>";
}

}  // namespace

TEST_F(BundleTest, PlacesATemplateFromABundleAndKeepsACachedCopyThatIsUsedFirst) {
    AddBundle("Assets.BundleMaker.Prefab.View.Box.prefab", "template", "name: Box\nchildren:\n  - name: Lid\n");
    AssetBundleManager& m = ReadyManager();
    EXPECT_TRUE(fs::exists(writable / "Android/AssetBundles/dep.all"));
    // The request differs from the added name in letter case only, yet must find the same bundle.
    auto info = LoadNow(m, "assets.bundlemaker.prefab.view.BOX.prefab");  // letter case does not matter
    ASSERT_TRUE(info);
    engine::Ref<engine::SceneObject> box = info->Instantiate();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetName(), "Box");
    EXPECT_EQ(box->transform().GetChild(0)->gameObject().GetName(), "Lid");
    ASSERT_TRUE(fs::exists(Cached("Assets.BundleMaker.Prefab.View.Box.prefab")));

    // Unloaded by the first sweep more than 5 s after its batch once its copy is gone (sweeps run
    // every 5 s from the manager's creation); then the cached copy alone serves.
    engine::Scene::Current().Destroy(box.Get());
    // Eleven seconds at 60 frames each. The sweep at about 5 s finds the bundle slightly too
    // young, and the one at about 10 s unloads it. The test still holds info here, so holding the
    // record alone does not keep a bundle.
    Frame(11 * 60);
    EXPECT_EQ(m.GetBundleInfo("Assets.BundleMaker.Prefab.View.Box.prefab"), nullptr);
    // With the packaged file gone, only the cached copy can satisfy the second load.
    fs::remove(Packaged("Assets.BundleMaker.Prefab.View.Box.prefab"));
    auto again = LoadNow(m, "Assets.BundleMaker.Prefab.View.Box.prefab");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->Instantiate());
}

TEST_F(BundleTest, ACachedCopyThatCannotBeOpenedGivesWayToThePackagedOne) {
    AddBundle("Tables/levels", "table", "1,2,3");
    AssetBundleManager& m = ReadyManager();
    // What an interrupted copy would have left.
    auto whole = WholeFile::Read(Packaged("Tables/levels"));
    // Keeps the first half of the bytes, so the cached file exists but is cut short.
    std::vector<uint8_t> half(whole->begin(), whole->begin() + static_cast<long>(whole->size() / 2));
    ASSERT_TRUE(WholeFile::Write(Cached("Tables/levels"), half));
    auto info = LoadNow(m, "Tables/levels");
    ASSERT_TRUE(info);
    EXPECT_EQ(TextOf(info), "1,2,3");
    // The load must also have replaced the broken copy with a full one, not merely bypassed it.
    EXPECT_EQ(*WholeFile::Read(Cached("Tables/levels")), *whole);
}

TEST_F(BundleTest, ACacheThatCannotBeWrittenDoesNotStopTheLoad) {
    AddBundle("Tables/levels", "table", "1,2,3");
    AssetBundleManager& m = ReadyManager();
    // A directory with an entry inside stands where the cached file would go, so no file can
    // simply be written over it.
    fs::create_directories(Cached("Tables/levels") / "in-the-way");
    auto info = LoadNow(m, "Tables/levels");
    ASSERT_TRUE(info);
    EXPECT_EQ(TextOf(info), "1,2,3");
}

TEST_F(BundleTest, AMalformedCachedDependencyFileGivesWayToThePackagedOne) {
    AddBundle("Tables/levels", "table", "1,2,3");
    fs::create_directories(writable / "Android/AssetBundles");
    // The entry names a path that climbs out of the bundle folder. It has to be in the cache
    // before the manager starts, because the dependency file is read during Init.
    std::string climbing = "ABDT\r\nX\r\n../../../outside.ab\r\nx\r\nh\r\n1\r\n0\r\n-\r\n";
    ASSERT_TRUE(WholeFile::Write(writable / "Android/AssetBundles/dep.all", climbing));
    int errors = 0;
    // Added before the manager is made, so that errors logged during its start are counted; other
    // levels add 0.
    engine::Log::AddSink([&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
    AssetBundleManager& m = ReadyManager();
    EXPECT_GE(errors, 1);
    // No entry of the rejected file may survive, and the packaged file must have taken its place
    // in the cache.
    EXPECT_EQ(m.depInfoReader()->GetAssetBundleInfo("../../../outside.ab"), nullptr);
    EXPECT_EQ(TextOf(LoadNow(m, "Tables/levels")), "1,2,3");
    EXPECT_EQ(*WholeFile::Read(writable / "Android/AssetBundles/dep.all"),
              *WholeFile::Read(package / "Android/AssetBundles/dep.all"));
}

TEST_F(BundleTest, MissingNamesAndMissingFilesEndWithNoRecord) {
    AddBundle("Tables/gone", "table", "x");
    // Two ways to fail: this bundle was added but its file is gone, while "Tables/unknown" was
    // never added at all.
    fs::remove(Packaged("Tables/gone"));
    AssetBundleManager& m = ReadyManager();
    EXPECT_EQ(LoadNow(m, "Tables/unknown"), nullptr);
    EXPECT_EQ(LoadNow(m, "Tables/gone"), nullptr);
    EXPECT_EQ(LoadNow(m, "Tables/gone"), nullptr);  // stays failed, no new file load
    // A failed load must end its batch too, or the manager would appear busy from then on.
    EXPECT_FALSE(m.isCurrentLoading());
}

TEST_F(BundleTest, NoDependencyFileStillCallsBackAndEveryRequestFails) {
    // No WriteDependencies call comes before Init here, so there is nothing to read; the callback
    // must come all the same, or a start that waits for it would hang.
    AssetBundleManager& m = MakeManager();
    bool ready = false;
    m.Init([&] { ready = true; });
    Frame(2);
    EXPECT_TRUE(ready);
    EXPECT_EQ(LoadNow(m, "Tables/levels"), nullptr);
}

TEST_F(BundleTest, QueueStartsHigherPrioritiesFirstThenInOrderOfCreation) {
    for (auto name : {"a", "b", "c", "d"}) AddBundle(name, "text", name);
    WriteDependencies();
    engine::SceneObject& boot = engine::SceneObject::Create("Boot");
    auto& m = boot.AddComponent<RecordingManager>();
    m.Init(nullptr);
    Frame();
    std::vector<std::string> order;
    auto note = [&](const std::shared_ptr<AssetBundleInfo>& i) { order.push_back(TextOf(i)); };
    m.Load("a", 0, note);
    m.Load("b", 5, note);
    m.Load("c", 0, note);
    m.Load("d", 5, note);
    m.Load("a", 0, note);  // the same loader: one load, both handlers in request order
    Frame(3);
    // b and d have priority 5 and go first, then a and c with 0, each pair in order of creation.
    // Five requests make only four starts, while a's text is noted twice.
    EXPECT_EQ(recorder.started, (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "a", "a", "c"}));
}

TEST_F(BundleTest, DependenciesLoadFirstAndPrioritiesArePushedDown) {
    AddBundle("base", "text", "base");
    AddBundle("mid", "text", "mid", {"base"});
    AddBundle("top", "text", "top", {"mid"});
    WriteDependencies();
    engine::SceneObject& boot = engine::SceneObject::Create("Boot");
    auto& m = boot.AddComponent<RecordingManager>();
    m.Init(nullptr);
    Frame();
    // Only the top of the chain is requested. The loaders of mid and base come from the
    // dependencies and must take over its priority 3, base through mid.
    auto top = m.Load("top", 3, nullptr);
    // Leaves enough frames for three loads that follow one another.
    Frame(8);
    EXPECT_EQ(recorder.started, (std::vector<std::string>{"base", "mid", "top"}));
    ASSERT_TRUE(top->depLoaders);
    auto mid = (*top->depLoaders)[0];
    EXPECT_EQ(mid->prority(), 3);
    EXPECT_EQ((*mid->depLoaders)[0]->prority(), 3);
    top->SetPrority(1);
    // Lowering the priority of top must not pull down a dependency that was already raised.
    EXPECT_EQ(mid->prority(), 3);
    EXPECT_EQ(top->bundleInfo->deps->size(), 1u);
    // The single count on mid is the hold that top has as its dependent.
    EXPECT_EQ(mid->bundleInfo->refCount(), 1);
}

TEST_F(BundleTest, OnlyLoadersThatTookASlotGiveOneBack) {
    for (int i = 0; i < 150; ++i) AddBundle("t" + std::to_string(i), "text", "x");
    WriteDependencies();
    engine::SceneObject& boot = engine::SceneObject::Create("Boot");
    auto& m = boot.AddComponent<RecordingManager>();
    m.Init(nullptr);
    Frame();
    // Requests that never take a slot: missing names, and a bundle loaded already.
    for (int i = 0; i < 60; ++i) m.Load("missing" + std::to_string(i), nullptr);
    m.Load("t0", nullptr);
    Frame(3);
    for (int i = 0; i < 60; ++i) m.Load("t0", nullptr);
    Frame(3);
    // Forgets the start of t0, so the figures below cover t1 to t149 only, which makes 149.
    recorder = Recorder();
    for (int i = 1; i < 150; ++i) m.Load("t" + std::to_string(i), nullptr);
    Frame();
    // One frame fills exactly the available slots; the remaining loads start in later frames as
    // slots come back.
    EXPECT_EQ(recorder.started.size(), static_cast<size_t>(AssetBundleManager::MAX_REQUEST));
    Frame(4);
    EXPECT_EQ(recorder.started.size(), 149u);
    EXPECT_LE(recorder.mostInFlight, AssetBundleManager::MAX_REQUEST);
    EXPECT_FALSE(m.isCurrentLoading());
}

TEST_F(BundleTest, ALoaderRequestedAgainWhileLoadingEndsTheBatchOnce) {
    AddBundle("slow", "text", "x");
    AssetBundleManager& m = ReadyManager();
    // Lets file jobs finish in their own time, so the load can still be running when the second
    // request arrives.
    engine::storage::FileWorker::SetWaitForJobs(false);
    int calls = 0;
    m.Load("slow", [&](const auto&) { ++calls; });
    Frame();
    m.Load("slow", [&](const auto&) { ++calls; });  // a later frame, still loading
    // The worker needs real time, hence the short sleep between frames. The limit of 500 turns
    // makes a lost callback fail the test instead of hanging it.
    for (int i = 0; i < 500 && calls < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(m.isCurrentLoading());
}

TEST_F(BundleTest, OwnersCountsAndDependentsKeepBundlesAndTheSweepFreesTheRest) {
    AddBundle("base", "text", "base");
    AddBundle("top", "text", "top", {"base"});
    AddBundle("owned", "text", "owned");
    AssetBundleManager& m = ReadyManager();
    auto top = LoadNow(m, "top");
    auto owned = LoadNow(m, "owned");
    engine::SceneObject& owner = engine::SceneObject::Create("Owner");
    owned->Require(&owner);
    owned->Retain(&owner);
    // Require and Retain with the same owner leave one reference, not two.
    EXPECT_EQ(owned->references->size(), 1u);
    EXPECT_THROW(owned->Retain(nullptr), std::invalid_argument);
    // Keeps the asset itself, not the bundle, to show below that it survives the unloading.
    engine::Ref<engine::Object> taken = top->mainObject();
    EXPECT_EQ(m.GetBundleInfo("base")->refCount(), 1);

    Frame(5 * 60);  // the sweep at 5 s comes just before the bundles are 5 s old
    EXPECT_NE(m.GetBundleInfo("top"), nullptr);
    // Brings the total to 11 seconds, past the sweep at about 10 s, when the bundles are old
    // enough.
    Frame(6 * 60);
    // top went, which freed base in the same sweep; the owned one stays.
    EXPECT_EQ(m.GetBundleInfo("top"), nullptr);
    EXPECT_EQ(m.GetBundleInfo("base"), nullptr);
    EXPECT_NE(m.GetBundleInfo("owned"), nullptr);
    EXPECT_TRUE(taken);  // taken objects outlive their bundle
    EXPECT_EQ(dynamic_cast<engine::storage::TextAsset*>(taken.Get())->text(), "top");

    engine::Scene::Current().Destroy(&owner);
    // Sweeps are 5 s apart, so six more seconds are sure to include one after the owner is gone.
    Frame(6 * 60);
    EXPECT_EQ(m.GetBundleInfo("owned"), nullptr);
}

TEST_F(BundleTest, ASweepUnloadsAtMostTwentyAndNoneWhileABatchLoads) {
    for (int i = 0; i < 26; ++i) AddBundle("t" + std::to_string(i), "text", "x");
    AssetBundleManager& m = ReadyManager();
    for (int i = 0; i < 25; ++i) m.Load("t" + std::to_string(i), nullptr);
    Frame(3);
    ASSERT_FALSE(m.isCurrentLoading());
    auto loaded = [&] {
        int n = 0;
        for (int i = 0; i < 26; ++i) n += m.GetBundleInfo("t" + std::to_string(i)) != nullptr;
        return n;
    };
    m.Load("t25", nullptr);  // a batch in progress
    // With t25 still loading, even a direct call must free nothing: all 25 finished bundles
    // remain.
    m.UnloadUnusedBundle(false);
    EXPECT_EQ(loaded(), 25);
    Frame(3);
    engine::Time::Advance(5.5f);  // past the minimum life, with no frame and so no timed sweep
    m.CheckUnusedBundle();
    // Of 26 unused bundles one sweep takes 20 and leaves 6, which the next call clears.
    EXPECT_EQ(loaded(), 26 - 20);
    m.CheckUnusedBundle();
    EXPECT_EQ(loaded(), 0);
}

TEST_F(BundleTest, RemoveAllForgetsEverythingAndANewInitLoadsFromFileAgain) {
    AddBundle("a", "text", "first");
    AssetBundleManager& m = ReadyManager();
    auto first = LoadNow(m, "a");
    ASSERT_TRUE(first);
    m.RemoveAll();
    EXPECT_EQ(m.GetBundleInfo("a"), nullptr);
    // The test's pointer keeps the record alive, but RemoveAll must have released the bundle
    // inside it.
    EXPECT_EQ(first->bundle, nullptr);
    // The cached copy is used first, so without this removal the load below would still give
    // "first".
    fs::remove(Cached("a"));
    engine::storage::BundleWriter w;
    w.Add("a", "text", Bytes("second"));
    w.WriteFile(Packaged("a"));
    bool ready = false;
    // The same manager is started again; reading "second" proves that neither the old record nor
    // the old content was reused.
    m.Init([&] { ready = true; });
    Frame(2);
    ASSERT_TRUE(ready);
    EXPECT_EQ(TextOf(LoadNow(m, "a")), "second");
}
