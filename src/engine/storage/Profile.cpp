/*
 * Keeps the current profile folder and the descriptor of its lock file in process-wide state. The
 * lock lasts as long as that descriptor is open, so the system also releases it when the process
 * dies.
 */
#include "engine/storage/Profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {
std::filesystem::path folder;
int lockFd = -1;
}  // namespace

std::filesystem::path Profile::DefaultFolder() {
    // An empty XDG_DATA_HOME counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "pulpstrike";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/pulpstrike";
}

void Profile::Open(const std::filesystem::path& dir) {
    // The old lock goes first: a second descriptor on the same lock file would conflict with it
    // even within this process.
    Close();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error(fmt::format("cannot make the profile folder {}: {}", dir.string(), ec.message()));
    ::chmod(dir.c_str(), 0700);
    std::filesystem::path lock = dir / "pulpstrike.lock";
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and the lock
    // with it.
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error(fmt::format("cannot open {}", lock.string()));
    // LOCK_NB fails at once instead of waiting for the other copy to exit.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw std::runtime_error(fmt::format(
            "Pulpstrike is already running with the profile {}. Close it, or pass another --profile.", dir.string()));
    }
    lockFd = fd;
    folder = std::filesystem::absolute(dir).lexically_normal();
    std::filesystem::create_directories(FilesFolder(), ec);
}

void Profile::Close() {
    if (lockFd >= 0) ::close(lockFd);
    // With -1 a repeated Close does nothing.
    lockFd = -1;
}

const std::filesystem::path& Profile::Folder() {
    return folder;
}

std::filesystem::path Profile::FilesFolder() {
    return folder / "files";
}

}  // namespace engine
