/*
 * Init hands the bytes of an existing file to `target` and then runs the callback, even when
 * `target` is unset or the read gives nothing; an empty or missing path returns before the
 * callback is stored.
 */
#include "game/content/OfflineBundleManager.h"

#include <filesystem>

#include "engine/scene/Log.h"
#include "engine/storage/WholeFile.h"

namespace game::bundlekit {

void OfflineBundleManager::Init(const std::string& path, std::function<void()> callback) {
    if (path.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::Error(path + " No Find");
        return;
    }
    _initCallback = std::move(callback);
    auto bytes = engine::storage::WholeFile::Read(path);
    if (!target)
        engine::Log::Error("OfflineBundleManager has no bundle manager to add to");
    else if (bytes)
        target->InitOffline(*bytes, nullptr);
    InitComplete();
}

void OfflineBundleManager::InitComplete() {
    if (_initCallback) {
        std::function<void()> callback = std::move(_initCallback);
        // A moved-from std::function holds an unspecified value; clearing it keeps a second
        // InitComplete from running the callback again.
        _initCallback = nullptr;
        callback();
    }
}

}  // namespace game::bundlekit

DEFINE_DESCRIPTION(game::bundlekit::OfflineBundleManager)
