/*
 * Checks the settings store against real files, then digests and text encodings against fixed
 * values. Settings is one process-wide store: Open chooses the file, and the calls after it act on
 * that file until Close or another Open. The file tests use the same folder, so each removes it at
 * the end to keep its keys from the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/Digest.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TextEncoding.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
fs::path TempDir() {
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("pulpstrike-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}
}  // namespace

TEST(Settings, ValuesOfEachKindSurviveAKilledProcess) {
    fs::path file = TempDir() / "settings.db";
    // The fork comes before Open, so the child's handles and remembered values never reach the
    // parent. What the parent reads later must have come from the disk.
    pid_t child = fork();
    if (child == 0) {
        Settings::Open(file);
        Settings::SetInt("LevCount", 7);
        Settings::SetFloat("volume", 0.5f);
        Settings::SetString("token", "abc");
        _exit(0);  // no orderly close: as if killed
    }
    int status = 0;
    // The child has to be finished before the parent opens the same file.
    waitpid(child, &status, 0);
    Settings::Open(file);
    EXPECT_EQ(Settings::GetInt("LevCount"), 7);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Settings::GetString("token"), "abc");
    EXPECT_EQ(Settings::GetInt("token", -1), -1);  // another kind reads as absent
    EXPECT_FALSE(Settings::HasKey("missing"));
    Settings::DeleteKey("token");
    EXPECT_FALSE(Settings::HasKey("token"));
    Settings::Close();
    fs::remove_all(file.parent_path());
}

TEST(Settings, AnUnreadableFileIsSetAsideNotOverwritten) {
    fs::path dir = TempDir();
    fs::path file = dir / "settings.db";
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(file) << "this is not a settings file, but it may be someone's data";
    Settings::Open(file);
    // Open does not fail on such a file: it reports a recovery and leaves a store that can be used
    // at once.
    ASSERT_TRUE(Settings::LastRecovery().has_value());
    bool asideFound = false;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("settings.db.unreadable-") == 0) asideFound = true;
    EXPECT_TRUE(asideFound);
    Settings::SetInt("a", 1);
    EXPECT_EQ(Settings::GetInt("a"), 1);
    Settings::Close();
    fs::remove_all(dir);
}

// Reads are remembered; every way of changing or replacing the settings must show at once.
TEST(Settings, ReadsSeeEveryWriteDeletionAndAnotherFile) {
    fs::path dir = TempDir();
    Settings::Open(dir / "one.db");
    // Asking for the key while it is absent matters: the write that follows must also replace a
    // remembered miss.
    EXPECT_EQ(Settings::GetInt("LevCount", -1), -1);
    Settings::SetInt("LevCount", 3);
    EXPECT_EQ(Settings::GetInt("LevCount"), 3);
    // A key holds one value of one kind, so the text replaces the number and the integer read
    // falls back to its default.
    Settings::SetString("LevCount", "three");
    EXPECT_EQ(Settings::GetInt("LevCount", -1), -1);
    EXPECT_EQ(Settings::GetString("LevCount"), "three");
    Settings::DeleteKey("LevCount");
    EXPECT_FALSE(Settings::HasKey("LevCount"));
    Settings::SetInt("Coins", 5);
    EXPECT_EQ(Settings::GetInt("Coins"), 5);
    Settings::Open(dir / "two.db");
    EXPECT_FALSE(Settings::HasKey("Coins"));
    Settings::SetInt("Coins", 9);
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("Coins"));
    Settings::Open(dir / "one.db");
    // The 9 and the DeleteAll went to two.db, so the 5 in one.db is untouched.
    EXPECT_EQ(Settings::GetInt("Coins"), 5);
    Settings::Close();
    fs::remove_all(dir);
}

TEST(Digest, KnownValuesAndBase64) {
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Digest::Base64Encode("hello"), "aGVsbG8=");
    EXPECT_EQ(Digest::AsText(Digest::Base64Decode("aGVsbG8=")), "hello");
    EXPECT_THROW(Digest::Base64Decode("a$=="), std::invalid_argument);
}

TEST(TextEncoding, ChineseRoundTripsAndUnmappableBecomesQuestionMark) {
    std::string text = "红包 ok";
    std::string gb = TextEncoding::Utf8ToGb2312(text);
    // Each Chinese character takes two bytes and " ok" takes three: 2 * 2 + 3 = 7.
    EXPECT_EQ(gb.size(), 7u);
    EXPECT_EQ(TextEncoding::Gb2312ToUtf8(gb), text);
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(TextEncoding::Utf8ToUtf16(text)), text);
    // The emoji is four bytes in UTF-8 but becomes a single question mark, one for the character
    // and not one for each byte.
    EXPECT_EQ(TextEncoding::Utf8ToGb2312("a😀b"), "a?b");
}
