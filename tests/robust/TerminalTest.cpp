// The program's terminal on a machine without a sound device: one line of the game's own that says
// it plays silently, and none of the sound libraries' complaints.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ProcessRun.h"
#include "Sandbox.h"

using namespace robust;

TEST(Terminal, WithoutASoundDeviceTheGameSaysOnceThatItPlaysSilently) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // A sound card that no machine has, through the sound library that writes its own lines.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99,0", 1);
    Sandbox box;
    Process game(std::string(PULPSTRIKE_BUILD_DIR) + "/pulpstrike",
                 {"--headless", "--frames", "60", "--profile", (box / "profile").string()}, box / "terminal.txt");
    EXPECT_EQ(game.Wait(), 0);
    std::ifstream in(box / "terminal.txt");
    std::string terminal((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string notice = "no sound device: the game plays silently";
    size_t first = terminal.find(notice);
    ASSERT_NE(first, std::string::npos) << terminal;
    EXPECT_EQ(terminal.find(notice, first + 1), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find("ALSA"), std::string::npos) << terminal;
}
