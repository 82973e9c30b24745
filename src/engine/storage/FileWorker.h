#pragma once
// The storage thread: bundle and file loads run on it while the main thread polls them once a
// frame, so the game's frame never waits on the disk.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace engine::storage {

// One piece of work posted to the storage thread.
class FileJob {
public:
    // True once the work has run. While FileWorker waits for jobs, the first poll waits for the
    // work to finish, so a load that starts in one frame always completes in the next.
    bool IsDone() const;
    void Wait() const;

private:
    friend class FileWorker;
    void Finish();
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    bool finished_ = false;
};

class FileWorker {
public:
    // Runs `work` on the storage thread, in the order posted. `work` must not throw.
    static std::shared_ptr<FileJob> Post(std::function<void()> work);
    // With no window the engine turns this on: time is simulated, and a run must not depend on
    // how fast the disk happens to be.
    static void SetWaitForJobs(bool wait);
    static bool WaitsForJobs();
};

}  // namespace engine::storage
