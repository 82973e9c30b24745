/*
 * Writes a configuration into a temporary folder, forks, and executes nginx in the child, while
 * the parent polls the port until a connection succeeds. The constructor therefore returns with a
 * server that accepts connections, or throws with the contents of its error log. The destructor
 * ends the process before the folder with its configuration and logs is removed.
 */
#pragma once
// Runs nginx, as an unprivileged process with its own configuration in a temporary folder, serving a folder on
// 127.0.0.1. A server that this project did not write, for the download paths.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "TestFiles.h"

namespace testing_support {

// Binds to port 0, which lets the system choose a free port, then reads the choice back with
// getsockname. The socket is closed again so that nginx can bind the number itself.
inline int FreeLoopbackPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

inline bool CanConnect(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

class Nginx {
public:
    static constexpr const char* kProgram = "/usr/sbin/nginx";
    static constexpr uid_t kNobody = 65534;

    // rateLimit: bytes per second for each answer ("" for none), in nginx's notation ("200k").
    explicit Nginx(const std::filesystem::path& root, const std::string& rateLimit = "") : port_(FreeLoopbackPort()) {
        namespace fs = std::filesystem;
        // The temp paths in the configuration lie below this folder. It is open to everyone
        // because nginx creates them after it has changed to another user.
        fs::create_directories(work_.path() / "tmp");
        fs::permissions(work_.path() / "tmp", fs::perms::all);
        std::ofstream conf(work_ / "nginx.conf");
        std::string w = work_.path().string();
        // With daemon and master process off, the forked process is itself the server, so pid_ is
        // the one to signal and wait for.
        conf << "daemon off;\nmaster_process off;\nworker_processes 1;\npid " << w << "/nginx.pid;\n"
             << "error_log " << w << "/error.log;\nevents { worker_connections 64; }\n"
             << "http {\n  access_log off;\n  sendfile on;\n  default_type application/octet-stream;\n"
             << "  client_body_temp_path " << w << "/tmp/body;\n  proxy_temp_path " << w << "/tmp/proxy;\n"
             << "  fastcgi_temp_path " << w << "/tmp/fastcgi;\n  uwsgi_temp_path " << w << "/tmp/uwsgi;\n"
             << "  scgi_temp_path " << w << "/tmp/scgi;\n"
             << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << root.string() << ";\n"
             << (rateLimit.empty() ? "" : "    limit_rate " + rateLimit + ";\n") << "  }\n}\n";
        // Closing flushes the text to disk before the child can read it.
        conf.close();
        fs::permissions(work_.path(), fs::perms::all);
        fs::permissions(work_ / "nginx.conf", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        pid_ = ::fork();
        if (pid_ == 0) {
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // The group is changed first, because after setuid the process would no longer have
            // the right to change it.
            if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(126);
            std::string confPath = (work_ / "nginx.conf").string();
            ::execl(kProgram, kProgram, "-c", confPath.c_str(), "-p", w.c_str(), "-e", (w + "/error.log").c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (!WaitFor([&] { return CanConnect(port_); }, std::chrono::milliseconds(10000))) {
            // A constructor that throws gets no destructor call, so the child has to be ended
            // here.
            Stop();
            throw std::runtime_error("nginx did not start: " + ReadFile(work_ / "error.log"));
        }
    }
    ~Nginx() { Stop(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // Waiting after the signal reaps the child, and the reset of pid_ makes a second call do
    // nothing.
    void Stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    TempFolder work_;
    int port_;
    pid_t pid_ = -1;
};

}  // namespace testing_support
