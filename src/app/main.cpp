// Pulpstrike: reads the options, opens the player's profile and starts the game.
#include "app/Launch.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    Options options;
    if (auto rc = ParseOptions(argc, argv, options)) return *rc;
    Launch launch;
    if (int rc = launch.Open(options, {})) {
        launch.Close();
        return rc;
    }
    int rc = engine::App::Run();
    launch.Close();
    return rc;
}
