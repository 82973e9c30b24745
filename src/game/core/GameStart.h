#pragma once
// The game's entry: what the app calls once the engine is up (window or headless surface, the
// frame steps of web requests and host messages installed, the profile and settings open).
#include <filesystem>

// Points the game at the profile's writable folder and the application package, and places the
// first scene, whose start-up component takes it from there. False (logged) when the first scene
// cannot be read from the package.
bool StartGame();

// Places the first scene from the packaged bundle of the template "Scenes/Main".
bool LoadFirstScene();
