#pragma once
// The bot's speed figures: frames in play in a 540 x 960 window against a bare SDL loop, the CPU time
// of the idle home screen against that loop held at the same frame cap, the start to the home
// screen, the headless speed of simulation and the memory over many levels.
class Bench {
public:
    // Measures in one run and prints one line of JSON; 0 unless a part could not run.
    static int Run(const char* self);
};
