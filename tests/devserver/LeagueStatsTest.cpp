/*
 * Checks the league's player rankings through their endpoint, page by page and as a short list of
 * leaders. Post sends the fields and unpacks the reply, and Values pulls one statistic out of a
 * player list so that its order can be tested.
 */
#include "devserver/LeagueStats.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class LeagueStatsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        RegisterLeagueStatsEndpoints(*api);
    }
    Json Post(std::vector<std::pair<std::string, std::string>> fields) {
        ApiRequest request;
        request.method = "POST";
        request.endpoint = "tournament/get-league-stats";
        request.fields = std::move(fields);
        const Reply reply = api->Handle(request);
        // Refused paging is answered with status 200 too; the refusal is in the error of the body.
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    // Reading numbers as double lets whole goals and fractional ratings go through the same
    // comparison.
    static std::vector<double> Values(const Json& players, const char* key) {
        std::vector<double> values;
        for (const auto& player : players)
            values.push_back(player["stats"][key].get<double>());
        return values;
    }
};

TEST_F(LeagueStatsTest, PagesOfEachRankingAreBestFirstAndEndAfterTheLastPlayer) {
    const struct {
        const char* kind;
        // The name of the ranking and of its statistic differ for rating, which sorts by
        // avg_rating.
        const char* key;
    } kinds[] = {{"goals", "goals"}, {"assists", "assists"}, {"rating", "avg_rating"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        std::vector<double> all;
        for (const char* offset : {"0", "10", "20", "30"}) {
            const Json reply = Post({{"stats_type", kind.kind}, {"offset", offset}, {"limit", "10"}});
            EXPECT_EQ(reply["error"], nullptr);
            const auto page = Values(reply["data"]["stats"][kind.kind], kind.key);
            // With 25 players the four pages hold 10, 10, 5 and 0. The offset is wrapped in a
            // string because comparing two char pointers would compare addresses, not text.
            EXPECT_EQ(page.size(), std::string(offset) == "20" ? 5u : std::string(offset) == "30" ? 0u : 10u);
            all.insert(all.end(), page.begin(), page.end());
        }
        EXPECT_EQ(all.size(), 25u);
        // Ascending from the back means best first from the front. Joining the pages first also
        // catches a break in order between two of them, and ties are allowed.
        EXPECT_TRUE(std::is_sorted(all.rbegin(), all.rend()));
    }
}

TEST_F(LeagueStatsTest, ALimitAloneGivesTheLeadersOfEveryKind) {
    // Leaving out stats_type brings the rankings of all three kinds, each cut to the limit.
    const Json stats = Post({{"limit", "2"}})["data"]["stats"];
    for (const char* kind : {"goals", "assists", "rating"})
        EXPECT_EQ(stats[kind].size(), 2u) << kind;
    EXPECT_GE(stats["goals"][0]["stats"]["goals"], stats["goals"][1]["stats"]["goals"]);
}

TEST_F(LeagueStatsTest, OddRequests) {
    // An unknown kind is not an error but gives an empty object, unlike a bad offset or limit.
    EXPECT_EQ(Post({{"stats_type", "saves"}, {"offset", "0"}, {"limit", "10"}})["data"]["stats"],
              Json::object());
    EXPECT_EQ(Post({{"stats_type", "goals"}, {"offset", "-1"}, {"limit", "10"}})["error"], "invalid_paging");
    EXPECT_EQ(Post({{"stats_type", "goals"}, {"offset", "0"}, {"limit", "ten"}})["error"], "invalid_paging");
}

} // namespace
