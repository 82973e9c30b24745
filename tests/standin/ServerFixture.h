#pragma once
// A stand-in server in a fresh profile folder, with a clock that the test sets, and a signed client.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <memory>

#include "SignedClient.h"
#include "standin/server/ApiServer.h"

namespace standin::test {

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Stops and starts the server on the same profile; the client keeps its login token.
    void Restart();

    static std::filesystem::path RulesFile();
    // Seconds of a local date and time.
    static std::time_t Local(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

    // A logged-in client of its own for a new registration token.
    std::unique_ptr<SignedClient> NewPlayer(const std::string& registration);

    std::filesystem::path profile;
    std::atomic<std::time_t> now{0};
    ApiServer server;
    std::string baseUrl;
    std::unique_ptr<SignedClient> client;
};

}  // namespace standin::test
