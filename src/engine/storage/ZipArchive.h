#pragma once
// Reads a ZIP archive entry by entry, and unpacks whole archives into a folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

struct zip;

namespace engine::storage {

class ZipArchive {
public:
    struct Entry {
        std::string name;  // as stored, with "/" between folders
        bool isFolder = false;
        uint64_t size = 0;
    };

    // Throws ArchiveError when the file is missing or is no readable archive (a cut one, say).
    explicit ZipArchive(const std::filesystem::path& file);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    int64_t EntryCount() const;
    Entry EntryAt(int64_t index) const;

    // Writes the entry's data to target whole or not at all, reading blocks of blockSize bytes. The target's
    // folder must exist. Throws ArchiveError when the data cannot be read (a damaged entry) or written.
    void ExtractTo(int64_t index, const std::filesystem::path& target, size_t blockSize = kBlockSize) const;

    void Close();

    struct UnpackOptions {
        bool overwrite = true;  // otherwise a file that exists already is left as it is
        // Called after each file written with its name, the number written before it and the entry count.
        std::function<void(const std::string&, int64_t, int64_t)> onFile;
    };
    // Unpacks every entry of archive into folder, making folders as needed, and returns the number of files
    // written. Every name is checked before anything is written: one that leads outside folder (or is rooted)
    // throws ArchiveError and nothing is unpacked. A failure later on keeps the files already written.
    static int64_t UnpackAll(const std::filesystem::path& archive, const std::filesystem::path& folder,
                             const UnpackOptions& options);
    static int64_t UnpackAll(const std::filesystem::path& archive, const std::filesystem::path& folder) {
        return UnpackAll(archive, folder, UnpackOptions{});
    }

    static constexpr size_t kBlockSize = 8192;

private:
    std::string path_;
    ::zip* archive_ = nullptr;
};

}  // namespace engine::storage
