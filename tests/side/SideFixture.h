#pragma once
// A temporary profile and package folder, stored settings, frames of exactly 1/60 s, a recording
// host activity, a log capture, and a web server on 127.0.0.1 that keeps what it was asked and
// answers what a test sets.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/scene/HostBridge.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/BuildSettings.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace side {

struct Asked {
    std::string method;
    std::string target;  // path and query as sent
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> form;  // a posted form, in order
};

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    LoopbackServer() {
        server.set_tcp_nodelay(true);
        // One request a connection: a connection that the client keeps open would hold the stop
        // below for the library's whole keep-alive time (5 s).
        server.set_keep_alive_max_count(1);
        // One worker: the library is not built for the thread sanitizer, and its own state shared
        // between workers looks like races to it.
        server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Asked a{req.method, req.target, req.get_header_value("Content-Type"), {}};
            if (req.method == "POST") {
                // The body itself, since the parsed fields are sorted by name.
                for (size_t from = 0; from < req.body.size();) {
                    size_t end = req.body.find('&', from);
                    if (end == std::string::npos) end = req.body.size();
                    std::string pair = req.body.substr(from, end - from);
                    size_t eq = pair.find('=');
                    a.form.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                                        eq == std::string::npos
                                            ? std::string()
                                            : httplib::detail::decode_url(pair.substr(eq + 1), true));
                    from = end + 1;
                }
            }
            Answer answer;
            {
                std::lock_guard lock(mutex);
                asked.push_back(a);
                auto it = answers.find(req.path);
                if (it == answers.end()) {
                    res.status = 404;
                    return;
                }
                answer = it->second;
            }
            res.status = answer.status;
            res.set_content(answer.body, "text/plain");
        };
        server.Get(R"(/.*)", handle);
        server.Post(R"(/.*)", handle);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    void Set(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex);
        answers[path] = Answer{status, std::move(body)};
    }
    std::vector<Asked> Log() {
        std::lock_guard lock(mutex);
        return asked;
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Asked> asked;
};

struct HostCall {
    std::string method;
    std::vector<engine::reflect::Value> args;
};

class SideTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("pulpstrike-side-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        package = folder / "package";
        std::filesystem::create_directories(package);
        engine::Profile::Open(folder / "profile");
        engine::Settings::Open(folder / "settings.db");
        engine::WebRequest::SetPackageRoot(package);
        engine::InstallRoutines();
        engine::InstallTimers();
        engine::WebRequest::Install();
        engine::WebRequest::SetDeterministic(true);
        engine::HostBridge::Install();
        engine::Random::InitState(11);
        engine::HostBridge::SetHost([this](std::string_view method, const std::vector<engine::reflect::Value>& args) {
            host.push_back({std::string(method), args});
            return engine::reflect::Value();
        });
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex);
            lines.emplace_back(level, std::string(text));
        });
    }
    void TearDown() override {
        engine::HostBridge::SetHost(nullptr);
        engine::Log::RemoveSink(sink);
        engine::Scene::Current().Clear();
        engine::Settings::Close();
        engine::Profile::Close();
        std::filesystem::remove_all(folder);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(kFrame);
    }
    void Seconds(double seconds) {
        double until = engine::Time::time() + seconds - 1e-7;
        while (engine::Time::time() < until) engine::Scene::Current().Frame(kFrame);
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    int Logged(const std::string& part, engine::LogLevel level = engine::LogLevel::Error) {
        std::lock_guard lock(logMutex);
        int n = 0;
        for (auto& [l, t] : lines) n += l == level && t.find(part) != std::string::npos;
        return n;
    }
    std::string AllLog() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (auto& [l, t] : lines) all += t + "\n";
        return all;
    }

    std::filesystem::path folder, package;
    std::vector<HostCall> host;
    int sink = 0;
    std::mutex logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace side
