// The panel, sprite and sound loader of the start-up component, on small bundles written by the
// test: panel caching and anchors, the sheet key forms, and loads that fail.
#include <gtest/gtest.h>

#include "BundleScene.h"

#include <filesystem>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/WholeFile.h"
#include "game/content/HashUtil.h"
#include "game/core/GameApplication.h"
#include "game/ui/PanelManager.h"
#include "game/ui/UIView.h"

namespace fs = std::filesystem;
using engine::Ref;
using engine::SceneObject;
using game::bundlekit::HashUtil;

namespace {

// Counts the creation steps it has been through.
class Probe : public engine::Component {
    DESCRIBED(Probe, engine::Component)
public:
    static inline int created = 0;

protected:
    void OnCreate() override { ++created; }
};

}  // namespace

DESCRIBE(Probe)

using LoaderTest = loader::BundleScene;
using loader::PanelAsset;

namespace {

using ObjectRef = GameApplication::ObjectRef;

TEST_F(LoaderTest, TwoRequestsBeforeTheFirstCompletesGetTheOneCachedPanel) {
    AddPanel("Box", "name: Box\nrect: true\n");
    GameApplication& app = Ready();
    std::vector<ObjectRef> got;
    app.GetPanel(PosTrans::None, "Box", [&](ObjectRef o) { got.push_back(o); });
    app.GetPanel(PosTrans::None, "Box", [&](ObjectRef o) { got.push_back(o); });
    EXPECT_TRUE(got.empty());  // a first request is answered later
    // Bounded, so a callback that does not come fails the size check instead of looping for ever;
    // the waiting loops in the tests below work the same way.
    for (int i = 0; i < 20 && got.size() < 2; ++i) Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0] && got[0] == got[1]);
    EXPECT_EQ(CountNamed("Box"), 1);
    // One such line for two requests: the second joined the load that the first began.
    EXPECT_EQ(Logged("prefabPath = " + PanelAsset("Box")), 1);

    // Later requests are answered at once from the cache, with nothing else done.
    lines.clear();
    ObjectRef again;
    // A different anchor changes nothing once the panel is cached: the same object comes back, not
    // a second one under the canvas.
    app.GetPanel(PosTrans::CanvasBG, "Box", [&](ObjectRef o) { again = o; });
    EXPECT_TRUE(again == got[0]);
    // A null callback is accepted and still logs the cache hit, hence two equal lines.
    app.GetPanel(PosTrans::None, "Box", nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"goDic------------->Box", "goDic------------->Box"}));
    Frame(5);
    EXPECT_EQ(CountNamed("Box"), 1);
}

TEST_F(LoaderTest, APanelPlacedMeanwhileByCreatePanelIsTheOneTheWaitingCallersGet) {
    AddPanel("Box", "name: Box\nrect: true\n");
    GameApplication& app = Ready();
    ObjectRef loaded;
    app.GetPanel(PosTrans::None, "Box", [&](ObjectRef o) { loaded = o; });
    auto prototype = engine::Template::Parse("name: Box\nrect: true\n", "Box.yaml");
    // Places a panel while the load asked for above is still waiting. Instantiate makes an object
    // of its own and CreatePanel makes the panel from it, so two objects are then named Box.
    ObjectRef made = app.CreatePanel(PosTrans::None, "Box", &engine::Scene::Current().Instantiate(prototype->Root()));
    // A path holds one panel, so placing a second for Box throws.
    EXPECT_THROW(app.CreatePanel(PosTrans::None, "Box", made), std::logic_error);
    for (int i = 0; i < 20 && !loaded; ++i) Frame();
    // The waiting request ends with the panel already placed, not with one made from the loaded
    // bundle.
    EXPECT_TRUE(loaded == made);
    Frame();
    EXPECT_EQ(CountNamed("Box"), 2);  // the panel and the template copy CreatePanel was handed
}

TEST_F(LoaderTest, PanelsHangUnderTheirAnchorsWithTheirViewSetUp) {
    const std::string view = "name: Panel\nrect: true\ncomponents:\n  - type: UIView\n";
    for (const char* path : {"Bg", "Cam", "Top", "OnCanvas", "OnGame", "A/B"}) AddPanel(path, view);
    GameApplication& app = Ready();
    SceneObject& canvas = SceneObject::Create("Canvas", true);
    // Without a child already there, first and last place under the canvas would be the same; with
    // it, Bg has to be at index 1.
    SceneObject::Create("Earlier", true).transform().SetParent(&canvas.transform());
    SceneObject& camera = SceneObject::Create("Main Camera");
    app.mCanvas = &canvas.AddComponent<engine::Canvas>();
    app.mCameraTrans = &camera.transform();
    SceneObject& game = SceneObject::Create("GameManager");
    SceneObject::Create("GameCanvas", true).transform().SetParent(&game.transform());
    game.SetActive(false);
    PanelManager& pm = SceneObject::Create("PanelManager").AddComponent<PanelManager>();
    pm._gameManagerObj = &game;

    struct Case {
        PosTrans anchor;
        const char* path;
        engine::Transform* parent;
    };
    // GetChild(0) is GameCanvas, the sole child of GameManager while this table is built. The last
    // case, the bare value 9, is expected at the root just like None, and the slash in its path
    // tests the dotted asset name.
    const Case cases[] = {
        {PosTrans::CanvasBG, "Bg", &canvas.transform()},
        {PosTrans::MainCamera, "Cam", &camera.transform()},
        {PosTrans::None, "Top", nullptr},
        {PosTrans::GameCanvas, "OnCanvas", game.transform().GetChild(0)},
        {PosTrans::GameManagerTrans, "OnGame", &game.transform()},
        {static_cast<PosTrans>(9), "A/B", nullptr},
    };
    int placed = 0;
    for (const Case& c : cases)
        app.GetPanel(c.anchor, c.path, [&, c](ObjectRef o) {
            // Counted before the checks, because a failing ASSERT_TRUE leaves the lambda while the
            // loop below still waits for six answers.
            ++placed;
            EXPECT_EQ(o->transform().parent(), c.parent) << c.path;
            UIView* v = o->GetComponent<UIView>();
            ASSERT_TRUE(v);
            EXPECT_EQ(v->path, c.path);
            EXPECT_FALSE(v->luaScript);  // no Lua file for it
            if (c.parent) {
                EXPECT_EQ(o->transform().GetSiblingIndex(), c.parent->childCount() - 1) << c.path;
            }
        });
    for (int i = 0; i < 20 && placed < 6; ++i) Frame();
    EXPECT_EQ(placed, 6);
    EXPECT_EQ(Logged("prefabPath = Assets.BundleMaker.Prefab.View.A.B.prefab"), 1);
}

TEST_F(LoaderTest, PanelsPlacedUnderAHiddenParentAreCreatedThere) {
    AddPanel("PopManager", "name: PopManager\nrect: true\ncomponents:\n  - type: Probe\n");
    GameApplication& app = Ready();
    SceneObject& game = SceneObject::Create("GameManager");
    SceneObject::Create("Canvas", true).transform().SetParent(&game.transform());
    // With GameManager inactive, the new panel is inactive in the hierarchy too; Probe's count
    // shows that its creation step ran all the same, and once.
    game.SetActive(false);
    SceneObject::Create("PanelManager").AddComponent<PanelManager>()._gameManagerObj = &game;
    ObjectRef pop;
    app.GetPanel(PosTrans::GameCanvas, "PopManager", [&](ObjectRef o) { pop = o; });
    for (int i = 0; i < 20 && !pop; ++i) Frame();
    ASSERT_TRUE(pop);
    EXPECT_FALSE(pop->activeInHierarchy());
    EXPECT_EQ(Probe::created, 1);
}

TEST_F(LoaderTest, AMissingPanelIsNeitherCachedNorHandedOutAndALaterRequestTriesAgain) {
    AddPanel("Box", "name: Box\n");
    fs::path file = package / "Android/AssetBundles" / HashUtil::BundleFileName(PanelAsset("Box"));
    std::vector<uint8_t> bytes = *engine::storage::WholeFile::Read(file);
    // The file goes but the record AddPanel made in dep stays, so the manager is told of a bundle
    // that it cannot read.
    fs::remove(file);
    GameApplication& app = Ready();
    int calls = 0;
    app.GetPanel(PosTrans::None, "Box", [&](ObjectRef) { ++calls; });
    app.GetPanel(PosTrans::None, "Box", [&](ObjectRef) { ++calls; });
    Frame(10);
    // The callers hear nothing of the failure: neither callback runs, not even with an empty
    // reference.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(app.goDic.count("Box"), 0u);
    EXPECT_EQ(Logged("找不到该资源：" + PanelAsset("Box")), 1);

    // The bundle is there after the manager starts over (as after an update): the path loads again.
    ASSERT_TRUE(engine::storage::WholeFile::Write(file, bytes));
    bool ready = false;
    GameApplication::assetBundleManager->RemoveAll();
    GameApplication::assetBundleManager->Init([&] { ready = true; });
    ObjectRef box;
    for (int i = 0; i < 10 && !ready; ++i) Frame();
    app.GetPanel(PosTrans::None, "Box", [&](ObjectRef o) { box = o; });
    for (int i = 0; i < 20 && !box; ++i) Frame();
    EXPECT_TRUE(box && app.goDic.count("Box"));
    // The two callbacks from the failed load were dropped; the later success does not call them.
    EXPECT_EQ(calls, 0);
}

TEST_F(LoaderTest, SheetSpritesByTheirKeys) {
    AddSheet("CocktailCups", 3);
    GameApplication& app = Ready();
    app.PreLoadMulSprites("CocktailCups");
    EXPECT_FALSE(app.GetMulSprites("CocktailCups.1"));  // asked for, not there yet
    Frame(10);
    // Three, not four: the sheet's Plain child has no renderer.
    ASSERT_EQ(app.GetSpriteCount("CocktailCups"), 3);
    EXPECT_EQ(app.GetSpriteCount("Unknown"), 0);

    struct Case {
        const char* key;
        int width;  // 0: none
    };
    // The text before the first dot names the sheet and the next part the picture; what follows is
    // ignored, so CocktailCups.3.x gives picture 3. An empty part, an unknown sheet or a name
    // without a sprite gives none.
    const Case cases[] = {{"CocktailCups.3", 3}, {"CocktailCups.3.x", 3},   {"CocktailCups.1", 1},
                          {"CocktailCups", 0},   {"CocktailCups.", 0},      {".3", 0},
                          {"CocktailCups.9", 0}, {"CocktailCups.Plain", 0}, {"Unknown.1", 0}};
    for (const Case& c : cases) {
        // Cleared for each key, so that a miss must log exactly its one line and a hit none.
        lines.clear();
        Ref<engine::Sprite> sprite = app.GetMulSprites(c.key);
        if (c.width == 0) {
            EXPECT_FALSE(sprite) << c.key;
            EXPECT_EQ(lines, std::vector<std::string>{"+++++++++++++unload sprite -->" + std::string(c.key)});
        } else {
            ASSERT_TRUE(sprite) << c.key;
            EXPECT_EQ(sprite->texture->width(), c.width) << c.key;
            EXPECT_TRUE(lines.empty()) << c.key;
        }
    }
    // A sprite outlives its sheet's bundle: the sweep may unload the bundle, which has no owner.
    Frame(12 * 60);
    EXPECT_EQ(app.GetMulSprites("CocktailCups.2")->texture->width(), 2);
}

TEST_F(LoaderTest, ASheetIsAskedForOnceUntilTheMarksAreCleared) {
    AddSheet("Sprite", 1);
    GameApplication& app = Ready();
    const std::string asked = "prefabPath = Assets.BundleMaker.Prefab.Missing.prefab";
    app.PreLoadMulSprites("Missing");
    Frame(5);
    // The mark is set by asking, not by success: the failed sheet is not tried again, and both log
    // lines stay at one.
    app.PreLoadMulSprites("Missing");
    Frame(5);
    EXPECT_EQ(Logged(asked), 1);
    EXPECT_EQ(Logged("Path 路径错误:Assets.BundleMaker.Prefab.Missing.prefab"), 1);

    app.PreLoadMulSprites("Sprite");
    Frame(5);
    app.ClearAllSprite();  // the maps go, the marks stay
    app.PreLoadMulSprites("Sprite");
    Frame(5);
    // Emptied but still marked, the sheet was not loaded again.
    EXPECT_EQ(app.GetSpriteCount("Sprite"), 0);
    // This clears the marks as well, so both sheets are asked for anew: Sprite comes back and the
    // line for Missing reaches two.
    app.ClearMulSprite();
    app.PreLoadMulSprites("Sprite");
    app.PreLoadMulSprites("Missing");
    Frame(5);
    EXPECT_EQ(app.GetSpriteCount("Sprite"), 1);
    EXPECT_EQ(Logged(asked), 2);
}

TEST_F(LoaderTest, SingleSpritesAndSoundsAreMadeFromTheirAssets) {
    std::vector<uint8_t> png = engine::Texture(6, 4, engine::Color{0, 1, 0, 1}).EncodePng();
    // The loader is asked for Icons/coin below and has to build this dotted name, with its .png
    // ending, from that.
    AddBundle("Assets.BundleMaker.Sprites.Icons.coin.png", {{"Sprites/Icons/coin", "picture", png}});
    GameApplication& app = Ready();
    Ref<engine::Sprite> coin, missing;
    int answers = 0;
    app.PreLoadSingleSprite("Icons/coin", [&](Ref<engine::Sprite> s) { coin = s, ++answers; });
    // Unlike a failed GetPanel, a failed sprite load does answer, with an empty reference.
    app.PreLoadSingleSprite("Icons/none", [&](Ref<engine::Sprite> s) { missing = s, ++answers; });
    Frame(10);
    ASSERT_EQ(answers, 2);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect.width, 6);
    EXPECT_EQ(coin->rect.height, 4);
    EXPECT_EQ(coin->pivot, engine::Vec2(0, 0));
    EXPECT_FALSE(missing);
    // Both are cached, the missing one as none: answered at once, with no load.
    Ref<engine::Sprite> again;
    bool answeredNone = false;
    app.PreLoadSingleSprite("Icons/coin", [&](Ref<engine::Sprite> s) { again = s; });
    app.PreLoadSingleSprite("Icons/none", [&](Ref<engine::Sprite> s) { answeredNone = !s; });
    EXPECT_TRUE(again == coin);
    EXPECT_TRUE(answeredNone);
    bool none = false;
    // A missing sound also answers with an empty reference, so its caller is not left waiting.
    app.LoadAudio("Sounds/none", [&](Ref<engine::AudioClip> c) { none = !c; });
    Frame(5);
    EXPECT_TRUE(none);
}

}  // namespace
