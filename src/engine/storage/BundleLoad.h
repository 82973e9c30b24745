#pragma once
// An asynchronous bundle load: the file is read and unpacked on the storage thread while the main
// thread polls IsDone() once a frame; the bundle is taken on the main thread in a later frame.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Bundle.h"
#include "engine/storage/FileWorker.h"

namespace engine::storage {

class BundleLoad {
public:
    // Loads the bundle at a local address or path (see LocalFile). With `keepBytes` the file's
    // bytes stay available, so that the caller can store a copy of what it loaded.
    static std::shared_ptr<BundleLoad> Start(std::string address, bool keepBytes = false);

    bool IsDone() const { return job_->IsDone(); }
    // From 0 to 1: 0.5 once the file is read, 1 once it is unpacked (or the load failed).
    float Progress() const { return IsDone() ? 1.0f : progress_.load(std::memory_order_relaxed); }
    // Read these only once IsDone() is true. Error is empty when the bundle opened.
    const std::string& Error() const { return error_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // The loaded bundle, listed among the open bundles; none after a failure or a second call.
    // Main thread only.
    std::unique_ptr<Bundle> TakeBundle();

private:
    std::string address_;
    std::string error_;
    std::vector<uint8_t> bytes_;
    std::unique_ptr<Bundle> bundle_;
    std::shared_ptr<FileJob> job_;
    std::atomic<float> progress_{0.0f};
};

}  // namespace engine::storage
