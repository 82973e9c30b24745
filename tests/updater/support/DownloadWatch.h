#pragma once
// Follows one HttpAsyDownload through its callbacks, for tests that wait on it from the test's thread.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "game/content/updater/HttpAsyDownload.h"

namespace testing_support {

class DownloadWatch {
public:
    using Download = game::bundlekit::HttpAsyDownload;

    Download::NotifyCallback Notify() {
        return [this](Download& d, int64_t bytes) {
            std::lock_guard lock(mutex_);
            blocks.push_back(bytes);
            if (bytes == 0) {
                finishedAfterDone = d.isDone();
                ended = true;
            }
            changed_.notify_all();
        };
    }
    Download::ErrorCallback Error() {
        return [this](Download& d) {
            std::lock_guard lock(mutex_);
            failures.push_back(d.errorCode());
            ended = true;
            changed_.notify_all();
        };
    }
    // Waits for the end (finished or failed); false when it did not come in time.
    bool WaitEnd(std::chrono::milliseconds limit = std::chrono::milliseconds(20000)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return ended; });
    }
    void Rearm() {
        std::lock_guard lock(mutex_);
        ended = false;
        blocks.clear();
        failures.clear();
    }
    // Starts the download and waits for its end.
    bool Run(Download& d, const std::string& root, const std::string& name) {
        Rearm();
        d.Start(root, name, Notify(), Error());
        return WaitEnd();
    }
    std::vector<Download::ErrorCode> Failures() {
        std::lock_guard lock(mutex_);
        return failures;
    }
    std::vector<int64_t> Blocks() {
        std::lock_guard lock(mutex_);
        return blocks;
    }
    bool FinishedAfterDone() {
        std::lock_guard lock(mutex_);
        return finishedAfterDone;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<int64_t> blocks;
    std::vector<Download::ErrorCode> failures;
    bool finishedAfterDone = false;
    bool ended = false;
};

}  // namespace testing_support
