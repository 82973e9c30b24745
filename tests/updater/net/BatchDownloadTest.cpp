#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogLines.h"
#include "Nginx.h"
#include "TestFiles.h"
#include "TestServer.h"
#include "engine/scene/Log.h"
#include "engine/storage/Digest.h"
#include "game/content/updater/AssetBundleDownloader.h"
#include "game/content/updater/URLVerify.h"

using game::bundlekit::AssetBundleDownloader;
using game::bundlekit::BundleList;
using game::bundlekit::ErrorCode;
using game::bundlekit::ResourcesManifest;
using game::bundlekit::URLVerify;
using namespace testing_support;

namespace {

using Names = std::vector<std::string>;

// Bundles on the server and a manifest that lists them with their sizes.
struct Bundles {
    TempFolder remote, local;
    std::shared_ptr<ResourcesManifest> manifest = std::make_shared<ResourcesManifest>();
    void Add(const std::string& name, size_t size, uint32_t seed) {
        WriteFile(remote / name, RandomBytes(size, seed));
        auto& e = manifest->data.assetbundles[name];
        e.assetBundleName = name;
        e.size = static_cast<int64_t>(size);
    }
};

}  // namespace

TEST(AssetBundleDownloader, AnEmptyListIsDoneAtOnceAndNoManifestIsAParameterError) {
    Bundles b;
    TestServer server(b.remote.path());
    AssetBundleDownloader downloader(server.Url());
    EXPECT_TRUE(downloader.Start(b.local.path().string(), {}, b.manifest));
    EXPECT_TRUE(downloader.isDone());
    EXPECT_FALSE(downloader.isFailed());
    EXPECT_EQ(downloader.totalSize(), 0);
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_FALSE(downloader.Start(b.local.path().string(), {"x"}, nullptr));
    EXPECT_TRUE(downloader.isDone());
    EXPECT_EQ(downloader.errorCode(), ErrorCode::ParameterError);
}

TEST(AssetBundleDownloader, FetchesOneAfterAnotherOnOneSlot) {
    Bundles b;
    b.Add("ui/one.all", 70000, 1);
    b.Add("two.all", 50000, 2);
    TestServer server(b.remote.path());
    AssetBundleDownloader downloader(server.Url());
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"ui/one.all", "two.all"}, b.manifest));
    EXPECT_EQ(downloader.totalSize(), 120000);
    ASSERT_TRUE(WaitFor([&] { return downloader.isDone(); }));
    EXPECT_FALSE(downloader.isFailed());
    EXPECT_EQ(downloader.completeDownloads(), (Names{"ui/one.all", "two.all"}));
    EXPECT_TRUE(downloader.unCompleteDownloads().empty());
    EXPECT_EQ(downloader.completedSize(), 120000);
    EXPECT_EQ(downloader.PoolSize(), 1u);
    EXPECT_EQ(server.MaxConcurrent(), 1);
    EXPECT_EQ(ReadFile(b.local / "ui/one.all"), ReadFile(b.remote / "ui/one.all"));
    EXPECT_EQ(ReadFile(b.local / "two.all"), ReadFile(b.remote / "two.all"));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "ui/one.all");
    EXPECT_EQ(requests[1].path, "two.all");
    EXPECT_TRUE(downloader.IsDownLoading("two.all"));
}

TEST(AssetBundleDownloader, AFailedBundleStopsTheBatchWithItsPartialKept) {
    Bundles b;
    b.Add("one.all", 40000, 1);
    b.Add("two.all", 40000, 2);
    TestServer server(b.remote.path());
    server.CutNext("one.all", 15000);
    AssetBundleDownloader downloader(server.Url());
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"one.all", "two.all"}, b.manifest));
    ASSERT_TRUE(WaitFor([&] { return downloader.isFailed(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(downloader.errorCode(), ErrorCode::DownloadFailed);
    EXPECT_EQ(static_cast<int>(downloader.errorCode()), 1003);
    EXPECT_FALSE(downloader.isDone());
    EXPECT_EQ(downloader.failedDownloads(), Names{"one.all"});
    EXPECT_EQ(downloader.unCompleteDownloads(), Names{"two.all"});
    EXPECT_EQ(server.Requests().size(), 1u);  // the second never starts
    EXPECT_TRUE(fs::exists(b.local / "one.all.download"));

    // A new batch resumes the failed bundle: only the missing bytes come.
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"one.all", "two.all"}, b.manifest));
    ASSERT_TRUE(WaitFor([&] { return downloader.isDone(); }));
    EXPECT_FALSE(downloader.isFailed());
    EXPECT_EQ(downloader.completedSize(), 80000 - 15000);
    EXPECT_LT(downloader.completedSize(), downloader.totalSize());
    EXPECT_EQ(ReadFile(b.local / "one.all"), ReadFile(b.remote / "one.all"));
}

// The bundle list's hash and the manifest's size are what a finished bundle is held to: a resume spliced onto a
// file replaced under the same date fails that bundle, deletes the data and leaves the installed file.
TEST(AssetBundleDownloader, ABundleThatDoesNotMatchItsListedHashIsNeverInstalled) {
    Bundles b;
    b.Add("one.all", 60000, 1);
    WriteFile(b.local / "one.all", "installed");
    auto list = std::make_shared<BundleList>();
    TestServer server(b.remote.path());
    server.CutNext("one.all", 20000);
    AssetBundleDownloader downloader(server.Url());
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"one.all"}, b.manifest, list));
    ASSERT_TRUE(WaitFor([&] { return downloader.isFailed(); }));
    // The server's file changes under the same date; the new list names its hash.
    auto sameTime = fs::last_write_time(b.remote / "one.all");
    std::string replaced = RandomBytes(60000, 9);
    WriteFile(b.remote / "one.all", replaced);
    fs::last_write_time(b.remote / "one.all", sameTime);
    list->bundles["one.all"] = engine::Digest::Md5Hex(replaced);
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"one.all"}, b.manifest, list));
    ASSERT_TRUE(WaitFor([&] { return downloader.isFailed(); }));
    EXPECT_EQ(downloader.failedDownloads(), Names{"one.all"});
    EXPECT_EQ(ReadFile(b.local / "one.all"), "installed");
    EXPECT_FALSE(fs::exists(b.local / "one.all.download"));
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"one.all"}, b.manifest, list));
    ASSERT_TRUE(WaitFor([&] { return downloader.isDone(); }));
    EXPECT_FALSE(downloader.isFailed());
    EXPECT_EQ(ReadFile(b.local / "one.all"), replaced);

    // A manifest size that the file does not have fails it too.
    b.manifest->data.assetbundles["one.all"].size = 59999;
    WriteFile(b.local / "one.all", "installed");
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"one.all"}, b.manifest));
    ASSERT_TRUE(WaitFor([&] { return downloader.isFailed(); }));
    EXPECT_EQ(ReadFile(b.local / "one.all"), "installed");
}

TEST(AssetBundleDownloader, NamesWithoutAnEntryOrThatClimbFailTheBatchWithoutARequest) {
    Bundles b;
    b.Add("good.all", 1000, 1);
    b.manifest->data.assetbundles["../up.all"].assetBundleName = "../up.all";
    TestServer server(b.remote.path());
    LogLines log;
    AssetBundleDownloader downloader(server.Url());
    ASSERT_TRUE(downloader.Start(b.local.path().string(), {"unknown.all", "../up.all", "good.all"}, b.manifest));
    ASSERT_TRUE(WaitFor([&] { return downloader.completeDownloads().size() == 1; }));
    EXPECT_EQ(downloader.totalSize(), 1000);
    EXPECT_EQ(downloader.failedDownloads(), (Names{"unknown.all", "../up.all"}));
    EXPECT_EQ(downloader.errorCode(), ErrorCode::DownloadFailed);
    EXPECT_TRUE(downloader.isDone());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "AssetBundleName is invalid : unknown.all"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "AssetBundleName is invalid : ../up.all"), 1);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_FALSE(fs::exists(b.local.path().parent_path() / "up.all"));
}

namespace {

// A socket that listens but never accepts: connections are made and never answered.
class SilentPort {
public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_;
    int port_;
};

}  // namespace

TEST(URLVerify, KeepsTheFirstAddressThatAnswers200) {
    TempFolder remote;
    WriteFile(remote / "ok/index", "x");
    TestServer server(remote.path());
    server.AnswerStatus("missing", 404);
    SilentPort silent;
    URLVerify verify(std::vector<std::string>{silent.Url(), server.Url() + "missing", server.Url() + "ok/index"});
    auto start = std::chrono::steady_clock::now();
    verify.Start();
    verify.Start();  // probes once
    ASSERT_TRUE(WaitFor([&] { return verify.isDone(); }, std::chrono::milliseconds(15000)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(URLVerify::PROBE_TIMEOUT));
    EXPECT_EQ(verify.curURL(), server.Url() + "ok/index");
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(URLVerify, NoAddressPassingLeavesItEmptyAndAnEmptyListRunsNothing) {
    TempFolder remote;
    TestServer server(remote.path());
    server.AnswerStatus("moved", 302);
    URLVerify none(std::vector<std::string>{server.Url() + "moved", server.Url() + "absent"});
    none.Start();
    ASSERT_TRUE(WaitFor([&] { return none.isDone(); }));
    EXPECT_FALSE(none.curURL());

    URLVerify empty(std::vector<std::string>{});
    empty.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(empty.isDone());
    URLVerify missing(std::nullopt);
    missing.Start();
    EXPECT_FALSE(missing.isDone());
}

TEST(URLVerify, AbortGivesUpOnAStalledProbe) {
    SilentPort silent;
    URLVerify verify(std::vector<std::string>{silent.Url()});
    verify.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto start = std::chrono::steady_clock::now();
    verify.Abort();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_TRUE(verify.isDone());
    EXPECT_FALSE(verify.curURL());
}
