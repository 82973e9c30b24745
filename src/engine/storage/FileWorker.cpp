/*
 * Runs posted work in order on a single background thread, started by the first post. The poster
 * gets a shared FileJob, whose flag is set under its mutex after the work returns, so a thread
 * that sees it set also sees what the work wrote. A process-wide switch makes polling wait
 * instead.
 */
#include "engine/storage/FileWorker.h"

#include <atomic>
#include <deque>
#include <thread>

namespace engine::storage {
namespace {

std::atomic<bool> waitForJobs{false};

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // The thread drains the queue before it ends, so the join waits for all work already
        // posted.
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
            // Started under the lock, so two first posts cannot both start a thread.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (queue_.empty()) return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            // Run without the lock, so posting never waits for a running job.
            work();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::thread thread_;
    bool stop_ = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

bool FileJob::IsDone() const {
    // Wait lets go of the mutex before it is locked again below; std::mutex cannot be locked twice
    // by one thread.
    if (waitForJobs.load()) Wait();
    std::lock_guard lock(mutex_);
    return finished_;
}

void FileJob::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_; });
}

void FileJob::Finish() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
}

std::shared_ptr<FileJob> FileWorker::Post(std::function<void()> work) {
    auto job = std::make_shared<FileJob>();
    // The closure shares ownership of the job, so the poster may drop its pointer early.
    TheWorker().Post([job, work = std::move(work)] {
        work();
        job->Finish();
    });
    return job;
}

void FileWorker::SetWaitForJobs(bool wait) {
    waitForJobs = wait;
}

bool FileWorker::WaitsForJobs() {
    return waitForJobs;
}

}  // namespace engine::storage
