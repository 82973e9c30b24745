#pragma once
// A player's profile folder: the writable folder "files/", stored settings, stand-in state and the
// log. The folder is private to the user, and one running copy of the game holds it at a time.
#include <filesystem>
#include <string>

namespace engine {

class Profile {
public:
    // The default folder: $XDG_DATA_HOME/pulpstrike, else ~/.local/share/pulpstrike.
    static std::filesystem::path DefaultFolder();
    // Makes the folder (mode 0700) and takes its lock. Throws std::runtime_error with a clear
    // message when another copy of the game holds it or it cannot be made.
    static void Open(const std::filesystem::path& folder);
    static void Close();

    static const std::filesystem::path& Folder();
    // The writable data folder: Folder()/files, without a trailing slash.
    static std::filesystem::path FilesFolder();
};

}  // namespace engine
