#pragma once
// The command line of the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Options {
    std::filesystem::path profile;
    std::filesystem::path config;
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<uint64_t> seed;
    std::filesystem::path screenshot;
    bool verbose = false;
    bool reportHome = false;
};

// Parses argv; on --help or a bad option prints the message and returns the exit code to leave with.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);
