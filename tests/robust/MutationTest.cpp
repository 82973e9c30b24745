// Mutated dependency files, bundles, archives, packages, signed scripts, workbooks and pictures fed
// to the real readers: each must take the input or reject it with a clear error, never crash.
// Valid seeds come from the project's own writers and from the zip, xz and openpyxl programs.
#include <lzma.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "DependencyFile.h"
#include "Drive.h"
#include "Sandbox.h"
#include "engine/graphics/PictureAssets.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Log.h"
#include "engine/script/Hotfix.h"
#include "engine/script/ScriptSignature.h"
#include "engine/storage/ArchiveError.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleError.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/LzmaAlone.h"
#include "engine/storage/ZipArchive.h"
#include "game/content/AssetBundleDataBinaryReader.h"
#include "game/content/AssetBundleDataReader.h"
#include "game/content/updater/ZipUtil.h"
#include "game/gameplay/ExcelRead.h"
#include "signing/ScriptSigning.h"

using namespace robust;
using engine::storage::ArchiveError;

namespace {

// ---- seeds ----

std::string DependencyText() {
    // Each file named as a dependency is itself an entry, as the check after Analyze demands; the
    // seed would fail it otherwise.
    contentbuild::DependencyFile dep;
    dep.Add({"View/Loading", "a1b2c3.ab", "view/loading", "h1", 1, {"d4e5f6.ab"}});
    dep.Add({"Sprites/Sprite", "d4e5f6.ab", "sprites/sprite", "h2", 2, {}});
    dep.Add({"View/PopPanel", "0a0b0c.ab", "view/poppanel", "h3", 4, {"a1b2c3.ab", "d4e5f6.ab"}});
    return dep.Text();
}

// The binary form, written field by field as its reader documents it.
Bytes DependencyBinary() {
    Bytes out = ToBytes("ABDB");
    // Four bytes, lowest first: 258 becomes 02 01 00 00. The cast to unsigned makes the shift a
    // plain move of bits for negative values too.
    auto integer = [&](int32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    // The length goes first in groups of seven bits, lowest group first, with the top bit set
    // while more follow: 200 becomes C8 01. The loop runs at least once, so an empty string still
    // writes one zero byte.
    auto text = [&](const std::string& s) {
        size_t n = s.size();
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            out.push_back(static_cast<uint8_t>(b | (n ? 0x80 : 0)));
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    };
    // File names are stored once, here; the records refer to them by their position in this table.
    const std::vector<std::string> table = {"a1b2c3.ab", "d4e5f6.ab", "0a0b0c.ab"};
    integer(static_cast<int32_t>(table.size()));
    for (const auto& s : table) text(s);
    struct Record {
        std::string debugName;
        // An index into the table, like each number in deps.
        int32_t full;
        std::string shortName, hash;
        int32_t type;
        std::vector<int32_t> deps;
    };
    // The same three entries as the text form: the {0, 1} of View/PopPanel means a1b2c3.ab and
    // d4e5f6.ab.
    for (const Record& r : {Record{"View/Loading", 0, "view/loading", "h1", 1, {1}},
                            Record{"Sprites/Sprite", 1, "sprites/sprite", "h2", 2, {}},
                            Record{"View/PopPanel", 2, "view/poppanel", "h3", 4, {0, 1}}}) {
        text(r.debugName);
        integer(r.full);
        text(r.shortName);
        text(r.hash);
        integer(r.type);
        // The count goes ahead of the indices, so a mutant can make it disagree with what follows.
        integer(static_cast<int32_t>(r.deps.size()));
        for (int32_t d : r.deps) integer(d);
    }
    return out;
}

// A small picture in which no two pixels are alike: red grows with x and green with y, so pixel
// (6, 3) is 0.5, 0.25, 0.5.
std::unique_ptr<engine::Texture> Pattern() {
    constexpr int kSide = 12;
    auto t = std::make_unique<engine::Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) t->SetPixel(x, y, {x / float(kSide), y / float(kSide), 0.5f, 1.0f});
    return t;
}

// One entry of each of four kinds, so that a mutated bundle can reach the code behind each kind.
Bytes BundleSeed(const Bytes& png) {
    engine::storage::BundleWriter w;
    w.Add("View/Box", "template", ToBytes("name: Box\nchildren:\n  - name: Lid\n  - name: Base\n"));
    w.Add("Sprites/Dot", "picture", png);
    w.Add("Tables/levels", "table", ToBytes("1,2,100,50,0,70,30,0\n2,3,90,50,1,70,30,1\n"));
    w.Add("Texts/readme", "text", ToBytes("the packed readme"));
    return w.ToBytes();
}

// A folder of a few files packed by the zip program, deflated and stored.
std::vector<Bytes> ZipSeeds(const Sandbox& box) {
    fs::path src = box / "zipsrc";
    fs::create_directories(src / "Lua_1/Hotfix");
    // The long run of one letter gives the deflating level something to shrink; the file of no
    // bytes below is the edge case.
    WriteBytes(src / "Lua_1/Hotfix/myHotfix.lua", ToBytes(std::string(200, 'x') + "return {}\n"));
    WriteBytes(src / "Config.json", ToBytes(R"({"a":1,"b":[1,2,3]})"));
    WriteBytes(src / "empty.txt", {});
    std::vector<Bytes> seeds;
    for (const char* level : {"-9", "-0"}) {
        fs::path zip = box / (std::string("seed") + level + ".zip");
        // Run from inside the folder so that entry names are relative to it, and written beside
        // the folder so that the archive does not pack itself.
        EXPECT_EQ(Shell("cd '" + src.string() + "' && zip -q -r " + level + " '" + zip.string() + "' ."), 0);
        seeds.push_back(ReadBytes(zip));
    }
    return seeds;
}

// Both calls of a test share raw.txt and its packed copy, which works because the result is read
// back before returning. The shell redirection overwrites the earlier output, where xz writing the
// file itself would refuse to.
Bytes XzLzma(const Sandbox& box, const std::string& text) {
    fs::path raw = box / "raw.txt";
    WriteBytes(raw, ToBytes(text));
    EXPECT_EQ(Shell("xz --format=lzma -c '" + raw.string() + "' > '" + raw.string() + ".lzma'"), 0);
    return ReadBytes(raw.string() + ".lzma");
}

// The stand-alone LZMA form of bytes, as xz writes it, in process: packages are made per mutant.
Bytes EncodeLzma(const Bytes& raw) {
    lzma_options_lzma options;
    // Preset 0 is the fastest, which matters as a package is encoded for every second mutant.
    lzma_lzma_preset(&options, 0);
    lzma_stream stream = LZMA_STREAM_INIT;
    // Drive calls the maker outside its try blocks, so a failure here ends the test instead of
    // passing for a rejection by the reader.
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) throw std::logic_error("no LZMA encoder");
    // Room for the whole result, because lzma_code is called just once: 100 raw bytes get 1174.
    // The fixed part covers the header and end of very short inputs.
    Bytes out(raw.size() + raw.size() / 2 + 1024);
    stream.next_in = raw.data();
    stream.avail_in = raw.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    lzma_ret ret = lzma_code(&stream, LZMA_FINISH);
    // avail_out is what was left unused, so this cuts the buffer to the bytes written.
    out.resize(out.size() - stream.avail_out);
    // Freed ahead of the check below, so that the throw does not leak the encoder.
    lzma_end(&stream);
    if (ret != LZMA_STREAM_END) throw std::logic_error("LZMA encoding failed");
    return out;
}

// A header and five rows of numbers; level 2 gives 2, 3, 100, 50, 0, 70, 30, 1. C7 puts text below
// a column of numbers, and J9 lies past the eight columns with an empty row above it, so the seed
// also holds mixed types and gaps.
const char* kWorkbookScript = R"(
import sys
from openpyxl import Workbook
wb = Workbook()
ws = wb.active
ws.append(["level", "round", "rotaryProbability", "upProbability", "roundPerBoom", "commonBoomProbability",
           "redPackageBoomProbability", "levelBoomCount"])
for level in range(1, 6):
    ws.append([level, level + 1, 100, 50, level % 2, 70, 30, level // 2])
ws["C7"] = "text"
ws["J9"] = 4
wb.save(sys.argv[1])
)";

// ---- ZIP members, for mutants of a workbook's parts ----

using Members = std::vector<std::pair<std::string, Bytes>>;

// Unpacks each entry into memory in archive order, so that a maker can change one and pack them
// again with WriteMembers. It serves bundles as well as workbooks, both being zip archives.
Members ReadMembers(const fs::path& file) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!z) throw std::logic_error("cannot open the seed workbook");
    Members members;
    for (zip_int64_t i = 0, n = zip_get_num_entries(z, 0); i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        Bytes data(st.size);
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, data.data(), data.size());
        zip_fclose(f);
        members.emplace_back(st.name, std::move(data));
    }
    // Nothing was changed, so the archive is dropped without being written.
    zip_discard(z);
    return members;
}

// Packs the members into a new archive at this path, replacing what was there. The library works
// out each checksum from the changed bytes, so a mutated member is not turned away by its
// checksum.
void WriteMembers(const fs::path& file, const Members& members) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw std::logic_error("cannot write a workbook");
    for (const auto& [name, data] : members) {
        // The archive owns a copy of each member (an empty one needs none).
        void* copy = data.empty() ? nullptr : std::malloc(data.size());
        if (copy) std::memcpy(copy, data.data(), data.size());
        // The final 1 hands the copy to the source, which releases it with free; that is why it
        // comes from malloc. If no source is made, the copy is still ours to free.
        zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
        if (!src) {
            std::free(copy);
            continue;
        }
        // On success the archive owns the source; on failure it stays with the caller, hence the
        // zip_source_free below.
        zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            continue;
        }
        // Stored without compression, which keeps packing cheap when it is done for every second
        // mutant.
        zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The file is written only here. A failed close leaves the archive open, so it has to be
    // discarded to release it.
    if (zip_close(z) != 0) zip_discard(z);
}

// ---- PNG chunk checksums, so that mutated chunk fields reach the decoder ----

uint32_t Crc32(const uint8_t* data, size_t size) {
    // Built on the first call and then kept: the remainder of each single byte value, worked
    // lowest bit first.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts as all ones and is inverted at the end, as PNG and zip both do; the text
    // 123456789 gives CBF43926.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Walks the chunks after the signature: four bytes of length, four of type, the data, then four of
// checksum. A first chunk at 8 with length 13 has its checksum taken over the 17 bytes from 12 and
// stored at 29, and the next chunk starts at 33.
void FixPngChecksums(Bytes& png) {
    constexpr size_t kSignature = 8;
    size_t at = kSignature;
    while (at + 12 <= png.size()) {
        uint32_t length = (uint32_t(png[at]) << 24) | (uint32_t(png[at + 1]) << 16) | (uint32_t(png[at + 2]) << 8) |
                          uint32_t(png[at + 3]);
        // A mutated length may run past the end, and the walk stops there. The loop condition
        // keeps the subtraction from wrapping, and adding the length to a position is avoided
        // until it is known to fit.
        if (length > png.size() - at - 12) return;
        uint32_t crc = Crc32(&png[at + 4], length + 4);
        size_t c = at + 8 + length;
        // PNG stores the checksum highest byte first.
        for (int i = 0; i < 4; ++i) png[c + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at = c + 4;
    }
}

// Files under root other than the one folder the reader was told to write into.
bool OnlyInside(const fs::path& root, const std::string& target) {
    // An empty folder passes as well, since an input may be turned away before the target folder
    // is made.
    return Listing(root) == std::vector<std::string>{target} || Listing(root).empty();
}

}  // namespace

TEST(Mutation, DependencyFilesInTextAndBinaryForm) {
    // Serves both forms, as the binary reader passes as an AssetBundleDataReader. A dependency
    // without an entry returns an empty reason, which Drive counts as a fault and not as a
    // rejection; the other tests here use an empty string in the same way.
    auto read = [](game::bundlekit::AssetBundleDataReader& reader, const Bytes& in) -> std::optional<std::string> {
        if (!reader.Read(in)) return reader.Problem();
        try {
            reader.Analyze();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        // Every dependency that was analysed is an entry of the file.
        for (const auto& [name, entry] : reader.infoMap)
            for (const auto* d : entry->dependList)
                if (!reader.GetAssetBundleInfo(d->fullName)) return std::string();
        return std::nullopt;
    };
    // With a single seed, the default maker gives the mutator that seed as its own donor.
    Drive<std::runtime_error>("dep.all text", {ToBytes(DependencyText())}, [&](const Bytes& in) {
        // A new reader for each input, so that entries of one mutant cannot hide what the next one
        // lacks.
        game::bundlekit::AssetBundleDataReader reader;
        return read(reader, in);
    });
    Drive<std::runtime_error>(
        "dep.all binary", {DependencyBinary()},
        [&](const Bytes& in) {
            game::bundlekit::AssetBundleDataBinaryReader reader;
            return read(reader, in);
        },
        2);
}

TEST(Mutation, BundlesAndTheAssetsTheirEntriesMake) {
    // Done before the first LoadAsset, so that the picture entry has its maker.
    engine::PictureAssets::RegisterMakers();
    Sandbox box;
    const Bytes seed = BundleSeed(Pattern()->EncodePng());
    fs::path file = box / "in.ab";
    WriteBytes(file, seed);
    const Members members = ReadMembers(file);
    // Even mutants change the bytes of the file; odd ones change the manifest or one entry and
    // pack the bundle again, so that the change passes the archive's checksums.
    Maker make = [&](const Mutator& m, const std::vector<Bytes>& seeds, uint64_t i) {
        if (i % 2 == 0) return m.Mutate(seeds[0], i);
        // A copy each time, so that each mutant differs from the seed in one member and changes do
        // not pile up.
        Members changed = members;
        // Only odd numbers get here, so i is halved to reach every member: with four members, 1,
        // 3, 5 and 7 pick 0, 1, 2 and 3, where i itself would pick only 1 and 3.
        auto& part = changed[(i / 2) % changed.size()].second;
        part = m.Mutate(part, i);
        WriteMembers(file, changed);
        return ReadBytes(file);
    };
    Drive<std::runtime_error>(
        "bundle", {seed},
        [](const Bytes& in) -> std::optional<std::string> {
            std::unique_ptr<engine::storage::Bundle> bundle;
            try {
                bundle = engine::storage::Bundle::Open(in, "fuzz.ab");
            } catch (const engine::storage::BundleError& e) {
                return std::string(e.what());
            }
            std::optional<std::string> why;
            for (const std::string& name : bundle->AssetNames()) {
                // Caught for each entry, so that one bad entry does not keep the later ones from
                // being loaded. The last message is the reason returned.
                try {
                    bundle->LoadAsset(name);
                } catch (const std::runtime_error& e) {
                    why = e.what();
                }
            }
            return why;
        },
        7, make);
}

TEST(Mutation, ZipArchivesReadEntryByEntryAndUnpackedWhole) {
    Sandbox box;
    std::vector<Bytes> seeds = ZipSeeds(box);
    // The output folder lies one level down in the jail, so an entry named ../x would land where
    // OnlyInside sees it.
    fs::path jail = box / "jail";
    fs::path file = box / "in.zip";
    Drive<ArchiveError>("zip", seeds, [&](const Bytes& in) -> std::optional<std::string> {
        fs::remove_all(jail);
        fs::create_directories(jail / "out");
        WriteBytes(file, in);
        std::optional<std::string> why;
        {
            engine::storage::ZipArchive zip(file);
            for (int64_t i = 0; i < zip.EntryCount(); ++i) {
                auto entry = zip.EntryAt(i);
                if (entry.isFolder) continue;
                try {
                    // The output name comes from the index, so this pass tries the contents alone;
                    // the names stored in the archive are put to use by UnpackAll.
                    zip.ExtractTo(i, jail / "out" / ("entry" + std::to_string(i)));
                } catch (const ArchiveError& e) {
                    why = e.what();
                }
            }
        }
        // Removed so that the listing below shows only what UnpackAll made.
        fs::remove_all(jail / "out");
        try {
            engine::storage::ZipArchive::UnpackAll(file, jail / "out");
        } catch (const ArchiveError& e) {
            why = e.what();
        }
        if (!OnlyInside(jail, "out")) return std::string();  // a file landed outside the folder
        return why;
    });
}

TEST(Mutation, LzmaStreamsFromTheXzProgram) {
    Sandbox box;
    std::string text;
    // Lines alike but for a number that jumps about (0, 919, 838), so the stream holds both long
    // repeats and fresh bytes.
    for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i * 7919 % 1000) + " of the packed text\n";
    Drive<ArchiveError>("lzma", {XzLzma(box, text), XzLzma(box, "x")}, [](const Bytes& in) {
        // Coming back at all means the input was taken; an ArchiveError goes straight to Drive,
        // which counts the rejection.
        engine::storage::LzmaAlone::Decode(in);
        return std::optional<std::string>();
    });
}

TEST(Mutation, UpdaterPackagesMutatedBeforeAndAfterCompression) {
    Sandbox box;
    // Each record is a name, a comma, a size, a line break and then that many bytes. The 12 bytes
    // of the first are followed by a line break, while the 7 of the second run straight into the
    // next name, and one record has size 0.
    const std::string records = "Lua_1/a.lua,12\nreturn 1 + 2\nConfig/b.json,7\n{\"a\":1}empty.txt,0\nlast.bin,4\nwxyz";
    const Bytes raw = ToBytes(records);
    fs::path jail = box / "jail";
    // The unpacker reports a bad record through the log, so messages of Warning and above are
    // counted to tell a rejection from a clean read.
    int logged = 0;
    int sink = engine::Log::AddSink(
        [&](engine::LogLevel level, std::string_view) { logged += level >= engine::LogLevel::Warning; });
    // Even mutants change the records and are compressed afterwards; odd ones change the stream.
    Maker make = [&](const Mutator& m, const std::vector<Bytes>& seeds, uint64_t i) {
        if (i % 2 == 0) return EncodeLzma(m.Mutate(raw, i));
        // Only the first seed is mutated. The one packed by the xz program is used in the check at
        // the start of Drive that the seeds are taken.
        return m.Mutate(seeds[0], i);
    };
    Drive<ArchiveError>(
        "package", {EncodeLzma(raw), XzLzma(box, records)},
        [&](const Bytes& in) -> std::optional<std::string> {
            fs::remove_all(jail);
            fs::create_directories(jail / "out");
            WriteBytes(box / "pack.lzma", in);
            // The count runs on over all inputs, so only its growth during this call tells about
            // this one.
            int before = logged;
            game::bundlekit::ZipUtil::DecompressLzma(box.Root().string(), (jail / "out").string(), "pack.lzma");
            if (!OnlyInside(jail, "out")) return std::string();
            if (logged > before) return std::string("a record was logged as bad");
            return std::nullopt;
        },
        3, make);
    // The sink writes to a local variable, so it has to go before the test returns.
    engine::Log::RemoveSink(sink);
}

TEST(Mutation, SignedScriptsAndThePublicKeyText) {
    Sandbox box;
    signing::KeyFiles keys = signing::MakeKeyPair(box.Root());
    std::string key = signing::ReadPublicKeyText(keys);
    engine::script::ScriptSignature check(key);
    auto sign = [&](const std::string& code) { return signing::Sign(keys.privateKey, ToBytes(code)); };
    // The second seed is a signed script of no length, the shortest valid input.
    std::vector<Bytes> seeds = {sign("local M = {}\nfunction M.Start() return 1 end\nreturn M\n"), sign("")};
    Drive<engine::script::ScriptError>("signed script", seeds, [&](const Bytes& in) {
        check.Check(in, "Lua_1/panel.lua");
        return std::optional<std::string>();
    });
    // A bad key text has an error type of its own, std::invalid_argument, so another exception
    // from the constructor is a fault.
    Drive<std::invalid_argument>(
        "script public key", {ToBytes(key)},
        [](const Bytes& in) {
            // Building the object is the whole test. The view carries its length, so zero bytes in
            // a mutant do not cut the text short.
            engine::script::ScriptSignature other(
                std::string_view(reinterpret_cast<const char*>(in.data()), in.size()));
            return std::optional<std::string>();
        },
        4);
}

TEST(Mutation, WorkbooksWholeAndPartByPart) {
    Sandbox box;
    fs::path seedFile = box / "seed.xlsx";
    fs::path script = box / "make.py";
    WriteBytes(script, ToBytes(kWorkbookScript));
    // The system's Python comes first because a distribution package such as python3-openpyxl
    // installs for that one, and another python3 earlier on the path may not see it.
    std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    ASSERT_EQ(Shell(python + " '" + script.string() + "' '" + seedFile.string() + "'"), 0)
        << "python3-openpyxl is needed";
    const Bytes seed = ReadBytes(seedFile);
    const Members members = ReadMembers(seedFile);
    // The maker and the reader share this path; the maker has read its result back before the
    // reader writes the input there.
    fs::path file = box / "in.xlsx";
    // Even mutants change the bytes of the file; odd ones change one part and pack it again.
    Maker make = [&](const Mutator& m, const std::vector<Bytes>& seeds, uint64_t i) {
        if (i % 2 == 0) return m.Mutate(seeds[0], i);
        Members changed = members;
        auto& part = changed[(i / 2) % changed.size()].second;
        part = m.Mutate(part, i);
        WriteMembers(file, changed);
        return ReadBytes(file);
    };
    Drive<std::runtime_error>(
        "workbook", {seed},
        [&](const Bytes& in) -> std::optional<std::string> {
            WriteBytes(file, in);
            int columns = 0, rows = 0;
            // The three readers take the same file in turn, and the first to throw ends the round
            // as a rejection, so the later ones see only files the earlier ones took.
            ExcelRead::ReadExcel(file.string(), columns, rows);
            ExcelRead::ReadFruitDataExcel(file.string());
            ExcelRead::ReadWaponDatasExcel(file.string());
            return std::nullopt;
        },
        5, make);
}

TEST(Mutation, PngAndJpegPictures) {
    auto pattern = Pattern();
    std::vector<Bytes> seeds = {pattern->EncodePng(), pattern->EncodeJpeg()};
    // An encoder that gave nothing would leave an empty seed, so the test stops here.
    ASSERT_FALSE(seeds[0].empty());
    ASSERT_FALSE(seeds[1].empty());
    // Every other PNG mutant has its chunk checksums made good again, so that changed fields
    // (sizes, depths, lengths) reach the decoder rather than its checksum test.
    Maker make = [](const Mutator& m, const std::vector<Bytes>& s, uint64_t i) {
        // The donor is the picture of the other format, so that PNG bytes can find their way into
        // a JPEG and the reverse.
        Bytes out = m.Mutate(s[i % 2], i, s[(i + 1) % 2]);
        // Even numbers are the PNG mutants: 0, 4 and 8 are mended, 2 and 6 keep their broken
        // checksums.
        if (i % 4 == 0) FixPngChecksums(out);
        return out;
    };
    Drive<std::runtime_error>(
        "picture", seeds,
        [](const Bytes& in) -> std::optional<std::string> {
            auto t = engine::Texture::Decode(in.data(), in.size());
            if (!t) return std::string("not a PNG or JPEG");
            // A picture without width or height should have been refused by the decoder, so the
            // empty reason makes it a fault.
            if (t->width() < 1 || t->height() < 1) return std::string();
            return std::nullopt;
        },
        6, make);
}
