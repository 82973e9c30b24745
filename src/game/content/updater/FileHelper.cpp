/*
 * Copies, writes and measures files for the updater. Text and web-loaded content both go through
 * WriteBytesToFile, while CopyFile uses the file system's own copy; either way the target's folder
 * is made first. A missing source or an unreadable size comes back as a return value, but a folder
 * that cannot be made throws.
 */
#include "game/content/updater/FileHelper.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/net/WebRequest.h"
#include "engine/scene/Log.h"
#include "engine/storage/AtomicFileWriter.h"

namespace game::bundlekit {
namespace fs = std::filesystem;

namespace {

// The extension of the last segment, with its dot: "" when it has none or ends in a dot.
std::string ExtensionOf(const std::string& fileName) {
    size_t slash = fileName.find_last_of('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = fileName.find_last_of('.');
    // A dot before the last slash belongs to a folder: in "v1.2/readme" the dot is at 2 and the
    // segment starts at 5, so there is no extension. "a/b.tar.gz" gives ".gz".
    if (dot == std::string::npos || dot < start || dot + 1 == fileName.size()) return {};
    return fileName.substr(dot);
}

void MakeFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
}

}  // namespace

bool FileHelper::CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
    if (!fs::exists(src)) return false;
    MakeFolderOf(dest);
    fs::copy_file(src, dest, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    return true;
}

bool FileHelper::IgnoreFile(const std::string& fileName, const std::vector<std::string>* ignores) {
    if (!ignores) return false;
    std::string extension = ExtensionOf(fileName);
    for (const auto& entry : *ignores)
        if (entry == extension) return true;
    return false;
}

// Drops the folder as well as the last extension: "a/b.tar.gz" gives "b.tar", and ".meta" gives an
// empty string.
std::string FileHelper::GetPathWithoutExtension(const std::string& fullName) {
    size_t slash = fullName.find_last_of('/');
    std::string name = slash == std::string::npos ? fullName : fullName.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void FileHelper::WriteBytesToFile(const std::string& path, const uint8_t* bytes, int64_t len) {
    MakeFolderOf(path);
    std::span<const uint8_t> data;
    // A negative len cast to size_t would become a huge size, so the span stays empty unless len
    // is above 0.
    if (bytes && len > 0) data = std::span<const uint8_t>(bytes, static_cast<size_t>(len));
    engine::storage::AtomicFileWriter::WriteWhole(path, data);
}

void FileHelper::WriteTextToFile(const std::string& path, const std::string& text) {
    WriteBytesToFile(path, reinterpret_cast<const uint8_t*>(text.data()), static_cast<int64_t>(text.size()));
}

// A missing or unreadable file gives 0, the same as an empty one.
int64_t FileHelper::GetFileSize(const std::string& fileName) {
    std::error_code ec;
    auto size = fs::file_size(fileName, ec);
    return ec ? 0 : static_cast<int64_t>(size);
}

// src and dest are taken by value because the routine can outlive the caller's strings; ok is a
// plain pointer and must stay valid until the routine ends.
engine::Routine FileHelper::CopyPackagedFileToFile(std::string src, std::string dest, bool* ok) {
    if (ok) *ok = false;
    bool isAddress = src.find("://") != std::string::npos;
    auto request = engine::WebRequest::Get(isAddress ? src : "file://" + fs::absolute(src).string());
    auto read = request->SendAndWait();
    co_await read;
    if (!request->error().empty()) {
        engine::Log::Error(fmt::format("{}: {}", src, request->error()));
        co_return;
    }
    const std::string& bytes = request->bytes();
    WriteBytesToFile(dest, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int64_t>(bytes.size()));
    if (ok) *ok = true;
}

}  // namespace game::bundlekit
