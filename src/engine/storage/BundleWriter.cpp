#include "engine/storage/BundleWriter.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/storage/WholeFile.h"

namespace engine::storage {
namespace {

// A fixed time stamp on every member keeps the archive's bytes a function of its content.
constexpr time_t kStamp = 1577836800;  // 2020-01-01

}  // namespace

void BundleWriter::Add(std::string name, std::string kind, std::vector<uint8_t> bytes) {
    for (const auto& e : entries_)
        if (e.name == name) throw BundleError(fmt::format("bundle entry {} added twice", name));
    entries_.push_back({std::move(name), std::move(kind), std::move(bytes)});
}

std::vector<uint8_t> BundleWriter::ToBytes() const {
    if (entries_.empty()) throw BundleError("a bundle needs at least one entry");
    nlohmann::ordered_json manifest;
    manifest["format"] = Bundle::kFormat;
    manifest["main"] = entries_.front().name;
    manifest["entries"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < entries_.size(); ++i)
        manifest["entries"].push_back(
            {{"name", entries_[i].name}, {"kind", entries_[i].kind}, {"file", fmt::format("data/{}", i)}});
    std::string manifestText = manifest.dump(1);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw BundleError(fmt::format("cannot make a bundle: {}", zip_error_strerror(&error)));
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(buffer);
        throw BundleError(fmt::format("cannot make a bundle: {}", zip_error_strerror(&error)));
    }
    zip_source_keep(buffer);
    auto fail = [&](const std::string& what) {
        std::string why = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(buffer);
        return BundleError(fmt::format("cannot make a bundle: {}: {}", what, why));
    };
    auto addMember = [&](const std::string& file, const void* data, size_t size) {
        zip_source_t* s = zip_source_buffer(zip, data, size, 0);
        zip_int64_t index = s ? zip_file_add(zip, file.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (s) zip_source_free(s);
            throw fail(file);
        }
        zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), kStamp, 0);
    };
    addMember(std::string(Bundle::kManifestName), manifestText.data(), manifestText.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        addMember(fmt::format("data/{}", i), entries_[i].bytes.data(), entries_[i].bytes.size());
    if (zip_close(zip) != 0) throw fail("close");

    std::vector<uint8_t> out;
    if (zip_source_open(buffer) != 0) {
        zip_source_free(buffer);
        throw BundleError("cannot read the bundle made in memory");
    }
    zip_source_seek(buffer, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    out.resize(size > 0 ? static_cast<size_t>(size) : 0);
    zip_int64_t got = out.empty() ? 0 : zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (got != size) throw BundleError("cannot read the bundle made in memory");
    return out;
}

void BundleWriter::WriteFile(const std::filesystem::path& path) const {
    std::vector<uint8_t> bytes = ToBytes();
    std::string error;
    if (!WholeFile::Write(path, bytes, &error)) throw BundleError(fmt::format("cannot write bundle: {}", error));
}

}  // namespace engine::storage
