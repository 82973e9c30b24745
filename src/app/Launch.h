#pragma once
// What the program sets up before the game's first frame and takes down after its last: the
// profile, the log, stored and build settings, the package, the stand-in web API when no address
// is configured, the engine's window, host bridge and stand-in host, and the first scene.
#include <functional>
#include <string>

#include "app/Options.h"
#include "engine/window/App.h"
#include "standin/server/ApiServer.h"

class Launch {
public:
    // Everything up to the first scene; 0, or the exit code after one line on the terminal naming
    // what is wrong. `beforeFirstScene` runs with settings, window and host ready.
    int Open(const Options& options, engine::AppOptions app, const std::function<void()>& beforeFirstScene = {});
    void Close();

    // The stand-in web API; it answers only when no address was configured.
    standin::ApiServer& Server() { return standinServer_; }

private:
    standin::ApiServer standinServer_;
    bool open_ = false;
};
