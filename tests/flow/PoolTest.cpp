// The service framework and the pools: per-frame callbacks, resources, the path-keyed pools, the
// keyed effect pools, the recycling list view, scenes, keys, sounds, layered panels and events.
#include <map>

#include "../scenario/Scenario.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/TextAsset.h"
#include "engine/window/Input.h"
#include "game/core/CustomSV.h"
#include "game/core/EventCenter.h"
#include "game/core/InputMgr.h"
#include "game/core/MultiKeyDictionary.h"
#include "game/core/MusicMgr.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/core/PoolMgr.h"
#include "game/core/ResMgr.h"
#include "game/core/SceneMgr.h"
#include "game/core/UIManager.h"
#include "game/core/UpdateHost.h"
#include "game/core/UpdateHostMgr.h"

namespace {

// A row of the list view: remembers its record.
class TestRow : public engine::Component, public IItemBase<int> {
    DESCRIBED(TestRow, engine::Component)
public:
    // Starts at -1, which is not among the list test's records, so a row that never got InitInfo
    // cannot pass for record 0.
    int record = -1;
    void InitInfo(int info) override { record = info; }
};

// A panel of UIManager: counts how often it was shown again.
class TestPanel : public BasePanel {
    DESCRIBED(TestPanel, BasePanel)
public:
    int shown = 0;
    void ShowMe() override { ++shown; }
};

}  // namespace

// The unnamed namespace is closed before the two DESCRIBE lines and reopened after them, so the
// macros expand at global scope. The YAML below then names TestRow and TestPanel as component
// types.
DESCRIBE(TestRow, record)
DESCRIBE(TestPanel, shown)

namespace {

// A mono 16-bit WAV of `samples` samples at 44100 Hz.
std::string Wav(int samples) {
    // Little-endian, low byte first: 44100 is 0xAC44 and becomes 44 AC 00 00. The braces build the
    // string from a list of chars, so zero bytes count towards its length and the result is always
    // four bytes.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Two bytes for each 16-bit sample: 4410 samples give 8820 bytes, a tenth of a second.
    uint32_t data = uint32_t(samples) * 2;
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples. The byte rate 88200 is 44100 samples of 2 bytes.
    // The samples are zeros, so the sound is silent.
    return "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(44100) + u32(88200) + u16(2) +
           u16(16) + "data" + u32(data) + std::string(data, '\0');
}

// Puts a map in place of the real asset source, so a test decides which names exist and can count
// how often each was asked for.
class PoolTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        // The source captures this fixture, so it must not outlive it; TearDown takes it out
        // again.
        ResMgr::SetSource(
            [this](const std::string& name, const std::type_info& type) -> std::shared_ptr<engine::Object> {
                // Counted before the lookup, so a name that is not found counts as well.
                ++lookups[name];
                auto it = resources.find(name);
                if (it == resources.end()) return nullptr;
                // A request for a template gets null when the name holds something else, such as a
                // text. Requests for other types are not checked here and receive the stored
                // object as it is.
                if (type == typeid(engine::Template) && !dynamic_cast<engine::Template*>(it->second.get()))
                    return nullptr;
                return it->second;
            });
    }
    void TearDown() override {
        // Removed before the base class tears the scene down, so nothing that runs during that can
        // reach the maps through a source about to lose its fixture.
        ResMgr::SetSource(nullptr);
        SceneScenario::TearDown();
    }
    void AddTemplate(const std::string& name, const std::string& yaml) {
        // The map takes ownership of the parsed template. Adding the same name again replaces the
        // earlier one.
        resources[name] = std::shared_ptr<engine::Template>(engine::Template::Parse(yaml, name + ".yaml"));
    }

    // Keyed by the full name that ResMgr passes on, folders included, such as UI/Tips for the
    // panel Tips.
    std::map<std::string, std::shared_ptr<engine::Object>> resources;
    std::map<std::string, int> lookups;
};

// Objects waiting to be destroyed are left out, so a test can count straight after a removal
// without running a frame first.
int Count(const std::string& name) {
    int n = 0;
    for (const auto& root : engine::Scene::Current().Roots())
        root->VisitTree(true, [&](const engine::SceneObject& o) {
            n += o.GetName() == name && !o.IsDestroyPending();
            return true;
        });
    return n;
}

// Copies of the keyed pool `key` that still exist.
int Copies(const std::string& key) {
    int n = 0;
    for (const auto& root : engine::Scene::Current().Roots())
        root->VisitTree(true, [&](const engine::SceneObject& o) {
            auto* p = o.GetComponent<Poolable>();
            // The null test comes first because most objects carry no Poolable. The whole
            // condition is a bool, so it adds 0 or 1.
            n += p && p->key == key && !o.IsDestroyPending();
            return true;
        });
    return n;
}

TEST_F(PoolTest, PerFrameCallbacksRunOncePerRegistrationUntilRemoved) {
    struct Counter {
        int calls = 0;
        void Step() { ++calls; }
    } counter;
    auto& hosts = UpdateHostMgr::GetInstance();
    hosts.AddUpdateListener(Callback<>(&counter, &Counter::Step));
    // The same callback a second time is a second registration, not a duplicate to drop: one frame
    // then makes two calls.
    hosts.AddUpdateListener(Callback<>(&counter, &Counter::Step));
    Frames(1);
    EXPECT_EQ(counter.calls, 2);
    // The callback is built anew here, so removal has to match by object and method. It takes out
    // one registration of the two, and the next frame brings the count from 2 to 3.
    hosts.RemoveUpdateListener(Callback<>(&counter, &Counter::Step));
    Frames(1);
    EXPECT_EQ(counter.calls, 3);
    // The last registration must go before the test ends, because the callback points at a counter
    // on the stack.
    hosts.RemoveUpdateListener(Callback<>(&counter, &Counter::Step));
    Frames(1);
    EXPECT_EQ(counter.calls, 3);
    EXPECT_TRUE(hosts.controller->gameObject().SurvivesLoads());
}

TEST_F(PoolTest, ResourcesComeAsTheyAreAndTemplatesAsCopies) {
    auto text = std::make_shared<engine::storage::TextAsset>("note", std::vector<uint8_t>{'h', 'i'});
    resources["Texts/note"] = text;
    AddTemplate("Rows/Row", "name: Row\n");
    auto& res = ResMgr::GetInstance();
    // Same pointer as the stored one: an asset that is not a scene object is shared, not copied.
    EXPECT_EQ(res.Load<engine::storage::TextAsset>("Texts/note").Get(), text.get());
    engine::Ref<engine::SceneObject> a = res.Load<engine::SceneObject>("Rows/Row");
    engine::Ref<engine::SceneObject> b = res.Load<engine::SceneObject>("Rows/Row");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.Get(), b.Get());
    // The name exists but holds a text, so the result is empty, just as for a name that does not
    // exist.
    EXPECT_FALSE(res.Load<engine::SceneObject>("Texts/note"));
    EXPECT_FALSE(res.Load<engine::SceneObject>("Rows/Missing"));

    engine::Ref<engine::SceneObject> later;
    bool called = false;
    res.LoadAsync<engine::SceneObject>("Rows/Row", [&](engine::Ref<engine::SceneObject> o) {
        later = o;
        called = true;
    });
    // The callback never runs inside LoadAsync, even though the template is at hand; it comes
    // during the next frame.
    EXPECT_FALSE(called);
    Frames(1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(later);
    // The slash in the name becomes a dot, and the requested type decides the ending, here .prefab
    // for a scene object.
    EXPECT_EQ(ResMgr::AssetNameOf("Rows/Row", typeid(engine::SceneObject)),
              "Assets.BundleMaker.Prefab.Rows.Row.prefab");
}

TEST_F(PoolTest, APooledObjectComesBackAtOnceAndTheNextRequestLoadsACopy) {
    AddTemplate("Row", "name: Row\n");
    auto& pools = PoolMgr::GetInstance();
    engine::SceneObject& row = engine::SceneObject::Create("Row");
    // The row was created directly and not handed out by the pool; PushObj takes it all the same.
    pools.PushObj("Row", &row);
    EXPECT_FALSE(row.activeSelf());
    ASSERT_TRUE(pools.poolObj);
    // The row hangs two levels below the pool's root object, with one holder in between.
    EXPECT_EQ(row.transform().parent()->parent(), &pools.poolObj->transform());

    engine::Ref<engine::SceneObject> got;
    // An idle object is handed over synchronously, switched on and detached from its holder.
    pools.GetObj("Row", [&](engine::Ref<engine::SceneObject> o) { got = o; });
    EXPECT_EQ(got.Get(), &row);  // before GetObj returned
    EXPECT_TRUE(row.activeSelf());
    EXPECT_EQ(row.transform().parent(), nullptr);

    engine::Ref<engine::SceneObject> copy;
    // The pool is empty again, so this request goes through a load and its callback waits for the
    // next frame. Callers must cope with both timings.
    pools.GetObj("Row", [&](engine::Ref<engine::SceneObject> o) { copy = o; });
    EXPECT_FALSE(copy);
    Frames(1);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), &row);
    EXPECT_EQ(copy->GetName(), "Row");

    bool none = false;
    // The flag is set only if the callback runs and gets an empty reference, so a failed load
    // still has to report back.
    pools.GetObj("Missing", [&](engine::Ref<engine::SceneObject> o) { none = !o; });
    Frames(1);
    EXPECT_TRUE(none);
}

TEST_F(PoolTest, KeyedPoolsKeepAtMostTheirMaximumOfIdleCopies) {
    engine::SceneObject& prototype = Place("name: Pop\nactive: false\n");
    // Ten copies are asked for up front with room for four idle ones, so six are surplus. The
    // second AddEntry is refused because the key is taken, and the pool keeps its limit of four.
    EXPECT_TRUE(ObjectPoolCtrl::AddEntry("Pops", &prototype, 10, 4));
    EXPECT_FALSE(ObjectPoolCtrl::AddEntry("Pops", &prototype, 5, 5));
    // The frame lets the surplus copies be destroyed before they are counted.
    Frames(1);
    EXPECT_EQ(ObjectPoolCtrl::pools["Pops"].pool.size(), 4u);
    EXPECT_EQ(Copies("Pops"), 4);  // six copies destroyed

    engine::SceneObject& other = Place("name: Score\n");
    // Nothing is made in advance, so the three requests below must each create a copy. The maximum
    // of 2 limits the idle copies, not those in use.
    ObjectPoolCtrl::AddEntry("Scores", &other, 0, 2);
    Poolable* a = ObjectPoolCtrl::DequeueGobj("Scores");
    Poolable* b = ObjectPoolCtrl::DequeueGobj("Scores");
    Poolable* c = ObjectPoolCtrl::DequeueGobj("Scores");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->key, "Scores");
    ObjectPoolCtrl::EngueueGobj(a);
    ObjectPoolCtrl::EngueueGobj(a);  // already idle: ignored
    EXPECT_EQ(ObjectPoolCtrl::pools["Scores"].pool.size(), 1u);
    // The reference turns empty once its object is destroyed, which the raw pointer c could not
    // show.
    engine::Ref<Poolable> third = c;
    ObjectPoolCtrl::EngueueGobj(b);
    // a and b already fill the two idle places, so c is destroyed instead of kept.
    ObjectPoolCtrl::EngueueGobj(c);
    Frames(1);
    EXPECT_FALSE(third);
    EXPECT_EQ(ObjectPoolCtrl::pools["Scores"].pool.size(), 2u);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().parent(), &ObjectPoolCtrl::m_Instance().transform());

    // The oldest idle copy comes out first, still hidden.
    Poolable* again = ObjectPoolCtrl::DequeueGobj("Scores");
    // First in, first out: a was returned before b. The copy is no longer marked as pooled but
    // still inactive, so the caller has to switch it on.
    EXPECT_EQ(again, a);
    EXPECT_FALSE(again->isPooled);
    EXPECT_FALSE(again->gameObject().activeSelf());
    EXPECT_EQ(ObjectPoolCtrl::DequeueGobj("Nothing"), nullptr);
    // Returning null must be harmless.
    ObjectPoolCtrl::EngueueGobj(nullptr);
}

TEST_F(PoolTest, TheListViewHoldsOnlyTheRowsInsideItsWindow) {
    AddTemplate("HeroItemTest", "name: Row\nrect: true\ncomponents: [{type: TestRow}]\n");
    engine::SceneObject& content = Place("name: Content\nrect: true\n");
    CustomSV<int, TestRow> view;
    view.InitItemResName("HeroItemTest");
    // Rows are 834 wide and 160 high, in one column.
    view.InitItemSizeAndCol(834, 160, 1);
    // The window is 1077 high, which reaches into a seventh row: 1077 / 160 is 6.7, so indices 0
    // to 6 show.
    view.InitContentAndSVH(content.rectTransform(), 1077);
    auto records = std::make_shared<std::vector<int>>(std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    view.InitInfos(records);
    // Ten records in one column take 10 * 160 = 1600.
    EXPECT_EQ(content.rectTransform()->sizeDelta.y, 1600);

    view.CheckShowOrHide();
    EXPECT_EQ(view.oldMinIndex, 0);
    EXPECT_EQ(view.oldMaxIndex, 6);
    // The seven entries are there at once, while the rows themselves are checked after a frame,
    // when their copies have been loaded.
    EXPECT_EQ(view.nowShowItems.size(), 7u);
    Frames(1);
    ASSERT_TRUE(view.nowShowItems[6]);
    EXPECT_EQ(view.nowShowItems[6]->GetComponent<TestRow>()->record, 60);
    // x is half the row width, 834 / 2 = 417. y goes down one row height per index: 6 * -160 =
    // -960.
    EXPECT_EQ(view.nowShowItems[6]->transform().localPosition(), engine::Vec3(417, -960, 0));
    int loads = lookups["HeroItemTest"];
    view.CheckShowOrHide();
    EXPECT_EQ(lookups["HeroItemTest"], loads);  // nothing requested without a scroll

    // Scrolled by 200, the window covers 200 to 1277: 200 / 160 gives first row 1 and 1277 / 160
    // gives last row 7.
    content.rectTransform()->anchoredPosition = {0, 200};
    // Taken before the scroll, because CheckShowOrHide removes entry 0 from the map.
    engine::Ref<engine::SceneObject> row0 = view.nowShowItems[0];
    view.CheckShowOrHide();
    EXPECT_EQ(view.oldMinIndex, 1);
    EXPECT_EQ(view.oldMaxIndex, 7);
    // Asked with count, since indexing would add an empty entry 0.
    EXPECT_FALSE(view.nowShowItems.count(0));
    // Row 0 went back to the pool, and row 7 takes it from there at once.
    ASSERT_TRUE(view.nowShowItems[7]);
    // This works only if rows that left the window are returned before new ones are requested. In
    // the other order row 7 would need a fresh copy.
    EXPECT_EQ(view.nowShowItems[7].Get(), row0.Get());
    EXPECT_EQ(row0->GetComponent<TestRow>()->record, 70);

    // Two columns: five records take three rows.
    CustomSV<int, TestRow> grid;
    grid.InitItemSizeAndCol(400, 100, 2);
    grid.InitContentAndSVH(content.rectTransform(), 300);
    grid.InitInfos(std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3, 4, 5}));
    // Five records in two columns round up to 3 rows of 100. The grid shares the content with the
    // first view, so this overwrites its height of 1600.
    EXPECT_EQ(content.rectTransform()->sizeDelta.y, 300);
    CustomSV<int, TestRow> empty;
    // -1 stands for no row shown yet, as 0 is a real index.
    EXPECT_EQ(empty.oldMinIndex, -1);
    EXPECT_EQ(empty.oldMaxIndex, -1);
}

TEST_F(PoolTest, ASceneLoadReportsProgressOnlyWhileItWaits) {
    AddTemplate("Scenes/Home", "name: Home\n");
    int progress = 0;
    struct Listener {
        int* count;
        void Loading(float) { ++*count; }
    } listener{&progress};
    ProjectBase::EventCenter::GetInstance().AddEventListener<float>("Loading",
                                                                    Callback<float>(&listener, &Listener::Loading));
    engine::SceneObject::Create("Old");
    int done = 0;
    // The scene is available at once, so the load finishes and calls back before LoadSceneAsyn
    // returns, without a Loading event.
    SceneMgr::GetInstance().LoadSceneAsyn("Scenes/Home", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(progress, 0);  // done at the first look
    EXPECT_EQ(Count("Old"), 0);
    EXPECT_EQ(Count("Home"), 1);

    SceneMgr::GetInstance().LoadScene("Scenes/Home", [&] { ++done; });
    EXPECT_EQ(done, 2);
    // A scene that cannot be found leaves the current one in place and does not call back, so done
    // stays at 2 and Home is still there once.
    SceneMgr::GetInstance().LoadScene("Scenes/Missing", [&] { ++done; });
    EXPECT_EQ(done, 2);
    // Still one Home after two loads: a load replaces the scene instead of adding to it.
    EXPECT_EQ(Count("Home"), 1);
}

TEST_F(PoolTest, KeysAreWatchedOnlyOnceStarted) {
    std::vector<std::string> seen;
    struct Listener {
        std::vector<std::string>* seen;
        void Down(engine::Key k) { seen->push_back("down " + std::to_string(int(k))); }
        void Up(engine::Key k) { seen->push_back("up " + std::to_string(int(k))); }
    } listener{&seen};
    auto& events = ProjectBase::EventCenter::GetInstance();
    events.AddEventListener<engine::Key>("KeyisDown", Callback<engine::Key>(&listener, &Listener::Down));
    events.AddEventListener<engine::Key>("KeyisUp", Callback<engine::Key>(&listener, &Listener::Up));
    auto& input = InputMgr::GetInstance();
    // The change is injected before BeginFrame and the frame runs last, so the watcher meets it in
    // that same frame.
    auto press = [&](engine::Key k, bool down) {
        engine::Input::InjectKey(k, down);
        engine::Input::BeginFrame();
        Frames(1);
    };
    // Pressed and released before watching starts, so neither event may be reported, not even
    // later.
    press(engine::Key::A, true);
    press(engine::Key::A, false);
    EXPECT_TRUE(seen.empty());
    input.StartOrEndCheck(true);
    press(engine::Key::W, true);
    press(engine::Key::W, false);
    // Escape is not among the watched keys, so the list stays at the two entries for W.
    press(engine::Key::Escape, true);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "down " + std::to_string(int(engine::Key::W)));
    EXPECT_EQ(seen[1], "up " + std::to_string(int(engine::Key::W)));
    // A listener of another signature is not called and changes nothing.
    struct Plain {
        int calls = 0;
        void Hit() { ++calls; }
    } plain;
    // The name already belongs to events that carry a key, so this listener without arguments is
    // not added. The trigger without arguments does not reach the key listeners either.
    events.AddEventListener("KeyisDown", Callback<>(&plain, &Plain::Hit));
    events.EventTrigger("KeyisDown");
    EXPECT_EQ(plain.calls, 0);
    // The cast shows that the entry kept its type, and the size of 1 that it holds just the Down
    // listener from above.
    EXPECT_EQ(dynamic_cast<ProjectBase::EventInfo<engine::Key>*>(events.eventDic["KeyisDown"].get())->actions.size(),
              1u);
}

TEST_F(PoolTest, AOneShotSoundGoesWhenItEndsAndALoopingOneWhenStopped) {
    // PlaySound gets the bare name tick and the manager adds the folders, so the clip is stored
    // under the full path.
    resources["Music/Sounds/tick"] =
        std::shared_ptr<engine::AudioClip>(engine::AudioClip::FromBytes("tick", Wav(4410)));
    auto& music = MusicMgr::GetInstance();
    engine::Ref<engine::AudioSource> once, looping;
    music.PlaySound("tick", false, [&](engine::Ref<engine::AudioSource> s) { once = s; });
    music.PlaySound("tick", true, [&](engine::Ref<engine::AudioSource> s) { looping = s; });
    Frames(1);
    ASSERT_TRUE(once && looping);
    EXPECT_EQ(music.soundList.size(), 2u);
    // Longer than the clip's tenth of a second, so the one-shot ends by itself while the looping
    // sound goes on.
    Seconds(0.3);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
    EXPECT_EQ(music.soundList.size(), 1u);
    // The stopped source leaves the scene and the list; the frame after it lets the destruction
    // happen.
    music.StopSound(looping.Get());
    Frames(1);
    EXPECT_FALSE(looping);
    EXPECT_TRUE(music.soundList.empty());
}

TEST_F(PoolTest, APanelShownAgainIsNotLoadedTwice) {
    // The canvas must be available before UIManager is reached, because its top layer is checked
    // right after.
    AddTemplate("UI/Canvas",
                "name: Canvas\nrect: true\nchildren:\n  - {name: bot, rect: true}\n  - {name: mid, rect: true}\n"
                "  - {name: top, rect: true}\n");
    // The size is deliberately not zero, so the check for a sizeDelta of zero below proves that
    // ShowPanel resets it.
    AddTemplate("UI/Tips", "name: Tips\nrect: true\nsize: [300, 200]\ncomponents: [{type: TestPanel}]\n");
    auto& ui = UIManager::GetInstance();
    ASSERT_TRUE(ui.top);
    TestPanel* first = nullptr;
    ui.ShowPanel<TestPanel>("Tips", E_UI_Layer::Top, [&](TestPanel* p) { first = p; });
    Frames(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), ui.top.Get());
    EXPECT_EQ(first->gameObject().rectTransform()->sizeDelta, engine::Vec2(0, 0));
    // The first showing delivers the panel through the callback and does not call ShowMe.
    EXPECT_EQ(first->shown, 0);
    int loads = lookups["UI/Tips"];
    TestPanel* second = nullptr;
    // The panel is already open, so the callback runs before ShowPanel returns, with the same
    // panel. ShowMe is called once and nothing is looked up.
    ui.ShowPanel<TestPanel>("Tips", E_UI_Layer::Top, [&](TestPanel* p) { second = p; });
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->shown, 1);
    EXPECT_EQ(lookups["UI/Tips"], loads);
    // Hiding a panel that is not open does nothing.
    ui.HidePanel("Nothing");
    ui.HidePanel("Tips");
    Frames(1);
    EXPECT_EQ(Count("Tips"), 0);
    EXPECT_TRUE(ui.panelDic.empty());
}

// Uses neither a scene nor resources, so it needs no fixture.
TEST(MultiKeyDictionary, IndexingAddsAnInnerDictionaryAndContainsKeyAddsNothing) {
    MultiKeyDictionary<std::string, int, int> d;
    EXPECT_FALSE(d.ContainsKey("a", 1));
    EXPECT_TRUE(d.empty());
    // The first index creates the inner dictionary for a, the second stores 5 in it. Asking for a
    // before this had left the outer one empty.
    d["a"][1] = 5;
    EXPECT_TRUE(d.ContainsKey("a", 1));
    EXPECT_FALSE(d.ContainsKey("a", 2));
}

}  // namespace
