// A process that runs the asset updater to its end, for the kill tests to kill at random moments.
// Usage: robust_updater_child PACKAGED_FOLDER DATA_FOLDER PRODUCT URL
// Exit status 0 when the update completed, 1 when it failed, 2 on bad arguments.
#include <fmt/format.h>

#include "SceneRunner.h"
#include "game/content/updater/AssetsUpdater.h"
#include "game/content/updater/Platform.h"

int main(int argc, char** argv) {
    using game::bundlekit::AssetsUpdater;
    if (argc != 5) {
        fmt::print(stderr, "usage: {} PACKAGED_FOLDER DATA_FOLDER PRODUCT URL\n", argv[0]);
        return 2;
    }
    constexpr auto kLongestUpdate = std::chrono::seconds(120);
    game::bundlekit::Platform::Set(argv[1], argv[2], argv[3]);
    // The log goes to the output, which the kill test shows when an update does not complete.
    engine::Log::SetVerbose(true);
    int rc = 1;
    {
        testing_support::SceneRunner scene;
        auto& updater = testing_support::SceneRunner::Add<AssetsUpdater>("Updater");
        if (updater.StartUpdate({argv[4]}) &&
            testing_support::SceneRunner::FramesUntil([&] { return updater.isDone; }, kLongestUpdate))
            rc = updater.currentState == AssetsUpdater::State::Completed ? 0 : 1;
        fmt::print("{}\n", AssetsUpdater::StateName(updater.currentState));
    }
    return rc;
}
