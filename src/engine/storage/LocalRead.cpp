#include "engine/storage/LocalRead.h"

#include "engine/storage/LocalFile.h"

namespace engine::storage {

std::shared_ptr<LocalRead> LocalRead::Start(std::string address) {
    auto read = std::make_shared<LocalRead>();
    read->address_ = std::move(address);
    // The worker fills the fields before the job is marked done; the main thread reads them after.
    read->job_ = FileWorker::Post([read] {
        std::string error;
        auto bytes = LocalFile::Read(read->address_, &error);
        if (bytes) {
            read->bytes_ = std::move(*bytes);
        } else {
            read->error_ = error.empty() ? "cannot read " + read->address_ : error;
        }
    });
    return read;
}

}  // namespace engine::storage
