/*
 * Replaces files by way of a temporary neighbour and reads them whole, using POSIX calls directly.
 * A write goes through create, write, flush, close and rename in that order, and a failure in one
 * of these steps ends in a shared cleanup that removes the temporary file. Reading starts from the
 * size the file reports but trusts only the bytes that arrive.
 */
#include "engine/storage/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine::storage {
namespace {

// Reads errno, so it must run before another system call can change it. In Write it is evaluated
// as an argument of fail, ahead of the close and unlink there.
std::string Reason(const std::string& what, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    // write may take fewer bytes than offered, so the rest is offered again from done; a signal
    // before the first byte just means another try.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool WholeFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error) {
    static std::atomic<uint64_t> counter{0};
    std::filesystem::path temp = path;
    // The process id separates processes and the atomic counter separates calls within one, so
    // parallel writes to one path use different temporary files. Being in the same folder keeps
    // the rename within one file system.
    temp += fmt::format(".part-{}-{}", ::getpid(), counter++);
    auto fail = [&](std::string reason, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        if (error) *error = std::move(reason);
        return false;
    };
    // O_EXCL refuses a name that exists already instead of writing into it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(Reason("cannot create", temp), -1);
    if (!WriteAll(fd, bytes)) return fail(Reason("cannot write", temp), fd);
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) return fail(Reason("cannot flush", temp), fd);
    // Passes -1 on failure because the descriptor must not be closed a second time.
    if (::close(fd) != 0) return fail(Reason("cannot close", temp), -1);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(Reason("cannot replace", path), -1);
    // The rename itself must reach the disk too, or a crash could bring back the old name.
    std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool WholeFile::Write(const std::filesystem::path& path, std::string_view text, std::string* error) {
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

std::optional<std::vector<uint8_t>> WholeFile::Read(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // The error_code overload does not throw; a missing path and a folder both end here.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = fmt::format("no file {}", path.string());
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = Reason("cannot open", path);
        return std::nullopt;
    }
    // Read in large blocks into room for the size the file has now; a file that grows meanwhile
    // spills into a block of its own and is appended, one that shrinks is cut to what was read.
    struct stat st {};
    std::vector<uint8_t> bytes(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    size_t done = 0;
    std::vector<uint8_t> spill;
    while (true) {
        bool inside = done < bytes.size();
        // Even a file of unchanged size gets here once, as only a read that returns 0 proves the
        // end.
        if (!inside && spill.empty()) spill.resize(size_t{1} << 16);
        uint8_t* to = inside ? bytes.data() + done : spill.data();
        size_t room = inside ? bytes.size() - done : spill.size();
        ssize_t n = ::read(fd, to, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = Reason("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Example: 10 bytes expected, 15 present. The first read fills 10, the next puts 5 into
        // spill, and appending them brings bytes.size() and done to 15 together.
        if (!inside) bytes.insert(bytes.end(), spill.begin(), spill.begin() + n);
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(done);
    return bytes;
}

}  // namespace engine::storage
