#include "engine/storage/AtomicFileWriter.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/storage/ArchiveError.h"

namespace engine::storage {
namespace {
constexpr mode_t kFileMode = 0644;
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    std::string pattern = (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ < 0) throw ArchiveError(fmt::format("cannot create {}: {}", target_.string(), std::strerror(errno)));
    temp_ = name.data();
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
    }
}

void AtomicFileWriter::Write(std::span<const uint8_t> bytes) {
    if (fd_ < 0) throw ArchiveError("write after commit: " + target_.string());
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ArchiveError(fmt::format("cannot write {}: {}", target_.string(), std::strerror(errno)));
        }
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
}

void AtomicFileWriter::Commit() {
    if (fd_ < 0) throw ArchiveError("commit twice: " + target_.string());
    // mkstemp makes the file private; the result gets the permissions of an ordinary data file.
    ::fchmod(fd_, kFileMode);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw ArchiveError(fmt::format("cannot write {}: {}", target_.string(), std::strerror(errno)));
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        throw ArchiveError(fmt::format("cannot replace {}: {}", target_.string(), std::strerror(errno)));
    temp_.clear();
}

void AtomicFileWriter::WriteWhole(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
    AtomicFileWriter writer(target);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace engine::storage
