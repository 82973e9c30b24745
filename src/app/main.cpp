// Pulpstrike: reads the options, opens the player's profile and starts the game.
#include <fmt/core.h>

#include <cstdio>

#include "app/Launch.h"
#include "app/Options.h"
#include "game/core/UpdateHostMgr.h"
#include "game/ui/PanelManager.h"

namespace {

// The line that --report-home prints, once, when the login has shown the home screen.
constexpr const char* kHomeShown = "pulpstrike: home screen shown";

bool HomeScreenShown() {
    PanelManager* pm = PanelManager::Instance.Get();
    return pm && pm->_loadingObj && !pm->_loadingObj->activeSelf() && pm->_backgroundObj &&
           pm->_backgroundObj->activeInHierarchy() && pm->_gameManagerObj && pm->_gameManagerObj->activeInHierarchy();
}

void WatchForHomeScreen() {
    static bool reported = false;
    UpdateHostMgr::GetInstance().AddUpdateListener(+[] {
        if (reported || !HomeScreenShown()) return;
        reported = true;
        fmt::print("{}\n", kHomeShown);
        std::fflush(stdout);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto rc = ParseOptions(argc, argv, options)) return *rc;
    Launch launch;
    if (int rc = launch.Open(options, {})) {
        launch.Close();
        return rc;
    }
    if (options.reportHome) WatchForHomeScreen();
    int rc = engine::App::Run();
    launch.Close();
    return rc;
}
