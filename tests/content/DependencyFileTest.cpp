/*
 * Checks how the two forms of the dependency list, text and binary, are read into records, and how
 * the manager picks a reader for them. Text samples are written out as strings, while binary ones
 * are assembled by a small builder that writes the same encoding the reader expects. The tests
 * cover lookups by full and short name, the linking of dependencies, the refusal of malformed
 * input with a stated problem, and what the manager keeps when new data is bad.
 */
#include <gtest/gtest.h>

#include "BundleFixture.h"
#include "game/content/AssetBundleDataBinaryReader.h"

using namespace game::bundlekit;
using fixture::Bytes;

namespace {

// The binary form: little-endian integers and length-prefixed strings.
struct Binary {
    std::vector<uint8_t> bytes = Bytes("ABDB");
    Binary& Int(int32_t v) {
        // The value is made unsigned before the shift, so a negative one is written as its two's
        // complement bytes: -1 becomes four bytes of 0xFF.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Binary& Str(std::string_view s) {
        size_t n = s.size();
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow. A length of 203 gives 0xCB, 0x01. The loop runs at least once, so an empty
        // string still writes its single zero byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            bytes.push_back(n ? (b | 0x80) : b);
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
};

// A record is the debug name, full name, short name, hash, type, number of dependencies, the
// dependencies themselves and a "-" line. Four records precede the empty line, but two share a.ab,
// which leaves three.
const char* kText =
    "ABDT\r\n"
    "Panel\r\nb.ab\r\nshared\r\nh1\r\n1\r\n1\r\na.ab\r\n-\r\n"
    "Frame\r\na.ab\r\nframe\r\nh2\r\n2\r\n0\r\n-\r\n"
    "Other\r\nc.ab\r\nshared\r\nh3\r\n4\r\n0\r\n-\r\n"
    "Replaced\r\na.ab\r\nframe2\r\nh4\r\n1\r\n0\r\n-\r\n"
    "\r\n"
    "Ignored\r\nd.ab\r\nd\r\nh\r\n1\r\n0\r\n-\r\n";

}  // namespace

TEST(DependencyFile, TextFormListsBundlesByFullAndShortName) {
    AssetBundleDataReader r;
    ASSERT_TRUE(r.Read(Bytes(kText))) << r.Problem();
    EXPECT_EQ(r.infoMap.size(), 3u);  // the empty line ends the list
    auto panel = r.GetAssetBundleInfo("b.ab");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->debugName, "Panel");
    EXPECT_EQ(panel->dependencies, (std::vector<std::string>{"a.ab"}));
    EXPECT_EQ(r.GetAssetBundleInfo("a.ab")->debugName, "Replaced");  // the later full name wins
    EXPECT_EQ(*r.GetFullName("shared"), "b.ab");                     // the first short name wins
    EXPECT_EQ(r.GetAssetBundleInfoByShortName("shared")->fullName, "b.ab");
    EXPECT_EQ(r.GetAssetBundleInfo("d.ab"), nullptr);
    EXPECT_EQ(r.GetFullName("nope"), nullptr);
    // Links the dependency names to records after reading. The record fetched earlier is the one
    // that gets filled, and a.ab leads to Replaced, which took Frame's place.
    r.Analyze();
    ASSERT_EQ(panel->dependList.size(), 1u);
    EXPECT_EQ(panel->dependList[0]->debugName, "Replaced");
}

TEST(DependencyFile, TextHeaderAlwaysTakesSixCharactersAndLineEndsVary) {
    AssetBundleDataReader lf;
    ASSERT_TRUE(lf.Read(Bytes("ABDT\nPanel\nb.ab\nb\nh\n1\n0\n-\n")));
    // "ABDT\n" has five characters, so the sixth one skipped is the P of Panel.
    EXPECT_EQ(lf.GetAssetBundleInfo("b.ab")->debugName, "anel");
    AssetBundleDataReader cr;
    ASSERT_TRUE(cr.Read(Bytes("ABDT\r\n名前\rb.ab\rb\rh\r1\r0")));  // no separator at the very end
    EXPECT_EQ(cr.GetAssetBundleInfo("b.ab")->debugName, "名前");
}

TEST(DependencyFile, BinaryFormReadsItsStringTable) {
    Binary empty;
    empty.Int(0);
    AssetBundleDataBinaryReader r0;
    // Four bytes of magic and four for the table size.
    EXPECT_EQ(empty.bytes.size(), 8u);
    EXPECT_TRUE(r0.Read(empty.bytes));
    EXPECT_TRUE(r0.infoMap.empty());

    std::string longName(200, 'x');  // a length of two bytes
    Binary b;
    // Names go in a table first, and records refer to them by position from 0. Panel has full name
    // 1, type 2 and one dependency, index 0, which is a.ab.
    b.Int(2).Str("a.ab").Str(longName + ".ab");
    b.Str("Frame").Int(0).Str("frame").Str("h1").Int(1).Int(0);
    b.Str("Panel").Int(1).Str("panel").Str("h2").Int(2).Int(1).Int(0);
    AssetBundleDataBinaryReader r;
    ASSERT_TRUE(r.Read(b.bytes)) << r.Problem();
    auto panel = r.GetAssetBundleInfo(longName + ".ab");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->compositeType, AssetBundleExportType::Root);
    EXPECT_EQ(panel->dependencies, (std::vector<std::string>{"a.ab"}));
    EXPECT_EQ(r.GetAssetBundleInfoByShortName("frame")->debugName, "Frame");
}

TEST(DependencyFile, MalformedFilesAreRefusedWithTheirProblem) {
    auto text = [](std::string body) { return Bytes("ABDT\r\n" + body); };
    // Each binary sample breaks one thing: outside uses index 3 in a table of one name, cut stops
    // after the short name, negative claims a table of -1 names, and climbing holds a name that
    // leads out of the folder.
    Binary outside, cut, negative, climbing;
    outside.Int(1).Str("a.ab").Str("A").Int(3).Str("a").Str("h").Int(1).Int(0);
    cut.Int(1).Str("a.ab").Str("A").Int(0).Str("a");
    negative.Int(-1);
    climbing.Int(1).Str("../../x").Str("A").Int(0).Str("a").Str("h").Int(1).Int(0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool binary;
    } cases[] = {
        {"record ends early", text("A\r\na.ab\r\na\r\n"), false},
        {"type not a number", text("A\r\na.ab\r\na\r\nh\r\none\r\n0\r\n-\r\n"), false},
        {"count not a count", text("A\r\na.ab\r\na\r\nh\r\n1\r\n-2\r\n-\r\n"), false},
        {"dependencies cut short", text("A\r\na.ab\r\na\r\nh\r\n1\r\n2\r\nb.ab\r\n"), false},
        {"name climbs out", text("A\r\n../../files/x.ab\r\na\r\nh\r\n1\r\n0\r\n-\r\n"), false},
        {"dependency is a path", text("A\r\na.ab\r\na\r\nh\r\n1\r\n1\r\nsub/b.ab\r\n-\r\n"), false},
        {"not this form", Bytes("ABDX\r\n"), false},
        {"index outside the table", outside.bytes, true},
        {"record cut short", cut.bytes, true},
        {"negative table size", negative.bytes, true},
        {"binary name climbs out", climbing.bytes, true},
    };
    for (auto& c : cases) {
        std::unique_ptr<AssetBundleDataReader> r;
        if (c.binary)
            r = std::make_unique<AssetBundleDataBinaryReader>();
        else
            r = std::make_unique<AssetBundleDataReader>();
        EXPECT_FALSE(r->Read(c.bytes)) << c.what;
        EXPECT_NE(r->Problem(), "") << c.what;
    }
}

TEST(DependencyFile, ManagerChoosesTheReaderByTheMagicAndKeepsGoodDataOverABadFile) {
    engine::SceneObject& boot = engine::SceneObject::Create("Boot");
    auto& m = boot.AddComponent<AssetBundleManager>();
    int calls = 0;
    EXPECT_TRUE(m.Init(Bytes("ABDT\r\nA\r\na.ab\r\na\r\nh\r\n1\r\n0\r\n-\r\n"), [&] { ++calls; }));
    EXPECT_NE(m.depInfoReader()->GetAssetBundleInfo("a.ab"), nullptr);
    Binary b;
    b.Int(1).Str("b.ab").Str("B").Int(0).Str("b").Str("h").Int(1).Int(0);
    EXPECT_TRUE(m.Init(b.bytes, [&] { ++calls; }));
    EXPECT_NE(dynamic_cast<AssetBundleDataBinaryReader*>(m.depInfoReader()), nullptr);
    EXPECT_NE(m.depInfoReader()->GetAssetBundleInfo("b.ab"), nullptr);
    // The samples fail at different points: too short for a magic, an unknown magic, and a known
    // magic with a bad name. The handler runs for failures as well, so two good and three bad
    // calls make five, and the b.ab data stays in use.
    for (auto bad : {Bytes("ABD"), Bytes("XYZW\r\n"), Bytes("ABDT\r\nA\r\n../a\r\na\r\nh\r\n1\r\n0\r\n-\r\n")})
        EXPECT_FALSE(m.Init(bad, [&] { ++calls; }));
    EXPECT_EQ(calls, 5);
    EXPECT_NE(m.depInfoReader()->GetAssetBundleInfo("b.ab"), nullptr);
    Binary more;
    more.Int(1).Str("c.ab").Str("C").Int(0).Str("c").Str("h").Int(1).Int(0);
    m.InitOffline(more.bytes, nullptr);  // adds to the reader in use
    EXPECT_NE(m.depInfoReader()->GetAssetBundleInfo("b.ab"), nullptr);
    EXPECT_NE(m.depInfoReader()->GetAssetBundleInfo("c.ab"), nullptr);
    // This test has no fixture to clear the scene for it.
    engine::Scene::Current().Clear();
}
