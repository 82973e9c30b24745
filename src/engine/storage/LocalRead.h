#pragma once
// An asynchronous read of a local address (see LocalFile), for loads that must not hold the frame:
// start it, then poll IsDone once a frame; the result is read on the main thread afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/FileWorker.h"

namespace engine::storage {

class LocalRead {
public:
    static std::shared_ptr<LocalRead> Start(std::string address);

    bool IsDone() const { return job_->IsDone(); }
    // Empty when the read succeeded. Read these only once IsDone() is true.
    const std::string& Error() const { return error_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    const std::string& Address() const { return address_; }

private:
    std::string address_;
    std::string error_;
    std::vector<uint8_t> bytes_;
    std::shared_ptr<FileJob> job_;
};

}  // namespace engine::storage
