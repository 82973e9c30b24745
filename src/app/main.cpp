// Pulpstrike: reads the options, opens the player's profile and starts the game.
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "app/Options.h"
#include "engine/scene/Log.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// One line naming what is wrong, never a crash.
int Fail(const std::string& message) {
    fmt::print(stderr, "pulpstrike: {}\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto rc = ParseOptions(argc, argv, options)) return *rc;
    try {
        engine::Profile::Open(options.profile);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    engine::Log::OpenFile(engine::Profile::Folder() / "pulpstrike.log");
    engine::Log::SetVerbose(options.verbose);
    try {
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        std::filesystem::path package = ExecutableFolder() / "package";
        if (std::filesystem::exists(package / "settings.toml")) engine::BuildSettings::Load(package / "settings.toml");
        if (!options.config.empty()) engine::BuildSettings::Load(options.config);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    return 0;
}
