#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>

#include "BundleFixture.h"
#include "ContentBuild.h"
#include "engine/scene/Template.h"
#include "engine/storage/BundleAssets.h"
#include "engine/storage/TextAsset.h"

using namespace game::bundlekit;
using contentbuild::ContentBuild;
using fixture::BundleTest;
namespace fs = std::filesystem;

namespace buildtest {

// Stand-ins for the picture type and the sheet's renderer, which the graphics code provides.
class TestPicture : public engine::Object {
    DESCRIBED(TestPicture)
public:
    std::string content;
};

class TestSpriteRenderer : public engine::Component {
    DESCRIBED(TestSpriteRenderer, engine::Component)
public:
    engine::Ref<TestPicture> sprite;
};

class TestTableUser : public engine::Component {
    DESCRIBED(TestTableUser, engine::Component)
public:
    engine::Ref<engine::storage::TextAsset> table;
    engine::Ref<TestPicture> icon;
};

}  // namespace buildtest

// The fields listed here go by the same names as the keys in the templates below, such as table,
// icon and sprite, so renaming a field means changing the YAML too.
DESCRIBE(buildtest::TestPicture)
DESCRIBE(buildtest::TestSpriteRenderer, sprite)
DESCRIBE(buildtest::TestTableUser, table, icon)

namespace {

using buildtest::TestPicture;

// Replaces a file that already exists, which the tests use to change a source between builds. The
// stream is a temporary, so the file is closed before the function returns.
void Put(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Uses one reference of each sort: a table, a sprite with a bundle of its own, another template,
// and a picture that lives on a sheet. The used Frame comes before Mark, so they become children 0
// and 1 of the copy.
const char* kPanel = R"(name: Panel
rect: true
components:
  - type: TestTableUser
    table: Tables/levels
    icon: Sprites/coin
children:
  - use: Common/Frame
  - name: Mark
    components:
      - type: TestSpriteRenderer
        sprite: Icons/star
)";

class ContentBuildTest : public BundleTest {
protected:
    void SetUp() override {
        // Must come first, because it sets the root and package paths used below.
        BundleTest::SetUp();
        // Lets the manager turn an entry of kind "picture" into a TestPicture whose content is the
        // entry's bytes, so a test can tell by the text which source file a reference reached.
        engine::storage::BundleAssets::RegisterMaker(
            "picture", typeid(TestPicture),
            [](const engine::storage::Bundle&, const engine::storage::Bundle::Entry& e) {
                auto p = std::make_shared<TestPicture>();
                p->content.assign(e.bytes.begin(), e.bytes.end());
                return p;
            });
        assets = root / "assets";
        Put(assets / "templates/Common/Frame.yaml", "name: Frame\nrect: true\n");
        Put(assets / "templates/View/Panel.yaml", kPanel);
        Put(assets / "tables/levels.csv", "1,2,3\n");
        Put(assets / "art/Icons/star.svg", "star");
        Put(assets / "art/Icons/moon.svg", "moon");
        Put(assets / "art/Sprites/coin.svg", "coin");
        Put(assets / "art/src/tool.svg", "authoring sources are not content");
        // Stands for the real renderer: a "picture" is the source's bytes.
        Put(root / "render.sh",
            "cd \"$2/art\" && find . -path ./src -prune -o -name '*.svg' -print | while read -r f; do\n"
            "  mkdir -p \"$1/art/$(dirname \"$f\")\" && cp \"$f\" \"$1/art/${f%.svg}.png\"; done\n");
        // The render script takes its output folder as the first argument and the assets as the
        // second, so art/Icons/star.svg comes out as art/Icons/star.png under the output folder.
        options.assets = assets;
        options.out = package;
        options.work = root / "work";
        options.renderScript = root / "render.sh";
        // The component that holds the picture on each child of a sheet; the sheet check below
        // finds it on the child named moon.
        options.sheetComponent = "TestSpriteRenderer";
    }

    ContentBuild::Result Build() { return ContentBuild(options).Run(); }

    fs::path assets;
    ContentBuild::Options options;
};

// Returns the exit status, a colon, and then standard output and errors together: a command that
// prints "x" and exits with 1 gives "1:x". The output is read to its end before pclose collects
// the status.
std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    return std::to_string(WEXITSTATUS(status)) + ":" + out;
}

}  // namespace

TEST_F(ContentBuildTest, BuildsLoadableBundlesWithTheirDependencies) {
    auto r = Build();
    EXPECT_EQ(r.templates, 2);
    EXPECT_EQ(r.sheets, 1);
    EXPECT_EQ(r.sprites, 1);
    EXPECT_EQ(r.tables, 1);
    // Two templates, the Icons sheet, the coin sprite and the levels table make 2 + 1 + 1 + 1 = 5.
    // Star and moon share the sheet's bundle and add none of their own.
    EXPECT_EQ(r.bundles, 5);

    // ReadyManager is not used here: it would write the fixture's own list, which is empty in this
    // test, as dep.all in the package that was just built.
    AssetBundleManager& m = MakeManager();
    m.Init(nullptr);
    Frame(2);
    auto panelData = m.depInfoReader()->GetAssetBundleInfo(Name(ContentBuild::TemplateAssetName("View/Panel")));
    ASSERT_TRUE(panelData);
    EXPECT_EQ(panelData->dependencies.size(), 4u);  // the frame, the table, the sprite and the sheet

    auto panel = LoadNow(m, "Assets.BundleMaker.Prefab.View.Panel.prefab");
    ASSERT_TRUE(panel);
    engine::Ref<engine::SceneObject> copy = panel->Instantiate();
    ASSERT_TRUE(copy);
    auto* user = copy->GetComponent<buildtest::TestTableUser>();
    ASSERT_TRUE(user && user->table && user->icon);
    EXPECT_EQ(user->table->text(), "1,2,3\n");
    EXPECT_EQ(user->icon->content, "coin");
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetName(), "Frame");
    auto* mark = copy->transform().GetChild(1)->gameObject().GetComponent<buildtest::TestSpriteRenderer>();
    ASSERT_TRUE(mark && mark->sprite);
    EXPECT_EQ(mark->sprite->content, "star");

    auto sheet = LoadNow(m, "Assets.BundleMaker.Prefab.Icons.prefab");
    ASSERT_TRUE(sheet);
    auto* t = dynamic_cast<engine::Template*>(sheet->mainObject().Get());
    ASSERT_TRUE(t);
    ASSERT_EQ(t->Root().transform().childCount(), 2);
    // Moon is expected ahead of star although star was written first, so the order of children
    // does not follow the order in which the sources were made.
    engine::SceneObject& moon = t->Root().transform().GetChild(0)->gameObject();
    EXPECT_EQ(moon.GetName(), "moon");
    EXPECT_EQ(moon.GetComponent<buildtest::TestSpriteRenderer>()->sprite->content, "moon");

    auto coin = LoadNow(m, "Assets.BundleMaker.Sprites.coin.png");
    ASSERT_TRUE(coin);
    engine::SceneObject& owner = engine::SceneObject::Create("Owner");
    auto* picture = dynamic_cast<TestPicture*>(coin->Require(&owner).Get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->content, "coin");
}

TEST_F(ContentBuildTest, TemplateErrorsNameFileAndLineAndWriteNothing) {
    struct Case {
        const char* yaml;
        const char* message;
    } cases[] = {
        {"name: P\ncomponents:\n  - type: TestTableUser\n    icon: Sprites/nope\n",
         "Panel.yaml:4: unknown asset 'Sprites/nope'"},
        {"name: P\ncomponents:\n  - type: TestTableUser\n    table: Sprites/coin\n", "Panel.yaml:4: unknown asset"},
        {"name: P\ncomponents:\n  - type: NoSuchThing\n", "Panel.yaml:3: unknown component type 'NoSuchThing'"},
        {"name: P\nchildren:\n  - use: Common/Nope\n", "Panel.yaml:3: unknown template 'Common/Nope'"},
    };
    for (auto& c : cases) {
        Put(assets / "templates/View/Panel.yaml", c.yaml);
        // SetUp has already made this folder, so it must go before each build for the check that
        // nothing was written to mean anything.
        fs::remove_all(package);
        try {
            Build();
            ADD_FAILURE() << "built " << c.yaml;
        } catch (const contentbuild::ContentBuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(package));
    }
}

// Two builds of unchanged sources must agree on the number, even though the second finds the
// output and work folders of the first. Changing one digit of a table must alter it.
TEST_F(ContentBuildTest, TheBuildNumberFollowsTheContent) {
    int first = Build().buildNumber;
    EXPECT_EQ(Build().buildNumber, first);
    Put(assets / "tables/levels.csv", "1,2,4\n");
    EXPECT_NE(Build().buildNumber, first);
}

TEST_F(ContentBuildTest, ScriptsNeedTheSigningTool) {
    // The options have no signing tool yet, so the mere presence of a script makes the build
    // throw. The same sources build once the tool is set.
    Put(assets / "scripts/Hotfix/myHotfix.lua", "return {}\n");
    EXPECT_THROW(Build(), contentbuild::ContentBuildError);
    // A stand-in signing tool: keygen makes the key files, sign prefixes a fixed signature.
    Put(root / "sign.sh",
        "#!/bin/bash\nif [ \"$1\" = keygen ]; then echo key > \"$2/private.pem\"; echo PUBLIC > \"$2/public.key\";\n"
        "else { printf 'SIG'; cat \"$3\"; } > \"$4\"; fi\n");
    // A file written through an ofstream gets no execute permission, so it is added here.
    fs::permissions(root / "sign.sh", fs::perms::owner_all);
    options.signTool = root / "sign.sh";
    EXPECT_EQ(Build().scripts, 1);
    std::ifstream signedFile(package / "Lua_1/Hotfix/myHotfix.lua");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(signedFile), {}), "SIGreturn {}\n");
    // The private key stays in the work folder, while the public key goes into the package's
    // content.json. The expected text has a quote right after PUBLIC, so the line end that echo
    // writes must not be part of the value.
    EXPECT_TRUE(fs::exists(root / "work/signing/private.pem"));
    std::ifstream info(package / "content.json");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(info), {}).find("\"scriptPublicKey\": \"PUBLIC\""),
              std::string::npos);
}

TEST_F(BundleTest, TheContentBuildProgramPacksTheModelTemplateForTheGame) {
    std::string tool = std::string(PULPSTRIKE_BUILD_DIR) + "/contentbuild";
    std::string source = PULPSTRIKE_SOURCE_DIR;
    // The real art: the game's templates name its pictures and sounds.
    std::string out = Shell(tool + " --assets " + source + "/assets --out " + package.string() + " --work " +
                            (root / "work").string() + " --render-script " + source + "/tools/render-art.sh" +
                            " --sign-tool " + PULPSTRIKE_BUILD_DIR + "/sign-script");
    ASSERT_EQ(out.substr(0, 2), "0:") << out;
    AssetBundleManager& m = MakeManager();
    m.Init(nullptr);
    Frame(2);
    auto info = LoadNow(m, "Assets.BundleMaker.Prefab.View.Test.prefab");
    ASSERT_TRUE(info);
    engine::Ref<engine::SceneObject> test = info->Instantiate();
    ASSERT_TRUE(test);
    EXPECT_EQ(test->GetName(), "Test");
    EXPECT_EQ(test->transform().GetChild(0)->gameObject().GetName(), "Frame");

    fs::path bad = root / "bad";
    Put(bad / "templates/View/Bad.yaml", "name: Bad\nsize: [1, 2]\n");
    out = Shell(tool + " --assets " + bad.string() + " --out " + (root / "badout").string() + " --work " +
                (root / "badwork").string());
    EXPECT_EQ(out.substr(0, 2), "1:") << out;
    EXPECT_NE(out.find("Bad.yaml:2:"), std::string::npos) << out;
}
