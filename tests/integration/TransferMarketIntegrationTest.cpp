#include "tests/integration/ClientProcess.h"
#include "tests/integration/DevServerProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The real client opening the transfer market from a notification that asks to search again, against
// the local game server, as the sample club.
namespace {

namespace fs = std::filesystem;
using integration::ReadFile;
using integration::RunClient;

TEST(TransferMarketIntegrationTest, ASearchAgainRunsTheSampleClubsFormWithoutATap) {
    integration::DevServerProcess server{{}};
    ASSERT_TRUE(server.Started()) << server.StartError();
    const fs::path folder = integration::ClubDataFolder("quorvela-transfer");
    const int status = RunClient(
        {"--headless", "--data", (folder / "data").string(), "--api", server.HttpBase(), "--seconds", "6",
         "--open-notification",
         R"({"landingPageState":64,"pageOptionsKey":"run_search_again","pageOptionsValue":"true"})"},
        folder / "client.log");
    const std::string clientLog = ReadFile(folder / "client.log");
    fs::remove_all(folder);
    ASSERT_EQ(status, 0) << clientLog;

    const std::string log = server.LogText();
    const auto get = log.find("/api/v1/transfer/get");
    const auto search = log.find("/api/v1/transfer/search");
    ASSERT_NE(get, std::string::npos) << log;
    ASSERT_NE(search, std::string::npos) << log;
    EXPECT_LT(get, search);
    EXPECT_EQ(integration::Occurrences(log, "/api/v1/transfer/search"), 1u) << log;
    // A division-3 club searching on its weakest robot's defence (45), with the untranslated "Any".
    const std::string line = log.substr(search, log.find('\n', search) - search);
    EXPECT_NE(line.find("def_skill=45 min_charge=400 max_charge=500 min_rarity=1 "
                        "personalities=any,neutral,brutal,protective max_price=Any offset=0"),
              std::string::npos)
        << line;
}

} // namespace
