#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ClipMaker.h"
#include "engine/scene/Log.h"
#include "engine/video/VideoPlayer.h"
#include "engine/window/App.h"

namespace fs = std::filesystem;
using engine::VideoPlayer;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One damage of the kinds a copied, downloaded or half-written file suffers.
std::string Mutate(std::string bytes, std::mt19937& rng) {
    auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size ? size - 1 : 0)(rng); };
    auto byte = [&] { return char(std::uniform_int_distribution<int>(0, 255)(rng)); };
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0:  // a few bytes changed
            for (int n = std::uniform_int_distribution<int>(1, 16)(rng); n > 0; --n) bytes[at(bytes.size())] = byte();
            break;
        case 1:  // cut short
            bytes.resize(at(bytes.size()));
            break;
        case 2: {  // a run zeroed
            size_t from = at(bytes.size()), n = std::uniform_int_distribution<size_t>(1, 2048)(rng);
            for (size_t i = from; i < std::min(bytes.size(), from + n); ++i) bytes[i] = 0;
            break;
        }
        case 3: {  // garbage let in
            std::string junk(std::uniform_int_distribution<size_t>(1, 512)(rng), '\0');
            for (char& c : junk) c = byte();
            bytes.insert(at(bytes.size()), junk);
            break;
        }
        case 4: {  // a piece repeated elsewhere
            size_t from = at(bytes.size()), n = std::min(bytes.size() - from, size_t(1024));
            bytes.insert(at(bytes.size()), bytes.substr(from, n));
            break;
        }
        default:  // a size or count field made huge
            for (int n = 0; n < 4; ++n) {
                size_t i = at(bytes.size());
                for (size_t k = i; k < std::min(bytes.size(), i + 4); ++k) bytes[k] = char(0xff);
            }
            break;
    }
    return bytes;
}

}  // namespace

// Damaged videos of every kind end, each with a message or at its end, and never with a fault.
// Ordinary runs take a small slice; PULPSTRIKE_LONG=1 takes thousands.
TEST(VideoMutationTest, DamagedVideosEndWithAMessageOrAtTheirEnd) {
    fs::path dir = fs::temp_directory_path() / ("pulpstrike-video-mutants-" + std::to_string(getpid()));
    fs::create_directories(dir);
    engine::App::Options options;
    options.headless = true;
    ASSERT_TRUE(engine::App::Start(options));
    std::vector<std::string> faults;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Fault) faults.emplace_back(text);
    });
    std::vector<std::string> originals;
    for (const char* name : {"clip.mp4", "clip.mkv"}) {
        std::string error;
        ASSERT_TRUE(clips::MakeClip(dir / name, {48, 32, 10, 10, true}, &error)) << error;
        originals.push_back(ReadAll(dir / name));
    }
    const bool long_run = std::getenv("PULPSTRIKE_LONG") != nullptr;
    const int mutants = long_run ? 4000 : 80;
    // Ten frames of one second, each leaping at most two seconds ahead, plus the message.
    const int frameLimit = 60 * 30;
    std::mt19937 rng(20261230);
    std::map<std::string, int> endings;
    for (int i = 0; i < mutants; ++i) {
        fs::path file = dir / ("mutant-" + std::to_string(i % 2) + (i % 2 ? ".mkv" : ".mp4"));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << Mutate(originals[i % 2], rng);
        VideoPlayer::Play("file://" + file.string(), engine::Color{0, 0, 1, 1});
        int frames = 0;
        while (VideoPlayer::IsPlaying() && VideoPlayer::Message().empty() && frames < frameLimit) {
            engine::App::RunFrame();
            ++frames;
        }
        ASSERT_TRUE(!VideoPlayer::IsPlaying() || !VideoPlayer::Message().empty())
            << "mutant " << i << " still plays after " << frames << " frames";
        std::string ending = VideoPlayer::Message().empty() ? "played to its end" : VideoPlayer::Message();
        ++endings[ending.substr(ending.find('\n') + 1)];
        VideoPlayer::Close();
        ASSERT_TRUE(faults.empty()) << "mutant " << i << ": " << faults.front();
    }
    for (const auto& [ending, count] : endings) std::printf("%5d  %s\n", count, ending.c_str());
    // The damage is random, but over many files each ending turns up.
    EXPECT_GE(endings.size(), 3u);
    engine::Log::RemoveSink(sink);
    engine::App::Shutdown();
    fs::remove_all(dir);
}
