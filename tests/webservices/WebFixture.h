/*
 * Lets a test run the game's web client in one process against a local HTTP server. A test sets
 * replies on FakeApi, points the client at Base(), moves game time on with Frames, and then reads
 * the recorded requests or the captured log lines. FakeApi handles requests on its own threads, so
 * its replies and records are shared under one mutex; the log lines have another. The engine
 * services WebTest opens are process-wide, so a derived fixture calls the base SetUp first and the
 * base TearDown last.
 */
#pragma once
// A profile in a temporary folder, the engine's frame steps, a log capture and a fake web API on
// 127.0.0.1 that records what it was sent and answers what a test sets.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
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
#include "engine/time/Routine.h"
#include "game/webservices/GetJavaManager.h"

namespace webtest {

constexpr const char* kSecret = "0123456789ABCDEF0123456789ABCDEF";

// Each name keeps one value: when a header or field is repeated, the later one overwrites the
// earlier.
struct Received {
    std::string path;
    std::map<std::string, std::string> headers;
    std::map<std::string, std::string> fields;
};

// The handler and the listening thread both capture this, so the object must stay where it was
// built until the destructor has joined the thread.
class FakeApi {
public:
    using Reply = std::function<std::string(const Received&)>;
    FakeApi() {
        server.set_tcp_nodelay(true);
        // One request per connection: a connection kept open would hold the single worker and make
        // the next one wait.
        server.set_keep_alive_max_count(1);
        // One worker: the fake answers one request at a time, as a test can follow.
        server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        server.Post(R"(/api/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Received r;
            // Drops the four characters of "/api", so "/api/user/userInit" is recorded and looked
            // up as "/user/userInit". Answer and Status take paths in this short form.
            r.path = req.path.substr(4);
            for (const auto& [k, v] : req.headers) r.headers[k] = v;
            for (const auto& [k, v] : req.params) r.fields[k] = v;
            Reply answer;
            {
                // The lock covers only the recording and the lookup. The reply is copied out and
                // runs after the unlock, so it may call Answer, Status or Log itself without
                // deadlocking on this non-recursive mutex.
                std::lock_guard lock(mutex);
                received.push_back(r);
                auto it = answers.find(r.path);
                if (it != answers.end()) answer = it->second;
                auto code = codes.find(r.path);
                if (code != codes.end()) res.status = code->second;
            }
            // A path with no answer gives 404 even if Status set another code for it; to send an
            // error code, set an answer as well.
            if (!answer) {
                res.status = 404;
                return;
            }
            res.set_content(answer(r), "application/json");
        });
        // The port is bound before the thread starts, so Base() is valid at once, and the wait
        // below keeps the constructor from returning before the server is running.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeApi() {
        // stop makes the listening call return so that join can finish; destroying a thread that
        // is still joinable would end the process.
        server.stop();
        thread.join();
    }
    void Answer(const std::string& path, Reply a) {
        std::lock_guard lock(mutex);
        answers[path] = std::move(a);
    }
    void Answer(const std::string& path, const std::string& body) {
        // The other overload takes the mutex, so this one must not lock it first.
        Answer(path, Reply([body](const Received&) { return body; }));
    }
    void Status(const std::string& path, int code) {
        std::lock_guard lock(mutex);
        codes[path] = code;
    }
    std::vector<Received> Log() {
        // Returns a copy made under the lock, so a test can walk it while the worker goes on
        // appending.
        std::lock_guard lock(mutex);
        return received;
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> out;
        for (auto& r : Log()) out.push_back(r.path);
        return out;
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/api"; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Reply> answers;
    std::map<std::string, int> codes;
    std::vector<Received> received;
};

// A temporary profile with settings and the engine's frame steps.
class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // reuse the name, so leftovers are removed first.
        folder = std::filesystem::temp_directory_path() / ("pulpstrike-web-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        engine::Profile::Open(folder);
        engine::Settings::Open(folder / "settings.db");
        engine::BuildSettings::Set("app-secret", kSecret);
        engine::InstallRoutines();
        engine::WebRequest::Install();
        engine::WebRequest::SetDeterministic(true);
        engine::HostBridge::Install();
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(logMutex);
            // The text arrives as a view, so it is copied before being kept.
            lines.emplace_back(level, std::string(text));
        });
    }
    void TearDown() override {
        // The bridge outlives the test: its callbacks must not hold the test's locals.
        GetJavaManager::GetInstance().rewardAct = nullptr;
        GetJavaManager::GetInstance().bindWxAct = nullptr;
        GetJavaManager::GetInstance().mTokenAct = nullptr;
        engine::HostBridge::SetHost(nullptr);
        // The sink captures this and must be gone before the fixture is destroyed.
        engine::Log::RemoveSink(sink);
        engine::Scene::Current().Clear();
        // The settings database lies inside the folder, so it is closed before the folder is
        // deleted.
        engine::Settings::Close();
        engine::Profile::Close();
        std::filesystem::remove_all(folder);
    }
    void Frames(int n) {
        // Game time, not wall time: 60 calls make one second however fast they run.
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(1.0f / 60);
    }
    bool Logged(const std::string& part, engine::LogLevel level = engine::LogLevel::Error) {
        std::lock_guard lock(logMutex);
        for (auto& [l, t] : lines)
            if (l == level && t.find(part) != std::string::npos) return true;
        return false;
    }
    std::string AllLog() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (auto& [l, t] : lines) all += t + "\n";
        return all;
    }
    size_t ErrorCount() {
        std::lock_guard lock(logMutex);
        size_t n = 0;
        for (auto& [l, t] : lines) n += l == engine::LogLevel::Error;
        return n;
    }

    std::filesystem::path folder;
    int sink = 0;
    std::mutex logMutex;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace webtest
