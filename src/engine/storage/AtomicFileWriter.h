#pragma once
// Writes a file so that readers, and a process killed half-way, only ever see the old file or the whole new one:
// the bytes go to a temporary file beside the target, which Commit renames over it.
#include <cstdint>
#include <filesystem>
#include <span>

namespace engine::storage {

class AtomicFileWriter {
public:
    // The target's folder must exist. Throws ArchiveError when the temporary file cannot be made.
    explicit AtomicFileWriter(std::filesystem::path target);
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    // Without a Commit the temporary file is removed and the target stays as it was.
    ~AtomicFileWriter();

    void Write(std::span<const uint8_t> bytes);
    void Commit();

    // The whole file in one call.
    static void WriteWhole(const std::filesystem::path& target, std::span<const uint8_t> bytes);

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
};

}  // namespace engine::storage
