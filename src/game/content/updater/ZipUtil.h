#pragma once
// Unpacks the updater's archives: the multi-file package compressed as one LZMA stream (records of a header line
// "path,size" and size bytes of data), and ordinary ZIP archives; each blocking or as a routine that writes one
// file per frame (started on a component with engine::StartRoutine; an error ends it as a logged fault).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace game::bundlekit {

class ZipUtil {
public:
    // The decompressed package and the read position in it.
    struct LzmaData {
        std::vector<uint8_t> bytes;
        size_t position = 0;
    };

    static constexpr size_t kHeaderLineMax = 1024;
    static constexpr size_t kCopyBlock = 8192;

    // Unpacks the package zipPath/zipName into savePath. A package that cannot be opened or decoded throws
    // engine::storage::ArchiveError; a bad record is logged and ends the unpacking.
    static void DecompressLzma(std::string zipPath, std::string savePath, std::string zipName);
    // The same, one file per frame; zipFileCallback gets the read position and the data's length after each file.
    static engine::Routine Async_DecompressLzma(std::string zipPath, std::string savePath, std::string zipName,
                                                std::function<void(int64_t, int64_t)> zipFileCallback);
    // Replaces intoPath with up to fileLen bytes read from data; throws when it cannot.
    static void WriteToLocal(LzmaData& data, int fileLen, const std::string& intoPath);

    // Unpacks the archive at path into the folder that holds it, leaving files that exist already. A missing
    // archive is logged. A damaged archive, a climbing name or an entry that cannot be written throws
    // engine::storage::ArchiveError, keeping the files written before it; the finish callback is then not called.
    static void UnZip(std::string path, std::function<void(const std::string&, int, int)> zipFileCallback,
                      std::function<void()> zipFinishCallback);
    // The same as a routine that overwrites existing files and, when given a callback, yields after each file.
    static engine::Routine Async_UnZip(std::string path, std::function<void(int, int)> zipFileCallback);

    static int m_TotalCount;
    static int m_NowCount;

private:
    enum class RecordResult { Written, End, Stop };
    static RecordResult ReadRecord(LzmaData& data, const std::string& savePath);
    static LzmaData OpenPackage(const std::string& zipPath, const std::string& savePath, const std::string& zipName);
};

}  // namespace game::bundlekit
