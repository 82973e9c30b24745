/*
 * Checks bundles and whole-file storage end to end: bundles are packed in memory, opened, asked
 * for assets and unloaded, while files go through throw-away folders that the tests remove
 * themselves. Several bundle tests start from the same two-entry bundle, so its names and their
 * order are shared expectations. Loaded bundles, kept assets and the template lookup are reached
 * through static calls, so the counts in the unload test hold only if nothing else in the process
 * is kept at that moment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/scene/Template.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleAssets.h"
#include "engine/storage/BundleLoad.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/LocalFile.h"
#include "engine/storage/TextAsset.h"
#include "engine/storage/WholeFile.h"

using namespace engine;
using namespace engine::storage;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

fs::path TempFolder() {
    // mkdtemp writes the chosen name over the six X's and creates the folder, so the pattern has
    // to be a writable string. The caller removes the folder.
    std::string pattern = (fs::temp_directory_path() / "bundle-test-XXXXXX").string();
    return fs::path(mkdtemp(pattern.data()));
}

// The order of the Add calls matters: the first entry becomes the main asset, and AssetNames gives
// the names back in this order.
std::vector<uint8_t> TwoEntryBundle() {
    BundleWriter w;
    w.Add("View/Box", "template", Bytes("name: Box\nchildren:\n  - name: Lid\n"));
    w.Add("Tables/levels", "table", Bytes("1,2,3\n"));
    return w.ToBytes();
}

}  // namespace

TEST(Bundle, WrittenBundleOpensWithItsMainAssetFirstAndTheSameBytesEachTime) {
    std::vector<uint8_t> bytes = TwoEntryBundle();
    // Two separate builds must agree byte for byte, so nothing that changes between runs, such as
    // the time of packing, may enter the output.
    EXPECT_EQ(bytes, TwoEntryBundle());
    auto b = Bundle::Open(bytes, "box.ab");
    EXPECT_EQ(b->MainName(), "View/Box");
    EXPECT_EQ(b->AssetNames(), (std::vector<std::string>{"View/Box", "Tables/levels"}));
    auto t = std::dynamic_pointer_cast<Template>(b->LoadAsset("View/Box"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Root().transform().GetChild(0)->gameObject().GetName(), "Lid");
    EXPECT_EQ(b->LoadAsset("View/Box"), t);  // made once
    auto table = std::dynamic_pointer_cast<TextAsset>(b->LoadAsset("Tables/levels"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text(), "1,2,3\n");
    // An unknown name is an ordinary answer of null, not an error.
    EXPECT_EQ(b->LoadAsset("Nope"), nullptr);
}

TEST(Bundle, DamagedFilesAreOneLineErrorsThatNameTheBundle) {
    std::vector<uint8_t> good = TwoEntryBundle();
    BundleWriter noMain;
    // An empty file, one of another format, and a bundle cut in half, which loses its tail.
    std::vector<std::vector<uint8_t>> cases = {
        {},
        Bytes("not a zip at all"),
        std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
    };
    for (auto& bytes : cases) {
        // Only BundleError is caught, so an exception of another type leaves the loop and fails
        // the test.
        try {
            Bundle::Open(bytes, "broken.ab");
            ADD_FAILURE() << "opened a damaged bundle";
        } catch (const BundleError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("broken.ab"), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
    // With no entry there is no main asset, and packing throws instead of giving an empty bundle.
    EXPECT_THROW(noMain.ToBytes(), BundleError);
}

TEST(Bundle, UnloadKeepsTakenAssetsWhileReferencedAndFreesThemAfter) {
    auto b = Bundle::Open(TwoEntryBundle(), "box.ab");
    Ref<Object> table(b->LoadAsset("Tables/levels").get());
    // Loaded but not held by a Ref, so the unload does not keep it: the kept count below is 1, not
    // 2.
    b->LoadAsset("View/Box");
    b->Unload(false);
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_EQ(b->Find("View/Box"), nullptr);
    ASSERT_TRUE(table);  // taken before the unload: still usable
    EXPECT_EQ(Bundle::KeptAssetCount(), 1u);
    table = nullptr;
    // Dropping the last Ref does not take the asset off the kept list. This call does, and it
    // returns how many it let go.
    EXPECT_EQ(Bundle::ReleaseUnusedAssets(), 1u);
    EXPECT_EQ(Bundle::KeptAssetCount(), 0u);
}

TEST(Bundle, TemplatesFindTemplatesAndAssetsOfOpenBundles) {
    // Lets the `use:` lines below be looked up in open bundles, so it comes before the first
    // template is loaded.
    Bundle::UseForTemplates();
    BundleWriter common;
    common.Add("Common/Frame", "template", Bytes("name: Frame\n"));
    auto frame = Bundle::FromEntries("frame.ab", common.Entries());
    auto panel = Bundle::FromEntries(
        "panel.ab", {{"View/Panel", "template", Bytes("name: Panel\nchildren:\n  - use: Common/Frame\n")}});
    auto t = std::dynamic_pointer_cast<Template>(panel->LoadAsset("View/Panel"));
    ASSERT_TRUE(t);
    // The `use:` line gives no name of its own, so the child carries the name of the used
    // template's root.
    EXPECT_EQ(t->Root().transform().GetChild(0)->gameObject().GetName(), "Frame");
    frame->Unload(true);
    auto again = Bundle::FromEntries(
        "again.ab", {{"View/Again", "template", Bytes("name: Again\nchildren:\n  - use: Common/Frame\n")}});
    // The bundle itself opens without its partner. The lost Common/Frame shows up only when the
    // template is made.
    EXPECT_THROW(again->LoadAsset("View/Again"), TemplateError);
}

TEST(Bundle, LoadsOnTheStorageThreadAndIsTakenLater) {
    fs::path dir = TempFolder();
    std::vector<uint8_t> bytes = TwoEntryBundle();
    ASSERT_TRUE(WholeFile::Write(dir / "box.ab", bytes));
    auto load = BundleLoad::Start((dir / "box.ab").string(), true);
    auto missing = BundleLoad::Start((dir / "none.ab").string());
    while (!load->IsDone() || !missing->IsDone()) std::this_thread::yield();
    // Results are read after both loads report done. An empty string means success.
    EXPECT_EQ(load->Error(), "");
    EXPECT_EQ(load->Bytes(), bytes);
    auto b = load->TakeBundle();
    ASSERT_TRUE(b);
    // An opened bundle can be searched without its handle, by asset name and type together.
    EXPECT_TRUE(Bundle::FindLoaded("Tables/levels", typeid(TextAsset)));
    EXPECT_NE(missing->Error(), "");
    // A failed load reports through its error text and hands out a null bundle; it does not throw.
    EXPECT_EQ(missing->TakeBundle(), nullptr);
    fs::remove_all(dir);
}

TEST(WholeFile, ReplacesWholeOrLeavesTheOldFile) {
    fs::path dir = TempFolder();
    ASSERT_TRUE(WholeFile::Write(dir / "f", std::string_view("old")));
    ASSERT_TRUE(WholeFile::Write(dir / "f", std::string_view("new content")));
    EXPECT_EQ(*WholeFile::Read(dir / "f"), Bytes("new content"));
    std::string why;
    // Write does not create the parent folder. The reason for the refusal goes into the optional
    // string.
    EXPECT_FALSE(WholeFile::Write(dir / "missing" / "f", std::string_view("x"), &why));
    EXPECT_NE(why, "");
    // A folder in the way: the rename fails, and no part file is left behind.
    fs::create_directories(dir / "busy" / "inside");
    EXPECT_FALSE(WholeFile::Write(dir / "busy", std::string_view("x")));
    size_t files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++files;
    // The two are `f` and `busy`; the iterator does not descend, so `inside` is not counted. A
    // third entry would be a left-over part file.
    EXPECT_EQ(files, 2u);
    fs::remove_all(dir);
}

TEST(LocalFile, AddressesNameFilesAndPackageNamesStayInsideThePackage) {
    // Both package spellings drop `!` and `assets` and place the rest below the package folder.
    // `..` is judged by where the path ends: `a/../b` gives /opt/package/b, but `Android/../../x`
    // climbs one level above and is refused. A rest that is absolute, as in `assets//etc/passwd`,
    // is refused too, and so is an http address.
    struct Case {
        const char* address;
        const char* path;  // none: refused
    } cases[] = {
        {"file:///data/files/Lua_1/a.lua", "/data/files/Lua_1/a.lua"},
        {"jar:file:///opt/package!/assets/Android/AssetBundles/x.ab", "/opt/package/Android/AssetBundles/x.ab"},
        {"/opt/package!assets/Android/AssetBundles/x.ab", "/opt/package/Android/AssetBundles/x.ab"},
        {"jar:file:///opt/package!/assets/a/../b", "/opt/package/b"},
        {"jar:file:///opt/package!/assets/../../etc/passwd", nullptr},
        {"/opt/package!assets/Android/../../x", nullptr},
        {"jar:file:///opt/package!/assets//etc/passwd", nullptr},
        {"http://example.invalid/x", nullptr},
    };
    for (auto& c : cases) {
        auto p = LocalFile::ToPath(c.address);
        if (c.path) {
            ASSERT_TRUE(p) << c.address;
            EXPECT_EQ(p->string(), c.path) << c.address;
        } else {
            // The message is built only when the check fails, which is when p holds a path, so the
            // dereference is valid.
            EXPECT_FALSE(p) << c.address << " gave " << p->string();
        }
    }
}

TEST(WholeFile, ReadGivesBackWhatWasWrittenWhateverItsSizeAndNothingForAMissingFile) {
    fs::path dir = TempFolder();
    // Empty, one byte, 65,543 bytes (64 KiB and 7 more, so no round block size fits) and 3 MiB.
    for (size_t size : {size_t{0}, size_t{1}, size_t{(1 << 16) + 7}, size_t{3} << 20}) {
        std::vector<uint8_t> bytes(size);
        // The values repeat every 251 bytes, an odd period, so a block of a power-of-two size that
        // lands in the wrong place changes the content.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131 % 251);
        ASSERT_TRUE(WholeFile::Write(dir / "file", bytes));
        auto read = WholeFile::Read(dir / "file");
        // For size 0 the result is present and holds an empty vector, which differs from the none
        // of a missing file.
        ASSERT_TRUE(read) << size;
        EXPECT_TRUE(*read == bytes) << size;
    }
    // A file that tells no size until it is read (the kernel's own) still comes whole.
    auto status = WholeFile::Read("/proc/self/status");
    ASSERT_TRUE(status);
    std::string text(status->begin(), status->end());
    // rfind with position 0 tests the start of the text alone, so this asks whether it begins with
    // `Name:`.
    EXPECT_EQ(text.rfind("Name:", 0), 0u);
    EXPECT_NE(text.find("\nPid:"), std::string::npos);
    std::string error;
    EXPECT_FALSE(WholeFile::Read(dir / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    fs::remove_all(dir);
}
