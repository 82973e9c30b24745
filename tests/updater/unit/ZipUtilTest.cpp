/*
 * Runs the unpacking functions on real archives written to disk: LZMA record streams packed by the
 * xz program, and zip files made by the zip program or by libzip. A test works in its own
 * temporary folders, unpacks there and then compares the files on disk, the callback arguments,
 * the log lines or the error thrown. The routine variants are started on a host object and driven
 * frame by frame through SceneRunner. UnZip and UnpackAll are both tested with climbing names and
 * existing files, because they differ in when names are checked and what is overwritten.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "SceneRunner.h"
#include "TestFiles.h"
#include "engine/scene/Log.h"
#include "engine/storage/ArchiveError.h"
#include "engine/storage/ZipArchive.h"
#include "game/content/updater/ZipUtil.h"

using engine::storage::ArchiveError;
using game::bundlekit::ZipUtil;
using namespace testing_support;

namespace {

// Records the log lines of one test.
class LogLines {
public:
    LogLines() {
        // The sink captures this, so the object must stay at its address until the destructor
        // removes the sink.
        handle_ = engine::Log::AddSink(
            [this](engine::LogLevel level, std::string_view text) { lines.emplace_back(level, std::string(text)); });
    }
    ~LogLines() { engine::Log::RemoveSink(handle_); }
    // The level must match exactly, while the text only has to contain the part.
    bool Has(engine::LogLevel level, const std::string& part) const {
        for (const auto& [l, t] : lines)
            if (l == level && t.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int handle_;
};

// A package: the records' bytes compressed by the xz program in the stand-alone LZMA format.
void MakePackage(const fs::path& file, const std::string& records) {
    WriteFile(file.string() + ".raw", records);
    // The path stands in single quotes for the shell, so it must not contain one itself. A failed
    // ASSERT in a helper returns from the helper alone, and the calling test goes on.
    ASSERT_EQ(RunCommand("xz --format=lzma -c '" + file.string() + ".raw' > '" + file.string() + "'"), 0);
    fs::remove(file.string() + ".raw");
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // The iterator throws if the folder does not exist, so calling this also demands that the
    // folder was created.
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) names.push_back(fs::relative(e.path(), folder).string());
    // Directory order is unspecified, and sorting makes the list comparable with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
}

// An archive made with libzip, for names that the zip program would not store.
void MakeZipWithNames(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    // With ZIP_TRUNCATE an archive already at this path is started afresh instead of being added
    // to.
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        // libzip reads the data only when the archive is closed, so each entry needs a copy that
        // lives until then. The extra byte keeps the size above zero for empty data, where malloc
        // may return null.
        void* copy = malloc(data.size() + 1);
        memcpy(copy, data.data(), data.size());
        // The last argument hands the copy to libzip, which releases it with free. That is why it
        // comes from malloc and not from new.
        zip_source_t* src = zip_source_buffer(z, copy, data.size(), 1);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << zip_strerror(z);
    }
    // The archive is written to disk here, and the entries' data is read at this point.
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(DecompressLzma, WritesEachRecordDirectlyIntoTheTargetFolder) {
    TempFolder dir;
    // A record is a header line of name and size, then that many bytes, with the next header right
    // behind them. Here "abc" fills the 3 bytes of notes.txt, so the following "d.bin,0" is
    // already the next header, and its size of 0 gives an empty file. A third field in the header
    // is ignored.
    MakePackage(dir / "pack.lzma", "a/b/notes.txt,3\nabcd.bin,0\nlast.txt,4,ignored field\nwxyz");
    ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "pack.lzma");
    // The folders a/b of the first name are dropped, and only the last part of the name is used.
    EXPECT_EQ(FilesIn(dir / "out"), (std::vector<std::string>{"d.bin", "last.txt", "notes.txt"}));
    EXPECT_EQ(ReadFile(dir / "out/notes.txt"), "abc");
    EXPECT_EQ(ReadFile(dir / "out/d.bin"), "");
    EXPECT_EQ(ReadFile(dir / "out/last.txt"), "wxyz");
}

TEST(DecompressLzma, BadRecordsEndTheUnpackingAsLogged) {
    // One package and how its unpacking ends: the files already written stay, and one line with
    // this level and text is logged.
    struct Case {
        const char* records;
        std::vector<std::string> files;  // written before the end
        engine::LogLevel level;
        const char* logged;
    };
    // With 1100 characters the name alone is over the 1024 that the log message gives as the limit
    // for a header line.
    const std::string longLine(1100, 'n');
    // In the first four cases one.txt is a good record with the body "1", so the bad header starts
    // directly after that digit. In the first case three.txt is well formed but comes after the
    // bad size, and it must not be written.
    const std::vector<Case> cases = {
        {"one.txt,1\n1two.txt,abc\nxyz\nthree.txt,1\n3",
         {"one.txt"},
         engine::LogLevel::Error,
         "File size exception!!! -->> abc"},
        {"one.txt,1\n1..,2\nzz", {"one.txt"}, engine::LogLevel::Info, "does not name a file"},
        {"one.txt,1\n1dir/,2\nzz", {"one.txt"}, engine::LogLevel::Info, "does not name a file"},
        {"one.txt,1\n1nocomma\nzz", {"one.txt"}, engine::LogLevel::Info, "without size"},
        {"neg.txt,-5\nzz", {}, engine::LogLevel::Info, "negative file size"},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        LogLines log;
        MakePackage(dir / "p.lzma", c.records);
        ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "p.lzma");
        // For the negative size the expected list is empty, yet FilesIn needs the folder, so the
        // target has to be created even when no record is unpacked.
        EXPECT_EQ(FilesIn(dir / "out"), c.files) << c.records;
        EXPECT_TRUE(log.Has(c.level, c.logged)) << c.records;
        EXPECT_FALSE(fs::exists(dir.path() / "zz"));
    }
    TempFolder dir;
    LogLines log;
    // The good record ok.txt has the body "k", and the overlong header begins right after it.
    MakePackage(dir / "p.lzma", "ok.txt,1\nk" + longLine + ",1\nx");
    ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "p.lzma");
    EXPECT_EQ(FilesIn(dir / "out"), std::vector<std::string>{"ok.txt"});
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "longer than 1024"));
}

TEST(DecompressLzma, ShortDataAndAnUnfinishedHeaderLine) {
    TempFolder dir;
    // The header promises 100 bytes but only 10 follow. What there is gets written, without an
    // error.
    MakePackage(dir / "p.lzma", "big.bin,100\nonly ten b");
    ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "p.lzma");
    EXPECT_EQ(ReadFile(dir / "out/big.bin"), "only ten b");

    TempFolder dir2;
    // The stream ends inside the second header, before its line break, so half.txt must not
    // appear, not even as an empty file.
    MakePackage(dir2 / "p.lzma", "a.txt,1\nAhalf.txt,");
    ZipUtil::DecompressLzma(dir2.path().string(), (dir2 / "out").string(), "p.lzma");
    EXPECT_EQ(FilesIn(dir2 / "out"), std::vector<std::string>{"a.txt"});
}

TEST(DecompressLzma, ACutOrDamagedPackageReachesTheCallerAndWritesNothing) {
    TempFolder dir;
    std::string records;
    // Fifty records of 2000 bytes make about 100 kB, enough for a cut in the middle to fall inside
    // the packed data.
    for (int i = 0; i < 50; ++i) records += "f" + std::to_string(i) + ".bin,2000\n" + RandomBytes(2000, i);
    MakePackage(dir / "p.lzma", records);
    std::string packed = ReadFile(dir / "p.lzma");
    WriteFile(dir / "cut.lzma", packed.substr(0, packed.size() / 2));
    EXPECT_THROW(ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "cut.lzma"), ArchiveError);
    // Records lying wholly in the kept half must not be written either, so the stream has to be
    // decompressed to its end before the first file is created.
    EXPECT_TRUE(FilesIn(dir / "out").empty());
    std::string damaged = packed;
    // The stand-alone LZMA header takes 13 bytes, so bytes 40 to 79 belong to the compressed data.
    // An XOR with a non-zero value changes every one of them.
    for (size_t i = 40; i < 80; ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    WriteFile(dir / "bad.lzma", damaged);
    EXPECT_THROW(ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "bad.lzma"), ArchiveError);
    EXPECT_THROW(ZipUtil::DecompressLzma(dir.path().string(), (dir / "out").string(), "missing.lzma"), ArchiveError);
}

TEST(AsyncDecompressLzma, OneFilePerFrameWithPositions) {
    TempFolder dir;
    // The first record takes 8 header bytes and 3 of data, the second 8 and 2. The positions
    // reported are therefore 11 and 21, out of a total of 21.
    std::string records = "a.txt,3\nAAAb.txt,2\nBB";
    MakePackage(dir / "p.lzma", records);
    // Declared before the scene so that it outlives it, since the callback holds a reference to
    // this list.
    std::vector<std::pair<int64_t, int64_t>> calls;
    SceneRunner scene;
    auto& host = SceneRunner::Add<RoutineHost>("Unpacker");
    auto id = engine::StartRoutine(
        &host, ZipUtil::Async_DecompressLzma(dir.path().string(), (dir / "out").string(), "p.lzma",
                                             [&](int64_t pos, int64_t len) { calls.emplace_back(pos, len); }));
    // No frame has passed yet: starting the routine already runs it up to its first pause, after
    // the first file.
    EXPECT_EQ(FilesIn(dir / "out"), std::vector<std::string>{"a.txt"});
    SceneRunner::Frame();
    EXPECT_EQ(FilesIn(dir / "out"), (std::vector<std::string>{"a.txt", "b.txt"}));
    // The second file came with the frame before, and one more lets the routine run to its end.
    SceneRunner::Frame();
    EXPECT_FALSE(engine::IsRoutineRunning(id));
    int64_t total = static_cast<int64_t>(records.size());
    EXPECT_EQ(calls, (std::vector<std::pair<int64_t, int64_t>>{{11, total}, {total, total}}));
}

TEST(UnZip, UnpacksArchivesOfTheZipProgramBesideThemselves) {
    TempFolder dir;
    WriteFile(dir / "src/img/a.png", RandomBytes(20000, 1));
    WriteFile(dir / "src/img/deep/b.txt", "bee");
    WriteFile(dir / "src/top.txt", "top");
    // Changing into src first makes the stored names relative to it. The -r option also stores an
    // entry for each folder.
    ASSERT_EQ(RunCommand("cd '" + (dir / "src").string() + "' && zip -qr ../pack.zip img top.txt"), 0);
    fs::create_directories(dir / "target");
    // UnZip is given no target: it unpacks into the folder that holds the archive, so the archive
    // is moved to where the files should land.
    fs::rename(dir / "pack.zip", dir / "target/pack.zip");
    std::vector<std::string> names;
    std::vector<int> indexes;
    int total = -1;
    bool finished = false;
    ZipUtil::UnZip((dir / "target/pack.zip").string(),
                   [&](const std::string& name, int index, int count) {
                       names.push_back(name);
                       indexes.push_back(index);
                       total = count;
                   },
                   [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(ReadFile(dir / "target/img/a.png"), ReadFile(dir / "src/img/a.png"));
    EXPECT_EQ(ReadFile(dir / "target/img/deep/b.txt"), "bee");
    EXPECT_EQ(ReadFile(dir / "target/top.txt"), "top");
    EXPECT_EQ(names.size(), 3u);
    // The index counts files only, whereas the total counts all entries: img, img/deep and the
    // three files make 5. The last index plus one therefore does not reach the total.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(total, 5);  // the two folders are entries too
    // This counter belongs to the class and can still be read after the call, here with the number
    // of files unpacked.
    EXPECT_EQ(ZipUtil::m_NowCount, 3);
}

TEST(UnZip, LeavesExistingFilesWhileTheRoutineOverwritesThem) {
    TempFolder dir;
    WriteFile(dir / "src/img/a.png", "new picture");
    ASSERT_EQ(RunCommand("cd '" + (dir / "src").string() + "' && zip -qr ../p.zip img"), 0);
    WriteFile(dir / "img/a.png", "old");
    int fileCalls = 0;
    bool finished = false;
    ZipUtil::UnZip((dir / "p.zip").string(), [&](const std::string&, int, int) { ++fileCalls; },
                   [&] { finished = true; });
    EXPECT_EQ(ReadFile(dir / "img/a.png"), "old");
    // A skipped file is not reported, but the finish callback still comes.
    EXPECT_EQ(fileCalls, 0);
    EXPECT_TRUE(finished);

    std::vector<std::pair<int, int>> calls;
    SceneRunner scene;
    auto& host = SceneRunner::Add<RoutineHost>("Unpacker");
    engine::StartRoutine(
        &host, ZipUtil::Async_UnZip((dir / "p.zip").string(), [&](int i, int n) { calls.emplace_back(i, n); }));
    ASSERT_TRUE(SceneRunner::FramesUntil([] { return engine::RunningRoutineCount() == 0; }));
    EXPECT_EQ(ReadFile(dir / "img/a.png"), "new picture");
    // One file with index 0 is reported out of two entries, the folder img being the other.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 2}}));
}

// Unlike a missing LZMA package, which throws, a missing zip archive only logs an error, and
// neither callback is called.
TEST(UnZip, AMissingArchiveIsLogged) {
    TempFolder dir;
    LogLines log;
    bool called = false;
    ZipUtil::UnZip((dir / "none.zip").string(), [&](const std::string&, int, int) { called = true; },
                   [&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Path No Find :" + (dir / "none.zip").string()));
}

TEST(UnZip, ClimbingNamesAreRejectedAndNothingLandsOutside) {
    // Three ways out of the target: climbing at once, climbing after entering a folder, and an
    // absolute path.
    for (const std::string& bad :
         std::vector<std::string>{"../evil.txt", "a/../../evil.txt", "/tmp/pulpstrike-evil.txt"}) {
        TempFolder dir;
        // The archive lies one level down, so that a name climbing out by one level would land in
        // dir, where the test can look for it.
        fs::create_directories(dir / "inner");
        MakeZipWithNames(dir / "inner/p.zip", {{"first.txt", "1"}, {bad, "evil"}, {"after.txt", "2"}});
        bool finished = false;
        EXPECT_THROW(ZipUtil::UnZip((dir / "inner/p.zip").string(), nullptr, [&] { finished = true; }), ArchiveError)
            << bad;
        EXPECT_FALSE(finished);
        EXPECT_EQ(ReadFile(dir / "inner/first.txt"), "1");  // what came before stays
        EXPECT_FALSE(fs::exists(dir / "inner/after.txt"));
        EXPECT_FALSE(fs::exists(dir / "evil.txt"));
        EXPECT_FALSE(fs::exists("/tmp/pulpstrike-evil.txt"));
        // As a routine the error ends it and is logged as a fault.
        SceneRunner scene;
        auto& host = SceneRunner::Add<RoutineHost>("Unpacker");
        int64_t faults = engine::Log::FaultCount();
        engine::StartRoutine(&host, ZipUtil::Async_UnZip((dir / "inner/p.zip").string(), nullptr));
        // No frame is run in between, so the routine has to fail while StartRoutine first runs it,
        // and the error must not reach the caller.
        EXPECT_EQ(engine::Log::FaultCount(), faults + 1) << bad;
        EXPECT_EQ(engine::RunningRoutineCount(), 0u);
        EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    }
}

TEST(UnZip, CutArchivesAndMissingFoldersEndWithTheErrorAndNoFinish) {
    TempFolder dir;
    WriteFile(dir / "src/d/big.bin", RandomBytes(300000, 2));
    ASSERT_EQ(RunCommand("cd '" + (dir / "src").string() + "' && zip -qr ../whole.zip d"), 0);
    std::string whole = ReadFile(dir / "whole.zip");
    // A zip file ends with its directory and an end record of at least 22 bytes. Each of these
    // cuts takes that record away, even the one that drops just 30 bytes.
    for (size_t keep : {whole.size() / 2, whole.size() - 30, size_t{100}}) {
        TempFolder t;
        WriteFile(t / "cut.zip", whole.substr(0, keep));
        bool finished = false;
        EXPECT_THROW(ZipUtil::UnZip((t / "cut.zip").string(), nullptr, [&] { finished = true; }), ArchiveError);
        EXPECT_FALSE(finished);
        EXPECT_FALSE(fs::exists(t / "d/big.bin"));
    }
    // Without folder entries (zip -D) a file's folder does not exist when its entry comes.
    ASSERT_EQ(RunCommand("cd '" + (dir / "src").string() + "' && zip -qrD ../nodirs.zip d"), 0);
    // UnZip does not create the missing folder d itself and ends with the error.
    bool finished = false;
    EXPECT_THROW(ZipUtil::UnZip((dir / "nodirs.zip").string(), nullptr, [&] { finished = true; }), ArchiveError);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(fs::exists(dir / "d"));
}

TEST(ZipArchive, UnpackAllChecksEveryNameFirstAndWritesWholeFiles) {
    TempFolder dir;
    // The second name climbs from out/sub up to dir. The first is harmless but must not be written
    // either, because UnpackAll checks all names before it writes, while UnZip keeps what came
    // before the bad one.
    MakeZipWithNames(dir / "bad.zip", {{"a.txt", "a"}, {"sub/../../x.txt", "x"}});
    EXPECT_THROW(engine::storage::ZipArchive::UnpackAll(dir / "bad.zip", dir / "out"), ArchiveError);
    EXPECT_FALSE(fs::exists(dir / "out/a.txt"));
    EXPECT_FALSE(fs::exists(dir / "x.txt"));

    MakeZipWithNames(dir / "good.zip", {{"n/e/s/t.txt", "nested"}, {"keep.txt", "new"}});
    WriteFile(dir / "out/keep.txt", "old");
    engine::storage::ZipArchive::UnpackOptions keep;
    keep.overwrite = false;
    // The result counts the files written: keep.txt is left alone, so only the nested one counts.
    // Its folders have no entries of their own and are created on the way.
    EXPECT_EQ(engine::storage::ZipArchive::UnpackAll(dir / "good.zip", dir / "out", keep), 1);
    EXPECT_EQ(ReadFile(dir / "out/n/e/s/t.txt"), "nested");
    EXPECT_EQ(ReadFile(dir / "out/keep.txt"), "old");
    // Without options existing files are overwritten, so both count.
    EXPECT_EQ(engine::storage::ZipArchive::UnpackAll(dir / "good.zip", dir / "out"), 2);
    EXPECT_EQ(ReadFile(dir / "out/keep.txt"), "new");
    // No temporary file is left behind.
    for (auto& e : fs::recursive_directory_iterator(dir / "out"))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}
