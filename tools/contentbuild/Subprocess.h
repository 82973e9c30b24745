#pragma once
// Runs a program with an argument list (no shell, so no argument is ever read as a command) and
// waits for it; its output goes to ours.
#include <string>
#include <vector>

namespace contentbuild {

class Subprocess {
public:
    // The exit status, or -1 when the program could not be started or was killed.
    static int Run(const std::string& program, const std::vector<std::string>& arguments);
};

}  // namespace contentbuild
