#pragma once
// The temporary file of one download ("name.download" beside the target "name"): the bytes received so far and,
// after a transfer that stopped once the server had answered, a 32-digit trailer with the answer's Last-Modified
// time, so that the next attempt can continue where this one stopped.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/storage/Digest.h"

namespace game::bundlekit {

class DownloadContent {
public:
    enum class State { Downloading = 0, Canceling = 1, Completed = 2, Failed = 3 };

    static constexpr const char* TEMP_EXTENSION_NAME = ".download";
    static constexpr size_t m_Buffer_SIZE = 1024;
    static constexpr size_t FILE_LAST_MODIFIED_SIZE = 32;

    // Opens the temporary file of fileFullName: a new empty one with newFile or when there is none, else the
    // existing one, continued after its data when its trailer reads well and started over otherwise.
    DownloadContent(std::string fileFullName, bool newFile);
    ~DownloadContent();
    DownloadContent(const DownloadContent&) = delete;
    DownloadContent& operator=(const DownloadContent&) = delete;

    std::atomic<State> state{State::Downloading};
    const std::string fileFullName;
    int64_t lastTimeCompletedLength = 0;  // bytes of the remote file already in the temporary file
    int64_t lastModified = 0;             // 100-ns ticks since 1 January of year 1; 0 is that earliest date

    bool IsOpen() const { return fd_ >= 0; }
    std::string TempFileName() const { return fileFullName + TEMP_EXTENSION_NAME; }
    // The remote file starts over: the data so far is dropped.
    void StartOver();
    // Appends one block (at most m_Buffer_SIZE bytes) at the write position; false with error() on failure.
    bool Write(std::span<const uint8_t> block);
    int64_t WritePosition() const { return position_; }
    const std::string& error() const { return error_; }

    // Ends the transfer. answered: whether the server had answered; answerLastModified: the time to keep in the
    // trailer of a failed transfer. A completed one replaces the target; a failed one keeps its data and trailer;
    // one that never got an answer leaves no temporary file. Returns false when the target could not be replaced.
    bool Close(bool answered, int64_t answerLastModified);

    // Keeps an MD5 of the data from here on, the data already in the file included (read back once).
    void KeepDigest();
    // The MD5 of the data written, in hexadecimal; empty unless KeepDigest was called (or it failed).
    std::string DigestHex() const;

    // Ends the transfer keeping nothing: the temporary file is deleted, the target left as it is. For data that
    // must not be continued, such as a file that does not match what was expected of it.
    void Discard();

    static int64_t TicksFromUnixSeconds(int64_t seconds);
    static int64_t UnixSecondsFromTicks(int64_t ticks);

private:
    void Open(bool newFile);

    std::unique_ptr<engine::Md5Stream> digest_;
    bool digestFailed_ = false;
    int fd_ = -1;
    int64_t position_ = 0;
    std::string error_;
};

}  // namespace game::bundlekit
