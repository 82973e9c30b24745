/*
 * Reads values into locals first and copies them to the caller's options once parsing and the
 * check on frames have passed; the flags are bound to the options directly. An empty result means
 * carry on, and a number is the exit code to leave with.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/storage/Profile.h"

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App app{"Pulpstrike: throw knives, cut fruit, fill the blender."};
    std::string profile, config, screenshot;
    int64_t frames = -1;
    uint64_t seed = 0;
    app.add_option("--profile", profile, "where this player's data live (default under $XDG_DATA_HOME)");
    app.add_option("--config", config, "a TOML file laid over the packaged build settings")->check(CLI::ExistingFile);
    app.add_flag("--headless", out.headless, "no window and simulated time");
    auto* framesOpt = app.add_option("--frames", frames, "leave after N frames");
    auto* seedOpt = app.add_option("--seed", seed, "fix chance");
    app.add_option("--screenshot", screenshot, "save the last frame as PNG");
    app.add_flag("--verbose", out.verbose, "copy the log to the terminal");
    app.add_flag("--report-home", out.reportHome, "print a line when the home screen is first shown");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as well: exit prints the help and returns 0, which the caller still
        // takes as a reason to leave.
        return app.exit(e);
    }
    if (*framesOpt && frames < 1) {
        fmt::print(stderr, "--frames needs a whole number above 0\n");
        return 2;
    }
    out.profile = profile.empty() ? engine::Profile::DefaultFolder() : std::filesystem::path(profile);
    out.config = config;
    out.screenshot = screenshot;
    if (*framesOpt) out.frames = frames;
    // Stays unset unless the option was given, so that a seed of 0 differs from no seed.
    if (*seedOpt) out.seed = seed;
    return std::nullopt;
}
