#include "game/content/updater/ZipUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/scene/Log.h"
#include "engine/storage/ArchiveError.h"
#include "engine/storage/AtomicFileWriter.h"
#include "engine/storage/LzmaAlone.h"
#include "engine/storage/SafePath.h"
#include "engine/storage/ZipArchive.h"

namespace game::bundlekit {
namespace fs = std::filesystem;
using engine::storage::ArchiveError;

int ZipUtil::m_TotalCount = 0;
int ZipUtil::m_NowCount = 0;

namespace {

constexpr uint8_t kLineFeed = 10;

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseSize(std::string_view field) {
    field = TrimSpaces(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
    return value;
}

}  // namespace

ZipUtil::LzmaData ZipUtil::OpenPackage(const std::string& zipPath, const std::string& savePath,
                                       const std::string& zipName) {
    fs::create_directories(savePath);
    LzmaData data;
    data.bytes = engine::storage::LzmaAlone::DecodeFile(fs::path(zipPath) / zipName);
    return data;
}

void ZipUtil::WriteToLocal(LzmaData& data, int fileLen, const std::string& intoPath) {
    if (fileLen < 0) throw ArchiveError(fmt::format("negative file size {} for {}", fileLen, intoPath));
    size_t count = std::min(static_cast<size_t>(fileLen), data.bytes.size() - data.position);
    engine::storage::AtomicFileWriter::WriteWhole(intoPath,
                                                  std::span<const uint8_t>(data.bytes.data() + data.position, count));
    data.position += count;
}

ZipUtil::RecordResult ZipUtil::ReadRecord(LzmaData& data, const std::string& savePath) {
    try {
        const uint8_t* begin = data.bytes.data() + data.position;
        const uint8_t* end = data.bytes.data() + data.bytes.size();
        const uint8_t* lf = std::find(begin, end, kLineFeed);
        if (static_cast<size_t>(lf - begin) > kHeaderLineMax)
            throw ArchiveError(fmt::format("header line longer than {} bytes", kHeaderLineMax));
        if (lf == end) return RecordResult::End;  // a header line that the data ends in is not a record
        std::string line(reinterpret_cast<const char*>(begin), static_cast<size_t>(lf - begin));
        data.position += line.size() + 1;
        size_t comma = line.find(',');
        if (comma == std::string::npos) throw ArchiveError(fmt::format("header line without size: {}", line));
        std::string path = line.substr(0, comma);
        std::string rest = line.substr(comma + 1);
        std::string sizeField = rest.substr(0, rest.find(','));
        std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        auto size = ParseSize(sizeField);
        if (!size) {
            engine::Log::Error("File size exception!!! -->> " + sizeField);
            return RecordResult::Stop;
        }
        if (name.empty() || name == "." || name == "..")
            throw ArchiveError(fmt::format("record name does not name a file: \"{}\"", path));
        WriteToLocal(data, *size, (fs::path(savePath) / name).string());
        return RecordResult::Written;
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
        return RecordResult::Stop;
    }
}

void ZipUtil::DecompressLzma(std::string zipPath, std::string savePath, std::string zipName) {
    LzmaData data = OpenPackage(zipPath, savePath, zipName);
    while (data.position < data.bytes.size())
        if (ReadRecord(data, savePath) != RecordResult::Written) break;
}

engine::Routine ZipUtil::Async_DecompressLzma(std::string zipPath, std::string savePath, std::string zipName,
                                              std::function<void(int64_t, int64_t)> zipFileCallback) {
    LzmaData data = OpenPackage(zipPath, savePath, zipName);
    while (data.position < data.bytes.size()) {
        if (ReadRecord(data, savePath) != RecordResult::Written) break;
        if (zipFileCallback)
            zipFileCallback(static_cast<int64_t>(data.position), static_cast<int64_t>(data.bytes.size()));
        auto next = engine::NextFrame();
        co_await next;
    }
}

void ZipUtil::UnZip(std::string path, std::function<void(const std::string&, int, int)> zipFileCallback,
                    std::function<void()> zipFinishCallback) {
    if (!fs::is_regular_file(path)) {
        engine::Log::Error("Path No Find :" + path);
        return;
    }
    fs::path folder = fs::path(path).parent_path();
    engine::storage::ZipArchive archive(path);
    m_NowCount = 0;
    m_TotalCount = static_cast<int>(archive.EntryCount());
    for (int64_t i = 0; i < archive.EntryCount(); ++i) {
        auto entry = archive.EntryAt(i);
        auto target = engine::storage::SafePath::JoinInside(folder, entry.name);
        if (!target) throw ArchiveError(fmt::format("{}: entry leads outside the folder: {}", path, entry.name));
        if (entry.isFolder) {
            fs::create_directories(*target);
            continue;
        }
        if (fs::exists(*target)) continue;
        archive.ExtractTo(i, *target, kCopyBlock);
        if (zipFileCallback) zipFileCallback(entry.name, m_NowCount, m_TotalCount);
        ++m_NowCount;
    }
    archive.Close();
    if (zipFinishCallback) zipFinishCallback();
}

engine::Routine ZipUtil::Async_UnZip(std::string path, std::function<void(int, int)> zipFileCallback) {
    if (!fs::is_regular_file(path)) {
        engine::Log::Error("Path No Find :" + path);
        co_return;
    }
    fs::path folder = fs::path(path).parent_path();
    engine::storage::ZipArchive archive(path);
    m_NowCount = 0;
    m_TotalCount = static_cast<int>(archive.EntryCount());
    for (int64_t i = 0; i < archive.EntryCount(); ++i) {
        auto entry = archive.EntryAt(i);
        auto target = engine::storage::SafePath::JoinInside(folder, entry.name);
        if (!target) throw ArchiveError(fmt::format("{}: entry leads outside the folder: {}", path, entry.name));
        if (entry.isFolder) {
            fs::create_directories(*target);
            continue;
        }
        archive.ExtractTo(i, *target, kCopyBlock);
        if (zipFileCallback) {
            zipFileCallback(m_NowCount, m_TotalCount);
            ++m_NowCount;
            auto next = engine::NextFrame();
            co_await next;
        } else {
            ++m_NowCount;
        }
    }
    archive.Close();
}

}  // namespace game::bundlekit
