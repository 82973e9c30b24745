// The manager's initialisation: reading the dependency file.
#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/Log.h"
#include "engine/storage/LocalRead.h"
#include "engine/storage/WholeFile.h"
#include "game/content/AssetBundleDataBinaryReader.h"
#include "game/content/AssetBundleManager.h"

namespace game::bundlekit {

void AssetBundleManager::Init(std::function<void()> callback) {
    _initCallback = std::move(callback);
    engine::StartRoutine(this, LoadDepInfo());
}

engine::Routine AssetBundleManager::LoadDepInfo() {
    std::string cached = fmt::format("{0}/{1}", pathResolver->BundleCacheDir(), pathResolver->DependFileName());
    bool ready = false;
    std::error_code ec;
    if (std::filesystem::exists(cached, ec)) {
        auto bytes = engine::storage::WholeFile::Read(cached);
        if (bytes && Init(*bytes, nullptr)) {
            ready = true;
        } else {
            // A damaged copy would hide the packaged file at every start: it gives way.
            engine::Log::Error(fmt::format("{} cannot be read; using the packaged copy", cached));
            std::filesystem::remove(cached, ec);
        }
    }
    if (!ready) {
        auto read =
            engine::storage::LocalRead::Start(pathResolver->GetBundleSourceFile(pathResolver->DependFileName(), true));
        engine::WaitUntil done{[read] { return read->IsDone(); }};
        co_await done;
        if (!read->Error().empty()) {
            engine::Log::Error(fmt::format("{0} not exist!", cached));
        } else if (Init(read->Bytes(), nullptr)) {
            std::string why;
            if (!engine::storage::WholeFile::Write(cached, read->Bytes(), &why))
                engine::Log::Warning(fmt::format("cannot keep a copy of the dependency file: {}", why));
        } else {
            engine::Log::Error(fmt::format("the packaged dependency file {} cannot be read", read->Address()));
        }
    }
    if (_initCallback) {
        std::function<void()> callback = std::move(_initCallback);
        _initCallback = nullptr;
        callback();
    }
}

bool AssetBundleManager::Init(std::span<const uint8_t> depStream, std::function<void()> callback) {
    bool ok = false;
    if (depStream.size() >= 5 && depStream[0] == 'A' && depStream[1] == 'B' && depStream[2] == 'D') {
        std::unique_ptr<AssetBundleDataReader> reader;
        if (depStream[3] == 'T')
            reader = std::make_unique<AssetBundleDataReader>();
        else
            reader = std::make_unique<AssetBundleDataBinaryReader>();
        ok = reader->Read(depStream);
        if (ok)
            _depInfoReader = std::move(reader);
        else
            engine::Log::Error(fmt::format("dependency file: {}", reader->Problem()));
        engine::Log::Info(
            fmt::format("AssetBundleManager Init ab cnt :{}", _depInfoReader ? _depInfoReader->infoMap.size() : 0));
    } else {
        engine::Log::Error("dependency file: too short or not begun with ABD");
    }
    if (callback) callback();
    return ok;
}

void AssetBundleManager::InitOffline(std::span<const uint8_t> depStream, std::function<void()> callback) {
    if (depStream.size() >= 5 && depStream[0] == 'A' && depStream[1] == 'B' && depStream[2] == 'D') {
        if (!_depInfoReader)
            engine::Log::Error("no dependency data to add to");
        else if (!_depInfoReader->Read(depStream))
            engine::Log::Error(fmt::format("dependency file: {}", _depInfoReader->Problem()));
    }
    if (callback) callback();
}

void AssetBundleManager::InitComplete() {}

}  // namespace game::bundlekit
