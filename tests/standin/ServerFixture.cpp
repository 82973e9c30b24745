/*
 * Runs one server per test in a temporary profile folder, which is removed before and after the
 * test. The server reads its time through a callback on the shared now, so a test moves the clock
 * by storing a new value. Clients are bound to the address that Start returns, so a restart has to
 * replace them.
 */
#include "ServerFixture.h"

#include <fmt/format.h>
#include <unistd.h>

namespace standin::test {

std::filesystem::path ServerFixture::RulesFile() {
    return std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets/standin/api.yaml";
}

std::time_t ServerFixture::Local(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so December 2024 becomes 124 and 11.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

void ServerFixture::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    profile = std::filesystem::temp_directory_path() /
              fmt::format("standin-{}-{}-{}", info->test_suite_name(), info->name(), getpid());
    std::filesystem::remove_all(profile);
    now = Local(2024, 12, 23, 10, 30);
    server.SetClock([this] { return now.load(); });
    baseUrl = server.Start(profile, RulesFile(), SignedClient::kSecret);
    client = std::make_unique<SignedClient>(baseUrl);
}

void ServerFixture::TearDown() {
    server.Stop();
    std::filesystem::remove_all(profile);
}

void ServerFixture::Restart() {
    // Saved first, because the client holding it is replaced below.
    std::string token = client->token;
    server.Stop();
    baseUrl = server.Start(profile, RulesFile(), SignedClient::kSecret);
    client = std::make_unique<SignedClient>(baseUrl);
    client->token = token;
}

std::unique_ptr<SignedClient> ServerFixture::NewPlayer(const std::string& registration) {
    auto player = std::make_unique<SignedClient>(baseUrl);
    EXPECT_EQ(player->Login(registration).Status(), 200);
    return player;
}

}  // namespace standin::test
