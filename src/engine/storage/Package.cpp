/*
 * Keeps the package folder in one process-wide path and builds the asset address from it. If no
 * folder was set, the first request guesses one from the program's location and stores it.
 */
#include "engine/storage/Package.h"

#include <system_error>

namespace engine::storage {
namespace {

std::filesystem::path& Stored() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path Guess() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = ec ? std::filesystem::current_path() : exe.parent_path();
    // For "/opt/game/bin/app" this tries "/opt/game/bin/package", then "/opt/game/package".
    for (int up = 0; up < 2 && !dir.empty(); ++up) {
        if (std::filesystem::is_directory(dir / "package", ec)) return dir / "package";
        dir = dir.parent_path();
    }
    return (ec ? std::filesystem::current_path() : exe.parent_path()) / "package";
}

}  // namespace

void Package::SetFolder(std::filesystem::path folder) {
    // Made absolute, so a later change of the working directory does not move the package.
    Stored() = std::filesystem::absolute(folder).lexically_normal();
    // Normalizing keeps a trailing "/", so it is stripped here; the root "/" alone stays.
    std::string s = Stored().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    Stored() = s;
}

const std::filesystem::path& Package::Folder() {
    if (Stored().empty()) SetFolder(Guess());
    return Stored();
}

std::string Package::Path() {
    return Folder().string();
}

std::string Package::AssetsAddress() {
    return "jar:file://" + Path() + "!/assets/";
}

}  // namespace engine::storage
