#include "engine/storage/BundleLoad.h"

#include "engine/storage/LocalFile.h"

namespace engine::storage {

std::shared_ptr<BundleLoad> BundleLoad::Start(std::string address, bool keepBytes) {
    auto load = std::make_shared<BundleLoad>();
    load->address_ = std::move(address);
    load->job_ = FileWorker::Post([load, keepBytes] {
        std::string error;
        auto bytes = LocalFile::Read(load->address_, &error);
        if (!bytes) {
            load->error_ = error.empty() ? "cannot read " + load->address_ : error;
            return;
        }
        load->progress_.store(0.5f, std::memory_order_relaxed);
        try {
            load->bundle_ = Bundle::Open(*bytes, load->address_);
        } catch (const std::exception& e) {
            load->error_ = e.what();
        }
        if (keepBytes) load->bytes_ = std::move(*bytes);
    });
    return load;
}

std::unique_ptr<Bundle> BundleLoad::TakeBundle() {
    job_->Wait();
    if (bundle_) bundle_->List();
    return std::move(bundle_);
}

}  // namespace engine::storage
