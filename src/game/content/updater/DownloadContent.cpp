/*
 * Keeps the data of one download in a temporary file and decides at the end what becomes of it.
 * Opening finds out from the trailer how much can be continued, Write appends at a tracked
 * position and feeds the optional digest, and Close or Discard finishes. The owner sets state
 * before calling Close, which depends on it.
 */
#include "game/content/updater/DownloadContent.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/scene/Log.h"

namespace game::bundlekit {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
// The 719,162 days from 1 January of year 1 to 1 January 1970, times 86,400 seconds.
constexpr int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;
constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // 31 December 9999, 23:59:59.9999999
constexpr mode_t kFileMode = 0644;

// Writes at an explicit offset, so the descriptor's own position plays no part. One pwrite may
// store only part of the data, hence the loop; a call interrupted by a signal is repeated.
bool WriteAll(int fd, const uint8_t* data, size_t size, int64_t at) {
    while (size > 0) {
        ssize_t n = ::pwrite(fd, data, size, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
        at += n;
    }
    return true;
}

// The trailer's tick count, or -1 when the 32 bytes are not one.
int64_t ParseTrailer(const char* text) {
    int64_t value = 0;
    for (size_t i = 0; i < DownloadContent::FILE_LAST_MODIFIED_SIZE; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return -1;
        // Tested before the multiplication, so value never passes kLastTick and cannot overflow 64
        // bits.
        if (value > (kLastTick - (c - '0')) / 10) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int64_t DownloadContent::TicksFromUnixSeconds(int64_t seconds) {
    // Second 0 of 1970 becomes 621,355,968,000,000,000 ticks.
    return (seconds + kSecondsFromYearOneTo1970) * kTicksPerSecond;
}
int64_t DownloadContent::UnixSecondsFromTicks(int64_t ticks) {
    // The division drops fractions of a second.
    return ticks / kTicksPerSecond - kSecondsFromYearOneTo1970;
}

DownloadContent::DownloadContent(std::string fileFullName, bool newFile) : fileFullName(std::move(fileFullName)) {
    Open(newFile);
}

DownloadContent::~DownloadContent() {
    if (fd_ >= 0) ::close(fd_);
}

void DownloadContent::Open(bool newFile) {
    std::error_code ec;
    if (!fileFullName.empty()) {
        auto folder = std::filesystem::path(fileFullName).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    }
    std::string temp = TempFileName();
    // Has to be asked before the open below, which creates the file when it is missing.
    bool exists = !fileFullName.empty() && std::filesystem::is_regular_file(temp, ec);
    if (!fileFullName.empty()) fd_ = ::open(temp.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd_ < 0) {
        engine::Log::Error(fmt::format("[Assets] File Load Error : {}", fileFullName));
        error_ = std::strerror(errno);
        return;
    }
    if (!newFile && exists) {
        struct stat st {};
        // A file of 32 bytes or fewer holds no data before a trailer, so it is started over. One
        // of 1,032 bytes gives 1,000 bytes of data with the trailer at offset 1,000.
        if (::fstat(fd_, &st) == 0 && st.st_size > static_cast<off_t>(FILE_LAST_MODIFIED_SIZE)) {
            char trailer[FILE_LAST_MODIFIED_SIZE];
            int64_t at = st.st_size - static_cast<int64_t>(FILE_LAST_MODIFIED_SIZE);
            if (::pread(fd_, trailer, sizeof trailer, at) == static_cast<ssize_t>(sizeof trailer)) {
                int64_t ticks = ParseTrailer(trailer);
                if (ticks >= 0) {
                    lastModified = ticks;
                    lastTimeCompletedLength = at;
                    // New data is written over the old trailer; Close cuts off whatever remains of
                    // it.
                    position_ = at;
                    return;
                }
            }
        }
    }
    StartOver();
}

// Reads back only the bytes before the write position, so an old trailer never enters the digest.
// A read that fails or ends early marks the digest as failed, and DigestHex then returns an empty
// text.
void DownloadContent::KeepDigest() {
    digest_ = std::make_unique<engine::Md5Stream>();
    digestFailed_ = false;
    std::vector<uint8_t> block(64 * 1024);
    for (int64_t at = 0; at < position_ && fd_ >= 0;) {
        auto want = static_cast<size_t>(std::min<int64_t>(position_ - at, static_cast<int64_t>(block.size())));
        ssize_t n = ::pread(fd_, block.data(), want, at);
        if (n <= 0) {
            digestFailed_ = true;
            return;
        }
        digest_->Update(block.data(), static_cast<size_t>(n));
        at += n;
    }
}

std::string DownloadContent::DigestHex() const {
    if (!digest_ || digestFailed_) return {};
    return engine::Digest::Hex(digest_->Final());
}

void DownloadContent::StartOver() {
    position_ = 0;
    // The digest must cover exactly the bytes before position_, so both go back to the start
    // together.
    if (digest_) {
        digest_->Reset();
        digestFailed_ = false;
    }
    if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0) error_ = std::strerror(errno);
}

bool DownloadContent::Write(std::span<const uint8_t> block) {
    if (fd_ < 0) {
        if (error_.empty()) error_ = "the temporary file is not open";
        return false;
    }
    if (!WriteAll(fd_, block.data(), block.size(), position_)) {
        error_ = std::strerror(errno);
        return false;
    }
    // Advanced only after the whole block is stored: the bytes of a partly written block lie past
    // the position and count neither as data nor in the digest.
    position_ += static_cast<int64_t>(block.size());
    if (digest_) digest_->Update(block.data(), block.size());
    return true;
}

void DownloadContent::Discard() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the file as closed, so that the destructor does not close it again and a later Write
    // fails.
    fd_ = -1;
    std::error_code ec;
    std::filesystem::remove(TempFileName(), ec);
}

bool DownloadContent::Close(bool answered, int64_t answerLastModified) {
    std::string temp = TempFileName();
    bool ok = true;
    if (fd_ >= 0) {
        // Whatever lay past the new data (an old trailer, the rest of a longer file) goes, so that the trailer
        // is always the last 32 bytes and a finished file has exactly the bytes received.
        if (answered && ::ftruncate(fd_, position_) != 0) ok = false;
        if (answered && state == State::Failed) {
            // Padded with zeros to 32 digits: 621355968000000000 gets 14 of them in front.
            std::string trailer = fmt::format("{:0{}}", answerLastModified, FILE_LAST_MODIFIED_SIZE);
            if (!WriteAll(fd_, reinterpret_cast<const uint8_t*>(trailer.data()), trailer.size(), position_)) ok = false;
        }
        // Closing can report a write error that came late, so it counts towards the result.
        if (::close(fd_) != 0) ok = false;
        fd_ = -1;
    }
    std::error_code ec;
    if (!answered) {
        std::filesystem::remove(temp, ec);
        return ok;
    }
    // After Discard there is no temporary file, and the target is left alone.
    if (state == State::Completed && std::filesystem::exists(temp, ec)) {
        if (!ok) return false;
        // Both names are in the same folder, so the rename replaces an old target in one step.
        if (::rename(temp.c_str(), fileFullName.c_str()) != 0) {
            error_ = std::strerror(errno);
            return false;
        }
    }
    return ok;
}

}  // namespace game::bundlekit
