/*
 * Turns a local address into a file path by its form, then reads or probes that file. Package
 * addresses of both forms go through one helper that keeps the name inside the package folder; the
 * other accepted forms are taken as paths unchanged.
 */
#include "engine/storage/LocalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/storage/WholeFile.h"

namespace engine::storage {
namespace {

constexpr std::string_view kFile = "file://";
constexpr std::string_view kJar = "jar:file://";
constexpr std::string_view kJarAssets = "!/assets/";
constexpr std::string_view kLoadAssets = "!assets/";

// NAME inside the package, or none when its "." and ".." segments lead out of it.
std::optional<std::filesystem::path> InsidePackage(std::string_view package, std::string_view name) {
    std::filesystem::path rel = std::filesystem::path(std::string(name)).lexically_normal();
    // Joining an absolute path with "/" would replace the package folder altogether.
    if (rel.is_absolute() || rel.empty()) return std::nullopt;
    auto first = rel.begin();
    // Normalizing leaves unresolved ".." segments only at the front, so testing the first is
    // enough: "a/../../b" becomes "../b" and is refused.
    if (first != rel.end() && *first == "..") return std::nullopt;
    return std::filesystem::path(std::string(package)) / rel;
}

}  // namespace

std::optional<std::filesystem::path> LocalFile::ToPath(std::string_view address) {
    if (address.starts_with(kJar)) {
        std::string_view rest = address.substr(kJar.size());
        auto bang = rest.find(kJarAssets);
        if (bang == std::string_view::npos) return std::nullopt;
        return InsidePackage(rest.substr(0, bang), rest.substr(bang + kJarAssets.size()));
    }
    if (address.starts_with(kFile)) return std::filesystem::path(std::string(address.substr(kFile.size())));
    if (auto bang = address.find(kLoadAssets); bang != std::string_view::npos)
        return InsidePackage(address.substr(0, bang), address.substr(bang + kLoadAssets.size()));
    if (address.find("://") != std::string_view::npos) return std::nullopt;
    return std::filesystem::path(std::string(address));
}

std::optional<std::vector<uint8_t>> LocalFile::Read(std::string_view address, std::string* error) {
    auto path = ToPath(address);
    if (!path) {
        if (error) *error = fmt::format("not a local address: {}", address);
        return std::nullopt;
    }
    return WholeFile::Read(*path, error);
}

bool LocalFile::IsReadable(std::string_view address) {
    auto path = ToPath(address);
    std::error_code ec;
    // With the error code, a missing file gives false instead of an exception.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return false;
    // Opening the file tests the permission too, which its type does not show.
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace engine::storage
