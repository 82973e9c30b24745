/*
 * Looks up archive entries by name and returns their content in memory, on a libzip handle held
 * from construction to destruction. A missing name gives an empty optional, while an entry that
 * exists but cannot be read in full throws ZipReadError.
 */
#include "engine/storage/ZipEntries.h"

#include <zip.h>

#include <fmt/format.h>

namespace engine::storage {

ZipEntries::ZipEntries(const std::filesystem::path& file) : path_(file.string()) {
    int error = 0;
    archive_ = zip_open(path_.c_str(), ZIP_RDONLY, &error);
    if (!archive_) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        std::string text = zip_error_strerror(&why);
        zip_error_fini(&why);
        throw ZipReadError(fmt::format("cannot open {}: {}", path_, text));
    }
}

ZipEntries::~ZipEntries() {
    if (archive_) zip_discard(archive_);
}

std::vector<std::string> ZipEntries::Names() const {
    std::vector<std::string> out;
    zip_int64_t n = zip_get_num_entries(archive_, 0);
    // In archive order; an entry whose name libzip cannot give is left out.
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) out.emplace_back(name);
    return out;
}

std::optional<std::string> ZipEntries::Read(std::string_view name) const {
    std::string key(name);
    // Without flags the match is exact, including case and folders.
    zip_int64_t index = zip_name_locate(archive_, key.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw ZipReadError(fmt::format("{} in {}: no size", key, path_));
    // Checked before the buffer is allocated, so the stated size cannot demand more than 67108864
    // bytes; exactly that many still pass.
    if (st.size > kMaxEntryBytes) throw ZipReadError(fmt::format("{} in {}: too large", key, path_));
    zip_file_t* f = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!f) throw ZipReadError(fmt::format("{} in {}: cannot be opened", key, path_));
    std::string bytes(st.size, '\0');
    zip_int64_t got = st.size ? zip_fread(f, bytes.data(), st.size) : 0;
    zip_fclose(f);
    // A short read counts as damage, so callers never get a partly filled buffer.
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size)
        throw ZipReadError(fmt::format("{} in {}: damaged", key, path_));
    return bytes;
}

}  // namespace engine::storage
