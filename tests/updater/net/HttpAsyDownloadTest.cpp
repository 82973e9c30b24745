/*
 * Runs HttpAsyDownload and its wrapper FileDownload against local servers that cut, stall, delay
 * or falsify answers, and checks what ends up on disk. An unfinished body stays in a ".download"
 * file that ends with a trailer holding the server file's modification time. The next attempt
 * sends that time as If-Modified-Since and, if the file is unchanged, asks for the missing bytes
 * with Range; a complete body replaces the installed file. A DownloadWatch gathers the callbacks
 * under a lock, and has to be rearmed before it follows another attempt, which its Run does
 * itself.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <functional>
#include <string>
#include <vector>

#include "DownloadWatch.h"
#include "LogLines.h"
#include "Nginx.h"
#include "TestFiles.h"
#include "TestServer.h"
#include "engine/net/HttpDate.h"
#include "engine/scene/Log.h"
#include "engine/storage/Digest.h"
#include "game/content/updater/DownloadContent.h"
#include "game/content/updater/FileDownload.h"
#include "game/content/updater/HttpAsyDownload.h"

using game::bundlekit::DownloadContent;
using game::bundlekit::FileDownload;
using game::bundlekit::HttpAsyDownload;
using Code = HttpAsyDownload::ErrorCode;
using namespace testing_support;

namespace {

// The If-Modified-Since date expected when there is no usable partial file. A real file is newer
// than this, so the server answers with the whole body.
const std::string kEarliest = "Mon, 01 Jan 0001 00:00:00 GMT";
// Not a multiple of 1024, so the body cannot be made of full blocks alone. Some expectations below
// spell the value out, such as "bytes=100000-", and must change with it.
constexpr size_t kSize = 100000;
constexpr size_t kTrailer = DownloadContent::FILE_LAST_MODIFIED_SIZE;

// Builds the trailer expected at the end of a partial file: the modification time as decimal
// ticks, padded on the left with zeros to exactly kTrailer characters. The ticks must not have
// more digits than that, or the unsigned subtraction would wrap.
std::string TrailerOf(const fs::path& file) {
    // Cut to whole seconds because HTTP dates carry no fractions; a finer file time would give
    // ticks that the server's header cannot express.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::file_clock::to_sys(fs::last_write_time(file)).time_since_epoch())
                       .count();
    std::string ticks = std::to_string(DownloadContent::TicksFromUnixSeconds(seconds));
    return std::string(kTrailer - ticks.size(), '0') + ticks;
}

// A server folder with one file f.bin and a local folder to download into.
struct Fixture {
    // The members are initialised before the constructor body runs, so the folder and the bytes
    // exist when f.bin is written. The body remains the reference copy even after a test rewrites
    // the remote file.
    TempFolder remote, local;
    std::string body = RandomBytes(kSize, 7);
    Fixture() { WriteFile(remote / "f.bin", body); }
    fs::path Target() const { return local / "f.bin"; }
    fs::path Temp() const { return local.path() / "f.bin.download"; }
};

}  // namespace

// Covers the plain path with an older file already installed: one request without a range, a full
// replacement and no temporary file left.
TEST(HttpAsyDownload, AFreshTransferStoresTheWholeBodyAndReplacesTheOldFile) {
    Fixture f;
    WriteFile(f.Target(), "old content");
    TestServer server(f.remote.path());
    auto d = HttpAsyDownload::Create(server.Url());
    DownloadWatch watch;
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_TRUE(d->isDone());
    EXPECT_EQ(ReadFile(f.Target()), f.body);
    EXPECT_FALSE(fs::exists(f.Temp()));
    EXPECT_EQ(d->length(), static_cast<int64_t>(kSize));
    EXPECT_EQ(d->completeLength(), static_cast<int64_t>(kSize));
    EXPECT_EQ(d->fullName(), f.local.path().string() + "/f.bin");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].ifModifiedSince, kEarliest);
    EXPECT_EQ(requests[0].range, "");
    auto blocks = watch.Blocks();
    ASSERT_FALSE(blocks.empty());
    // A notification of 0 bytes marks the successful end, and isDone() must already be true when
    // it arrives.
    EXPECT_EQ(blocks.back(), 0);
    EXPECT_TRUE(watch.FinishedAfterDone());
    int64_t sum = 0;
    // Stops before the closing 0. Adding 1 to i, rather than subtracting 1 from the size, keeps
    // the unsigned comparison from wrapping.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
        EXPECT_GT(blocks[i], 0);
        EXPECT_LE(blocks[i], 1024);
        sum += blocks[i];
    }
    EXPECT_EQ(sum, static_cast<int64_t>(kSize));
}

TEST(HttpAsyDownload, ACutTransferResumesWithOnlyTheMissingBytesAtManyOffsets) {
    // The offsets sit on both sides of the 1024-byte block limit and of 32, at 64 KiB, and at the
    // extremes where one byte has arrived or one byte is missing.
    for (size_t cut : {size_t{1}, size_t{31}, size_t{32}, size_t{33}, size_t{1023}, size_t{1024}, size_t{1025},
                       size_t{40000}, size_t{65536}, kSize - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        Fixture f;
        WriteFile(f.Target(), "installed");
        TestServer server(f.remote.path());
        server.CutNext("f.bin", static_cast<int64_t>(cut));
        DownloadWatch watch;
        auto first = HttpAsyDownload::Create(server.Url());
        ASSERT_TRUE(watch.Run(*first, f.local.path().string(), "f.bin"));
        EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
        EXPECT_FALSE(first->isDone());
        EXPECT_EQ(ReadFile(f.Target()), "installed");
        std::string partial = ReadFile(f.Temp());
        // Has to be an ASSERT: the substr calls below throw if the file is shorter than the cut.
        // With a cut at 1024 the file holds body bytes 0 to 1023, then the trailer.
        ASSERT_EQ(partial.size(), cut + kTrailer);
        EXPECT_EQ(partial.substr(0, cut), f.body.substr(0, cut));
        EXPECT_EQ(partial.substr(cut), TrailerOf(f.remote / "f.bin"));

        // Forgets the first attempt's request, so that the count and the indexes below belong to
        // the resume alone.
        server.ClearRequests();
        // A new object knows nothing of the first attempt, so whatever it resumes from must come
        // from the temporary file.
        auto second = HttpAsyDownload::Create(server.Url());
        ASSERT_TRUE(watch.Run(*second, f.local.path().string(), "f.bin"));
        EXPECT_TRUE(watch.Failures().empty());
        EXPECT_EQ(ReadFile(f.Target()), f.body);
        EXPECT_FALSE(fs::exists(f.Temp()));
        // completeLength() counts the bytes this object received, while length() is the size of
        // the whole file. After a cut at 40000 they are 60000 and 100000.
        EXPECT_EQ(second->completeLength(), static_cast<int64_t>(kSize - cut));
        EXPECT_EQ(second->length(), static_cast<int64_t>(kSize));
        auto requests = server.Requests();
        // The first request asks with the trailer's date whether the file has changed; only then
        // does the second ask for the rest.
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].ifModifiedSince, TestServer::LastModifiedOf(f.remote / "f.bin"));
        EXPECT_EQ(requests[1].range, "bytes=" + std::to_string(cut) + "-");
    }
}

// A partial file without usable body bytes or a readable trailer must cause neither an error nor a
// range request, just a normal full download.
TEST(HttpAsyDownload, ACutBeforeTheFirstByteAndSmallOrUnreadableTemporaryFilesStartOver) {
    Fixture f;
    TestServer server(f.remote.path());
    server.CutNext("f.bin", 0);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    EXPECT_EQ(ReadFile(f.Temp()).size(), kTrailer);  // the trailer alone

    // The leftovers are an empty file, 20 random bytes, a longer file whose last character is no
    // digit, and a trailer's length of digits with no body in front.
    for (const std::string& leftover :
         {std::string(), RandomBytes(20, 1), RandomBytes(500, 2) + "0000000000x", std::string(kTrailer, '7')}) {
        WriteFile(f.Temp(), leftover);
        server.ClearRequests();
        ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
        EXPECT_TRUE(watch.Failures().empty());
        EXPECT_EQ(ReadFile(f.Target()), f.body);
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].ifModifiedSince, kEarliest);
    }
}

TEST(HttpAsyDownload, AChangedRemoteFileIsFetchedWholeAgain) {
    Fixture f;
    TestServer server(f.remote.path());
    server.CutNext("f.bin", 5000);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    std::string changed = RandomBytes(kSize + 333, 99);
    WriteFile(f.remote / "f.bin", changed);
    // The rewrite may fall within the same second as the first write, which would leave the HTTP
    // date equal. Five seconds more make the change visible to the server.
    fs::last_write_time(f.remote / "f.bin", fs::last_write_time(f.remote / "f.bin") + std::chrono::seconds(5));
    server.ClearRequests();
    auto again = HttpAsyDownload::Create(server.Url());
    ASSERT_TRUE(watch.Run(*again, f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), changed);
    // All 100333 bytes are counted, so none of the 5000 kept ones were used.
    EXPECT_EQ(again->completeLength(), static_cast<int64_t>(changed.size()));
    // A single request is enough, since the server answers the conditional one with the new body
    // at once.
    ASSERT_EQ(server.Requests().size(), 1u);
}

TEST(HttpAsyDownload, TheTrailerStaysLastAfterAShortResumeAndAFinishedFileHasNoLeftover) {
    Fixture f;
    TestServer server(f.remote.path());
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    // Leaves 99990 bytes and the trailer on disk, 10 bytes short of the end.
    server.CutNext("f.bin", kSize - 10);
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    // The resume gets 5 of the 10 missing bytes: fewer than the old trailer that they overwrite.
    server.CutNext("f.bin", 5);
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
    std::string partial = ReadFile(f.Temp());
    // The file now has 99995 body bytes. The 5 new ones overwrote only the start of the old
    // trailer, so a full trailer must be written again behind them with nothing of the old one
    // remaining after it.
    ASSERT_EQ(partial.size(), kSize - 5 + kTrailer);
    EXPECT_EQ(partial.substr(0, kSize - 5), f.body.substr(0, kSize - 5));
    EXPECT_EQ(partial.substr(kSize - 5), TrailerOf(f.remote / "f.bin"));
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), f.body);
}

// A ranged request that gets the whole file, no bytes at all, or bytes from elsewhere never blocks the file: the
// partial data goes and the same attempt ends with the server's file, byte for byte.
TEST(HttpAsyDownload, ARangedRequestThatGetsNoFittingRangeStartsTheFileOver) {
    // breakFirst sets up the fault that interrupts the first attempt, and breakResume the one that
    // the resuming attempt meets.
    struct Case {
        const char* name;
        std::function<void(TestServer&)> breakFirst, breakResume;
        std::vector<std::string> ranges;  // of the resuming attempt's requests
    };
    // An empty string stands for a request without Range. A server that ignores Range already
    // delivers the whole file in its second answer, so no third request follows. In the overstated
    // case all 100000 bytes arrive but 110000 were announced; the resume then asks from 100000,
    // where no byte exists, and has to ask again without a range. A shifted range is likewise
    // thrown away and followed by a full request.
    const std::vector<Case> cases = {
        {"a server that ignores Range",
         [](TestServer& s) { s.CutNext("f.bin", 40000); },
         [](TestServer& s) { s.IgnoreRanges(true); },
         {"", "bytes=40000-"}},
        {"a length announced too long once, then 416",
         [](TestServer& s) { s.OverstateNext("f.bin", 10000); },
         [](TestServer&) {},
         {"", "bytes=100000-", ""}},
        {"a range that starts elsewhere",
         [](TestServer& s) { s.CutNext("f.bin", 1000); },
         [](TestServer& s) { s.ShiftRanges(true); },
         {"", "bytes=1000-", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        WriteFile(f.Target(), "installed");
        TestServer server(f.remote.path());
        c.breakFirst(server);
        DownloadWatch watch;
        auto d = HttpAsyDownload::Create(server.Url());
        ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
        EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
        EXPECT_EQ(ReadFile(f.Target()), "installed");
        // Set only after the first attempt has failed, so that the fault hits the resume and not
        // the transfer that creates the partial file.
        c.breakResume(server);
        server.ClearRequests();
        ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
        EXPECT_TRUE(watch.Failures().empty());
        EXPECT_EQ(ReadFile(f.Target()), f.body);
        EXPECT_FALSE(fs::exists(f.Temp()));
        std::vector<std::string> ranges;
        for (const auto& r : server.Requests()) ranges.push_back(r.range);
        // Compares the whole sequence, so an additional, missing or reordered request fails too.
        EXPECT_EQ(ranges, c.ranges);
    }
}

// If-Modified-Since alone cannot notice a replacement with an older date. If-Range can, because it
// wants the very date of the partial data and otherwise gets the full file.
TEST(HttpAsyDownload, AFileReplacedUnderAnOlderDateComesWholeThroughIfRange) {
    Fixture f;
    TestServer server(f.remote.path());
    server.CutNext("f.bin", 40000);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    // Has to be read before the file is rewritten, as it is the date that the partial data belongs
    // to.
    std::string partialDate = TestServer::LastModifiedOf(f.remote / "f.bin");
    auto oldTime = fs::last_write_time(f.remote / "f.bin");
    std::string longer = RandomBytes(kSize + 20000, 55);
    WriteFile(f.remote / "f.bin", longer);
    // An hour older than the partial data, so the server finds nothing newer and reports the file
    // as unchanged.
    fs::last_write_time(f.remote / "f.bin", oldTime - std::chrono::hours(1));
    server.ClearRequests();
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), longer);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);  // 304 to the older date, then the range, answered whole
    EXPECT_EQ(requests[1].range, "bytes=40000-");
    EXPECT_EQ(requests[1].ifRange, partialDate);
}

// Under an unchanged date only the digest can tell: the spliced file is deleted, never installed.
TEST(HttpAsyDownload, AFileThatDoesNotMatchWhatIsExpectedIsDeletedAndFetchedWholeNextTime) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    TestServer server(f.remote.path());
    server.CutNext("f.bin", 40000);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    // Same length and same date as before, so the answers' headers give no hint that the content
    // differs.
    auto sameTime = fs::last_write_time(f.remote / "f.bin");
    std::string replaced = RandomBytes(kSize, 66);
    WriteFile(f.remote / "f.bin", replaced);
    fs::last_write_time(f.remote / "f.bin", sameTime);
    // The digest is that of the new content. The resume joins 40000 old bytes to 60000 new ones,
    // which gives the right size but the wrong digest.
    HttpAsyDownload::Expected expected{static_cast<int64_t>(kSize), engine::Digest::Md5Hex(replaced)};
    // Calls Start directly because DownloadWatch::Run passes no expectations. The capture by
    // reference lets the later changes to expected reach the next call.
    auto run = [&] {
        watch.Rearm();
        d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error(), expected);
        return watch.WaitEnd();
    };
    ASSERT_TRUE(run());
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_FALSE(fs::exists(f.Temp()));
    // The failed attempt removed its temporary file, so this one has nothing to resume and fetches
    // the new content whole.
    ASSERT_TRUE(run());
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), replaced);

    // A size other than the expected one fails the same way, whatever the server announced.
    expected.size = static_cast<int64_t>(kSize) - 1;
    expected.md5.clear();
    WriteFile(f.Target(), "installed");
    // The server sends 100000 bytes where 99999 are expected.
    ASSERT_TRUE(run());
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_FALSE(fs::exists(f.Temp()));
}

// Without a Content-Length the end of the connection is the only end mark, so a cut body looks
// like a complete one. The expected size tells them apart: 40000 is not 100000.
TEST(HttpAsyDownload, ABodyWithoutALengthIsCompleteOnlyAtTheExpectedSize) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    TestServer server(f.remote.path());
    server.OmitLength("f.bin", true);
    server.CutNext("f.bin", 40000);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    // The digest is kept across the resume: the bytes of the first attempt are read back once.
    HttpAsyDownload::Expected expected{static_cast<int64_t>(kSize), engine::Digest::Md5Hex(f.body)};
    watch.Rearm();
    d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error(), expected);
    ASSERT_TRUE(watch.WaitEnd());
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_EQ(ReadFile(f.Temp()).size(), 40000 + kTrailer);
    // The next attempt continues it.
    server.ClearRequests();
    watch.Rearm();
    d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error(), expected);
    ASSERT_TRUE(watch.WaitEnd());
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), f.body);
    // The same object ran both attempts and its count goes on from one to the next: 40000 plus
    // 60000. A new object would report 60000.
    EXPECT_EQ(d->completeLength(), static_cast<int64_t>(kSize));  // 40000, then only the missing bytes
    ASSERT_EQ(server.Requests().size(), 2u);
    // Where nothing is known of the size, a whole body without a length is installed.
    fs::remove(f.Target());
    // Run passes no expected size, so the closing of the connection is accepted as the end of the
    // body.
    ASSERT_TRUE(watch.Run(*HttpAsyDownload::Create(server.Url()), f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), f.body);
}

TEST(HttpAsyDownload, ABodyThatStallsEndsAfterTheReadTimeOutAndTheNextAttemptResumes) {
    EXPECT_EQ(HttpAsyDownload::ReadTimeout(), std::chrono::milliseconds(HttpAsyDownload::READ_TIMEOUT_TIME));
    EXPECT_EQ(HttpAsyDownload::READ_TIMEOUT_TIME, 30000);
    // The setting is static and so shared by the downloads of this process, which is why the
    // default is put back further down.
    HttpAsyDownload::SetReadTimeout(std::chrono::milliseconds(300));
    Fixture f;
    WriteFile(f.Target(), "installed");
    TestServer server(f.remote.path());
    server.StallAfter("f.bin", 50000);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    // Far below the default of 30 seconds, so only the shortened limit can have ended the attempt.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_EQ(ReadFile(f.Temp()).size(), 50000 + kTrailer);

    // Cancel ends a stalled body at once, keeping what came.
    server.StallAfter("f.bin", 20000);
    watch.Rearm();
    d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error());
    // The stall counts the bytes of the ranged answer, and the object's count continues from its
    // first attempt, hence 50000 plus 20000. Waiting for this exact sum makes sure that Cancel
    // meets a stalled body.
    ASSERT_TRUE(WaitFor([&] { return d->completeLength() == 50000 + 20000; }));
    d->Cancel();
    // Read without WaitEnd: Cancel must have reported the failure by the time it returns.
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::Cancel});
    EXPECT_EQ(ReadFile(f.Temp()).size(), 70000 + kTrailer);

    // Lifts the stall, so that the last 30000 bytes can arrive.
    server.Release();
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    HttpAsyDownload::SetReadTimeout(std::chrono::milliseconds(HttpAsyDownload::READ_TIMEOUT_TIME));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), f.body);
}

TEST(HttpAsyDownload, FailuresGetTheirCodesAndLeaveTheInstalledFile) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    int closedPort;
    {
        // Lives only within this block. Its destruction leaves a port number on which a connection
        // attempt is expected to fail.
        TestServer gone(f.remote.path());
        closedPort = gone.Port();
    }
    TestServer server(f.remote.path());
    server.AnswerStatus("missing.bin", 404);
    server.AnswerStatus("moved.bin", 302);
    struct Case {
        std::string url, name;
        Code code;
        // Whether the ".download" file exists after the failure.
        bool keepsTemp;
    };
    // An answer with an error status, or a redirect, counts as NoResponse and leaves a temporary
    // file behind. A refused connection and a scheme other than HTTP end before one is created.
    const std::vector<Case> cases = {
        {server.Url(), "missing.bin", Code::NoResponse, true},
        {server.Url(), "moved.bin", Code::NoResponse, true},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "f.bin", Code::DownloadError, false},
        {"ftp://127.0.0.1/", "f.bin", Code::NoResponse, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + c.name);
        DownloadWatch watch;
        auto d = HttpAsyDownload::Create(c.url);
        ASSERT_TRUE(watch.Run(*d, f.local.path().string(), c.name));
        EXPECT_EQ(watch.Failures(), std::vector<Code>{c.code});
        EXPECT_FALSE(d->isDone());
        EXPECT_EQ(ReadFile(f.Target()), "installed");
        EXPECT_EQ(fs::exists(f.local / (c.name + ".download")), c.keepsTemp);
    }
}

TEST(HttpAsyDownload, NoAnswerInTimeIsATimeOut) {
    Fixture f;
    TestServer server(f.remote.path());
    server.DelayAnswers(std::chrono::milliseconds(3000));
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    d->SetTimeout(std::chrono::milliseconds(300));
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    // Below the server's delay of 3000 ms, so the failure came from the 300 ms limit and not from
    // a late answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::TimeOut});
    EXPECT_FALSE(fs::exists(f.Temp()));
}

TEST(HttpAsyDownload, CancelTakesEffectAtTheFirstBlockAndOnAnIdleSlotOnlyMarksItDone) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    TestServer server(f.remote.path());
    // The delay makes sure that Cancel is called before any answer exists.
    server.DelayAnswers(std::chrono::milliseconds(300));
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error());
    d->Cancel();
    // Unlike with a stalled body, Cancel only leaves a request here; it takes effect once the
    // answer arrives, so the test has to wait.
    ASSERT_TRUE(watch.WaitEnd());
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::Cancel});
    // Not even the closing 0 is reported, because that stands for success.
    EXPECT_TRUE(watch.Blocks().empty());
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_EQ(ReadFile(f.Temp()), TrailerOf(f.remote / "f.bin"));  // answered, nothing kept but the time

    auto idle = HttpAsyDownload::Create(server.Url());
    idle->Cancel();
    EXPECT_TRUE(idle->isDone());
}

// In contrast to Cancel, Abort does not wait for the server: the error callback has run before it
// returns.
TEST(HttpAsyDownload, AbortBeforeTheAnswerFailsAtOnceAndLeavesNoTemporaryFile) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    TestServer server(f.remote.path());
    server.DelayAnswers(std::chrono::milliseconds(500));
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error());
    d->Abort();
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::Abort});  // synchronously
    EXPECT_FALSE(fs::exists(f.Temp()));
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    // Longer than the 500 ms delay, so the late answer has had time to arrive before the failures
    // are counted again.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(watch.Failures().size(), 1u);  // the late answer reaches no one
}

TEST(HttpAsyDownload, AbortMidBodyKeepsThePartialDataForTheNextAttempt) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    TestServer server(f.remote.path());
    server.StallAfter("f.bin", 50000);
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(server.Url());
    d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error());
    // The server stops at exactly 50000 bytes, so the count settles there and the kept size can be
    // checked to the byte.
    ASSERT_TRUE(WaitFor([&] { return d->completeLength() == 50000; }));
    d->Abort();
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::Abort});
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_EQ(ReadFile(f.Temp()).size(), 50000 + kTrailer);
    server.Release();
    auto again = HttpAsyDownload::Create(server.Url());
    ASSERT_TRUE(watch.Run(*again, f.local.path().string(), "f.bin"));
    EXPECT_EQ(ReadFile(f.Target()), f.body);
    EXPECT_EQ(again->completeLength(), static_cast<int64_t>(kSize - 50000));
}

// The certificate is self-signed, so validation must end the connection before any request is
// sent.
TEST(HttpAsyDownload, AServerCertificateThatFailsValidationNeverTouchesTheInstalledFile) {
    Fixture f;
    WriteFile(f.Target(), "installed");
    TempFolder keys;
    ASSERT_EQ(RunCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                         (keys / "key.pem").string() + "' -out '" + (keys / "cert.pem").string() + "' 2>/dev/null"),
              0);
    httplib::SSLServer tls((keys / "cert.pem").c_str(), (keys / "key.pem").c_str());
    // Atomic because the handler runs on the server's threads while the test reads the count on
    // its own.
    std::atomic<int> served{0};
    tls.Get("/f.bin", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("served anyway", "application/octet-stream");
    });
    // Binding comes before the thread starts, so the port is known here and the URL can be built
    // from it.
    int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create("https://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    // stop() makes listen_after_bind return; without it the join below would wait forever.
    tls.stop();
    thread.join();
    EXPECT_EQ(watch.Failures(), std::vector<Code>{Code::DownloadError});
    // Zero shows that the failure came from the handshake: the handler would have served the file
    // to a client that went on.
    EXPECT_EQ(served, 0);
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    EXPECT_FALSE(fs::exists(f.Temp()));
}

TEST(FileDownload, ReportsSizesAndIsDoneOnlyAtTheEnd) {
    TempFolder remote, local;
    WriteFile(remote / "a.bin", RandomBytes(30000, 3));
    WriteFile(remote / "empty.bin", "");
    TestServer server(remote.path());
    // The empty file checks that a transfer of 0 bytes still counts as done, with both sizes 0.
    for (const char* name : {"a.bin", "empty.bin"}) {
        FileDownload file(server.Url(), local.path().string(), name);
        file.Start();
        ASSERT_TRUE(WaitFor([&] { return file.isDone(); }));
        EXPECT_FALSE(file.isFailed());
        EXPECT_EQ(file.totalSize(), static_cast<int64_t>(fs::file_size(remote / name)));
        EXPECT_EQ(file.completeSize(), file.totalSize());
        EXPECT_EQ(ReadFile(local / name), ReadFile(remote / name));
    }
    // Created before the failing download starts, so that its error line is captured.
    LogLines log;
    FileDownload missing(server.Url(), local.path().string(), "none.bin");
    missing.Start();
    // A FileDownload is done after a failure as well, whereas HttpAsyDownload::isDone() stays
    // false then. Callers need isFailed() to tell the two endings apart.
    ASSERT_TRUE(WaitFor([&] { return missing.isDone(); }));
    EXPECT_EQ(missing.errorCode(), Code::NoResponse);
    EXPECT_TRUE(missing.isFailed());
    EXPECT_EQ(log.At(engine::LogLevel::Error), std::vector<std::string>{"NoResponse"});
}

// A server that this project did not write: resume after an abort, and start over once the file changed.
TEST(HttpAsyDownload, ResumesAgainstNginx) {
    Fixture f;
    std::string big = RandomBytes(600000, 11);
    WriteFile(f.remote / "f.bin", big);
    DownloadWatch watch;
    {
        Nginx slow(f.remote.path(), "200k");
        auto d = HttpAsyDownload::Create(slow.Url());
        d->Start(f.local.path().string(), "f.bin", watch.Notify(), watch.Error());
        // This server does not stop at a set offset, so the test waits for a minimum and takes the
        // exact amount from the file afterwards.
        ASSERT_TRUE(WaitFor([&] { return d->completeLength() > 100000; }));
        d->Abort();
    }
    // What the file holds besides the trailer is the body received so far, and so the offset of
    // the resume.
    int64_t kept = static_cast<int64_t>(fs::file_size(f.Temp())) - static_cast<int64_t>(kTrailer);
    ASSERT_GT(kept, 100000);
    // Some bytes must be missing, or the second attempt would have nothing to resume.
    ASSERT_LT(kept, static_cast<int64_t>(big.size()));
    Nginx fast(f.remote.path());
    auto resumed = HttpAsyDownload::Create(fast.Url());
    ASSERT_TRUE(watch.Run(*resumed, f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), big);
    EXPECT_EQ(resumed->completeLength(), static_cast<int64_t>(big.size()) - kept);

    // Interrupted again, then the file changes on the server: the next attempt fetches all of it.
    WriteFile(f.remote / "g.bin", big);
    {
        Nginx slow(f.remote.path(), "200k");
        auto d = HttpAsyDownload::Create(slow.Url());
        // Start does not reset the watch as Run does, and the watch still holds the end of the
        // previous download.
        watch.Rearm();
        d->Start(f.local.path().string(), "g.bin", watch.Notify(), watch.Error());
        ASSERT_TRUE(WaitFor([&] { return d->completeLength() > 50000; }));
        d->Abort();
    }
    std::string changed = RandomBytes(450000, 12);
    WriteFile(f.remote / "g.bin", changed);
    fs::last_write_time(f.remote / "g.bin", fs::last_write_time(f.remote / "g.bin") + std::chrono::seconds(5));
    auto fresh = HttpAsyDownload::Create(fast.Url());
    ASSERT_TRUE(watch.Run(*fresh, f.local.path().string(), "g.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.local / "g.bin"), changed);
    // A fresh object that counts all 450000 bytes used none of the old partial data.
    EXPECT_EQ(fresh->completeLength(), static_cast<int64_t>(changed.size()));
}

// A process killed in mid-download leaves the installed file as it was; the next attempt starts over.
TEST(HttpAsyDownload, AKilledProcessNeverDamagesTheInstalledFile) {
    Fixture f;
    std::string big = RandomBytes(800000, 21);
    WriteFile(f.remote / "f.bin", big);
    WriteFile(f.Target(), "installed");
    Nginx slow(f.remote.path(), "200k");
    // No thread exists in this process yet, so the child may run the network thread of its own.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child stays in this loop until it is killed and never returns into the test framework,
    // which would run the remaining tests a second time. It needs no callbacks, since the parent
    // watches only the file.
    if (child == 0) {
        auto d = HttpAsyDownload::Create(slow.Url());
        d->Start(f.local.path().string(), "f.bin", nullptr, nullptr);
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // The processes share no memory, so the growing file is the parent's only sign of progress.
    // The error_code overloads keep a file that is not there yet from throwing.
    bool grew = WaitFor([&] {
        std::error_code ec;
        return fs::exists(f.Temp(), ec) && fs::file_size(f.Temp(), ec) > 100000;
    });
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Checked only after the child has been killed and reaped, because a failing ASSERT leaves the
    // test at once and would otherwise leave the child running.
    ASSERT_TRUE(grew);
    EXPECT_EQ(ReadFile(f.Target()), "installed");
    Nginx fast(f.remote.path());
    DownloadWatch watch;
    auto d = HttpAsyDownload::Create(fast.Url());
    ASSERT_TRUE(watch.Run(*d, f.local.path().string(), "f.bin"));
    EXPECT_TRUE(watch.Failures().empty());
    EXPECT_EQ(ReadFile(f.Target()), big);
    // SIGKILL cannot be caught, so the child had no chance to write the time behind its data.
    // Without it the kept bytes cannot be matched to a version of the server's file, and all
    // 800000 are fetched.
    EXPECT_EQ(d->completeLength(), static_cast<int64_t>(big.size()));  // no trailer: started over
}
