#pragma once
// Starts a program with its output in a file, kills it with SIGKILL and waits for it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace robust {

class Process {
public:
    // Runs program with args; its standard output and errors go to `output`.
    Process(const std::string& program, const std::vector<std::string>& args, const std::filesystem::path& output)
        : output_(output) {
        // Everything is made before the fork: the child of a process with threads (a test server's)
        // may only make system calls until it runs the program, or it can hang on a lock.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const char* outputName = output_.c_str();
        pid_ = fork();
        if (pid_ == 0) {
            int fd = open(outputName, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            dup2(fd, 2);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~Process() {
        if (running_) Kill();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    // The exit status, or 128 + the signal that ended it.
    int Wait() {
        if (!running_) return status_;
        int status = 0;
        waitpid(pid_, &status, 0);
        running_ = false;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }
    // Whether it has ended; collects its status when it has.
    bool Ended() {
        if (!running_) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        running_ = false;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }
    std::string Output() const {
        std::ifstream in(output_, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Waits until the output holds text or the program ends or the time is up.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (Output().find(text) != std::string::npos) return true;
            if (Ended()) return Output().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    std::filesystem::path output_;
    pid_t pid_ = -1;
    bool running_ = true;
    int status_ = 0;
};

// The number of kills of one test: a short slice, or the whole run when the long runs are asked for.
inline int KillCount() {
    constexpr int kShort = 5;
    constexpr int kLong = 100;
    if (const char* n = std::getenv("PULPSTRIKE_KILLS")) return std::max(1, std::atoi(n));
    return std::getenv("PULPSTRIKE_LONG") ? kLong : kShort;
}

}  // namespace robust
