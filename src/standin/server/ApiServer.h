#pragma once
// The stand-in for the game's web API and score server: a small HTTP server on a free loopback port.
//
// It keeps its state in SQLite in the profile folder, takes its amounts and rules from a data file,
// checks each request's signature and login token as an independent peer would, and answers every
// path in the shapes that the game reads. Tests can make it answer anything, stall or cut.
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "standin/server/ServerFault.h"
#include "standin/server/UpgradeOffer.h"

namespace standin {

class ApiServer {
public:
    // Seconds since the epoch; days change at local midnight of this clock.
    using Clock = std::function<std::time_t()>;

    ApiServer();
    ~ApiServer();
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;

    // Opens or creates the state in profileDir, reads the rules file and starts listening on
    // 127.0.0.1. appSecret is the application secret that clients sign with. Returns the base
    // address "http://127.0.0.1:PORT" of the web API. Throws std::runtime_error when the state,
    // the rules or the port cannot be had.
    std::string Start(const std::filesystem::path& profileDir, const std::filesystem::path& rulesFile,
                      std::string appSecret);
    // Stops listening and waits for the requests in hand; stalled ones are let go, and connections
    // kept open for a next request are closed at once. Safe to repeat.
    void Stop();
    bool Running() const;

    // "http://127.0.0.1:PORT", or empty when not running.
    std::string BaseUrl() const;
    // The score server's base address (the same server), ending in "/".
    std::string ScoreUrl() const;

    // The clock that decides new days and activity times; the system clock unless set.
    void SetClock(Clock clock);
    // Replaces the data file's upgrade decision until Stop.
    void SetUpgrade(UpgradeOffer offer);

    // Test controls. A fault applies to requests whose path equals path ("" for every path); the
    // oldest fault that matches a request is used.
    void AddFault(std::string path, ServerFault fault);
    // Removes every fault and lets stalled requests go on.
    void ClearFaults();
    // Serves content to GET requests for path (an update archive, say).
    void ServeFile(std::string path, std::string content);
    // Requests that reached path so far, faulted ones included.
    int RequestCount(std::string_view path) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace standin
