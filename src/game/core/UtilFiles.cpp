// Util: folders, blocking local reads, plain files, the folder wipe and the content version.
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/net/WebRequest.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/window/Window.h"
#include "game/core/Util.h"

namespace fs = std::filesystem;

namespace {

const std::string kVersionKeyText = "cur_version";
const std::string kClearFileKeyText = "is_clear_file_";

std::string FilesFolderText() {
    return engine::Profile::FilesFolder().string();
}

// The folder that `dirs` names, when that is the writable folder or lies inside it. Links on the
// way are resolved as the system resolves them, so a link inside the writable folder cannot lead a
// wipe elsewhere; a link named last is removed as a link.
std::optional<fs::path> WipeTarget(const fs::path& dirs) {
    // Receives the errors of the path calls, so a path that cannot be resolved ends in a refusal
    // instead of an exception.
    std::error_code ec;
    fs::path files = engine::Profile::FilesFolder().lexically_normal();
    fs::path target = fs::absolute(dirs, ec);
    // Trailing separators are stripped first, as "Lua_1/" has an empty filename and the split into
    // parent and name below would lose the folder's own name.
    if (ec) return std::nullopt;
    while (!target.has_filename() && target.has_relative_path()) target = target.parent_path();
    if (target.lexically_normal() == files) return files;
    fs::path root = fs::weakly_canonical(files, ec);
    if (ec) return std::nullopt;
    fs::path name = target.filename();
    // For an ordinary name the parent alone is resolved and the name put back, which keeps a final
    // link unfollowed. "." and ".." are no names of their own, so there the whole path has to be
    // resolved.
    fs::path resolved = name == "." || name == ".." ? fs::weakly_canonical(target, ec)
                                                    : fs::weakly_canonical(target.parent_path(), ec) / name;
    if (ec) return std::nullopt;
    if (resolved == root) return resolved;
    // Compared by path components, not by text. With a root of /data/files, /data/files/Lua_1
    // gives "Lua_1" and is accepted, while /data/files2 gives "../files2" and is refused, although
    // its text starts with the root's.
    fs::path rel = resolved.lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return resolved;
}

// Removes the contents depth first, because a folder can be removed only once it is empty.
// Exceptions are caught at each level of the recursion: a subfolder that fails does not stop its
// siblings, but the parent then is not empty, so its removal fails and is logged too. A path that
// does not exist returns without a log entry.
void DeleteTree(const fs::path& dir) {
    try {
        std::error_code ec;
        auto status = fs::symlink_status(dir, ec);
        if (ec || !fs::exists(status)) return;
        if (fs::is_symlink(status)) {
            // A link in place of a folder: the link goes, what it names stays.
            if (!fs::remove(dir)) throw fs::filesystem_error("cannot remove", dir, std::error_code());
            return;
        }
        std::vector<fs::path> folders, files;
        // The entries are gathered before anything is deleted, so the folder does not change under
        // its iterator. symlink_status does not follow links, so a link to a folder lands in files
        // and is removed as a link.
        for (const auto& entry : fs::directory_iterator(dir)) {
            auto s = entry.symlink_status();
            if (fs::is_directory(s))
                folders.push_back(entry.path());
            else
                files.push_back(entry.path());
        }
        for (const auto& f : folders) DeleteTree(f);
        for (const auto& f : files) fs::remove(f);
        fs::remove(dir);
    } catch (const std::exception&) {
        Modules::LogError("deleteDirs error");
    }
}

}  // namespace

std::string Util::GetPersistentAssetsPath(bool iswww) {
    return (iswww ? "file://" : "") + FilesFolderText() + "/";
}

std::string Util::GetPackagedAssetsPath() {
    return engine::WebRequest::PackageAssetsAddress();
}

// A copy in the writable folder takes precedence over the packaged one. The packaged address is
// returned untested, so a result does not prove that the script exists; IsLuaFileExists checks
// that. GetConfigFilePath follows the same order.
std::string Util::GetLuaFilePath(const std::string& path) {
    std::string candidate = GetPersistentAssetsPath(true) + "Lua_1/" + path + ".lua";
    if (IsFileExists(candidate)) return candidate;
    return GetPackagedAssetsPath() + "Lua_1/" + path + ".lua";
}

std::string Util::GetLuaLocalPath(const std::string& path) {
    return GetLuaFilePath(path);
}

std::string Util::GetConfigFilePath(const std::string& path) {
    std::string candidate = fmt::format("{0}Config/{1}.json", GetPersistentAssetsPath(true), path);
    if (IsFileExists(candidate)) return candidate;
    return fmt::format("{0}Config/{1}.json", GetPackagedAssetsPath(), path);
}

bool Util::IsFileExists(const std::string& path) {
    std::string bytes;
    return engine::WebRequest::ReadLocal(path, bytes);
}

bool Util::IsLuaFileExists(const std::string& path) {
    return IsFileExists(GetLuaFilePath(path));
}

// An empty file gives the same result as a failed load; IsFileExists tells the two apart.
std::string Util::ReadAllBytes(const std::string& path) {
    std::string bytes;
    if (!engine::WebRequest::ReadLocal(path, bytes)) return {};
    return bytes;
}

std::string Util::GetTextFromFile(const std::string& name) {
    return ReadAllBytes(GetConfigFilePath(name));
}

std::string Util::GetConfigText(const std::string& path) {
    return ReadAllBytes(GetConfigFilePath(path));
}

bool Util::SaveFile(const std::string& fileName, const std::string& bytes) {
    fs::path target = fs::path(FilesFolderText()) / fileName;
    std::error_code ec;
    // The error is not checked here: if the folder is missing, opening the temporary file fails
    // and false is returned.
    fs::create_directories(target.parent_path(), ec);
    // Written beside the target and renamed over it, so a cut write never leaves half a file.
    fs::path temp = target;
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the test below and not after
        // the rename.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> Util::ReadFile(const std::string& fileName) {
    fs::path p = fs::path(FilesFolderText()) / fileName;
    std::error_code ec;
    // A folder can be opened as a stream on Linux, so it is ruled out beforehand.
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // Inserting an empty file sets the fail state of ss, but str() still gives an empty text; an
    // empty file thus differs from none.
    ss << in.rdbuf();
    return ss.str();
}

std::optional<std::vector<std::string>> Util::ReadFileList(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Modules::LogWarning("Not find files!");
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::string line;
    // Blank lines are kept as empty entries, and a final line break adds none: "a\r\n\r\nb\n"
    // gives "a", "" and "b".
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The folder itself goes too; SaveFile makes it again when it next writes.
void Util::ClearPersistentAssets() {
    Modules::LogError("ClearPersistentAssets-->" + GetPersistentAssetsPath(false));
    DeleteDirs(FilesFolderText());
}

void Util::DeleteDirs(const std::string& dirs) {
    if (dirs.empty()) return;
    std::optional<fs::path> target = WipeTarget(dirs);
    if (!target) {
        Modules::LogError("deleteDirs error");
        engine::Log::Warning(fmt::format("refused to delete a folder outside the writable folder: {}", dirs));
        return;
    }
    DeleteTree(*target);
}

// On the first call the built-in version is stored as well as returned, so later calls, and
// AddVersion, start from a stored value.
std::string Util::GetVersion() {
    std::string key = GetMd5(kVersionKeyText);
    std::string v = engine::Settings::GetString(key, "");
    if (v.empty()) {
        v = PULPSTRIKE_VERSION;
        SetVersion(v);
    }
    return v;
}

void Util::SetVersion(const std::string& version) {
    engine::Settings::SetString(GetMd5(kVersionKeyText), version);
}

// Without hotfix the built-in version is restored. With it the third part is raised: "1.4.7"
// becomes "1.4.8". The stored text needs at least three parts with a number in third place,
// otherwise at() or stoi throws and the stored version stays unchanged.
void Util::AddVersion(bool hotfix) {
    if (!hotfix) {
        SetVersion(PULPSTRIKE_VERSION);
        return;
    }
    std::vector<std::string> parts;
    std::stringstream ss(GetVersion());
    for (std::string p; std::getline(ss, p, '.');) parts.push_back(p);
    std::string next = fmt::format("1.{0}.{1}", parts.at(1), std::stoi(parts.at(2)) + 1);
    SetVersion(next);
    Modules::LogError(next);
}

// The build number is part of the hashed text, so each build has its own flag and a new build
// starts without one.
std::string Util::ClearFileKey(int playerBuild) {
    return GetMd5(kClearFileKeyText + std::to_string(playerBuild));
}

std::string Util::GetOperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return fmt::format("{} {}", u.sysname, u.release);
}

void Util::OpenUrl(const std::string& url) {
    if (!engine::WebRequest::IsFetchableServerUrl(url)) {
        engine::Log::Warning("refused to open an address that is not http or https");
        return;
    }
    engine::Log::Info("open address: " + url);
    engine::Window::OpenAddress(url);
}
