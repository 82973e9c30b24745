/*
 * Wraps a libzip handle that is opened read-only with consistency checks and reports failures as
 * ArchiveError. UnpackAll drives the other methods in two passes: it first lists the entries and
 * resolves their targets, then creates folders and extracts files. Once Close has run, the reading
 * methods throw instead of touching the handle.
 */
#include "engine/storage/ZipArchive.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/storage/ArchiveError.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/SafePath.h"

namespace engine::storage {

ZipArchive::ZipArchive(const std::filesystem::path& file) : path_(file.string()) {
    int error = 0;
    archive_ = zip_open(path_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive_) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        // The text is copied into message before zip_error_fini releases the details it comes
        // from.
        std::string message = fmt::format("cannot open archive {}: {}", path_, zip_error_strerror(&details));
        zip_error_fini(&details);
        throw ArchiveError(message);
    }
}

ZipArchive::~ZipArchive() {
    Close();
}

void ZipArchive::Close() {
    // Discard frees the handle without writing anything back. Clearing the pointer lets the
    // destructor call Close again after an explicit Close.
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
}

int64_t ZipArchive::EntryCount() const {
    if (!archive_) throw ArchiveError("archive closed: " + path_);
    return zip_get_num_entries(archive_, 0);
}

ZipArchive::Entry ZipArchive::EntryAt(int64_t index) const {
    if (!archive_) throw ArchiveError("archive closed: " + path_);
    zip_stat_t st;
    zip_stat_init(&st);
    // A negative index becomes a huge unsigned one, which libzip rejects, so it ends in the same
    // exception as an index past the end.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
        throw ArchiveError(fmt::format("{}: entry {}: {}", path_, index, zip_strerror(archive_)));
    Entry e;
    e.name = st.name;
    // ZIP has no separate folder type here: a name ending in "/" marks one.
    e.isFolder = !e.name.empty() && e.name.back() == '/';
    // 0 also stands for a size the archive does not give.
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    return e;
}

void ZipArchive::ExtractTo(int64_t index, const std::filesystem::path& target, size_t blockSize) const {
    if (!archive_) throw ArchiveError("archive closed: " + path_);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0), &zip_fclose);
    if (!in) throw ArchiveError(fmt::format("{}: entry {}: {}", path_, index, zip_strerror(archive_)));
    // Created only once the entry has opened, so an entry that cannot be opened never gets as far
    // as the target.
    AtomicFileWriter out(target);
    std::vector<uint8_t> block(blockSize);
    for (;;) {
        zip_int64_t n = zip_fread(in.get(), block.data(), block.size());
        if (n < 0) throw ArchiveError(fmt::format("{}: entry {}: {}", path_, index, zip_file_strerror(in.get())));
        if (n == 0) break;
        out.Write(std::span<const uint8_t>(block.data(), static_cast<size_t>(n)));
    }
    // Reached only after a read has returned 0, the end of the data; a read error throws past it,
    // and the output is never committed.
    out.Commit();
}

int64_t ZipArchive::UnpackAll(const std::filesystem::path& archive, const std::filesystem::path& folder,
                              const UnpackOptions& options) {
    ZipArchive zip(archive);
    int64_t count = zip.EntryCount();
    // Index i means the same entry in targets, in entries and in the archive. The first loop fills
    // every slot or throws, which is why the second may dereference without a check.
    std::vector<std::optional<std::filesystem::path>> targets;
    std::vector<Entry> entries;
    for (int64_t i = 0; i < count; ++i) {
        entries.push_back(zip.EntryAt(i));
        auto target = SafePath::JoinInside(folder, entries.back().name);
        if (!target)
            throw ArchiveError(fmt::format("{}: entry leads outside the folder: {}", zip.path_, entries.back().name));
        targets.push_back(std::move(target));
    }
    std::filesystem::create_directories(folder);
    int64_t written = 0;
    for (int64_t i = 0; i < count; ++i) {
        const auto& target = *targets[static_cast<size_t>(i)];
        if (entries[static_cast<size_t>(i)].isFolder) {
            std::filesystem::create_directories(target);
            continue;
        }
        // A file left as it is neither counts as written nor reaches onFile.
        if (!options.overwrite && std::filesystem::exists(target)) continue;
        // Archives need not list a folder before its files, or at all.
        std::filesystem::create_directories(target.parent_path());
        zip.ExtractTo(i, target);
        // For "a/", "a/x" and "a/y" the calls get (0, 3) and (1, 3), and the result is 2: the
        // total includes folders, the running number does not.
        if (options.onFile) options.onFile(entries[static_cast<size_t>(i)].name, written, count);
        ++written;
    }
    return written;
}

}  // namespace engine::storage
