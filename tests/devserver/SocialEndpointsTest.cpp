/*
 * Tests the friends list, promo codes and club search through the API router. The fixture loads
 * the sample squads and club directory, builds the stock and friends from them and the sample
 * token, and registers the club and social endpoints over these objects. Changes made by one
 * request, such as a removed friend or a claimed code, therefore show in later replies of the same
 * test.
 */
#include "devserver/ClubEndpoints.h"
#include "devserver/PromoCodes.h"
#include "devserver/TacticsEndpoints.h"

#include "SampleWorldTest.h"

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

class SocialEndpointsTest : public devserver_tests::SampleWorldTest {
protected:
    void SetUp() override {
        SampleWorldTest::SetUp();
        devserver_tests::LoadSampleClubs(squads, directory);
        // Covers the base SetUp and the loading of the clubs: a failed ASSERT in either returns
        // here, and the lines below need both to have worked.
        if (HasFatalFailure())
            return;
        stock.emplace(*squads);
        friends.emplace(devserver_tests::kSampleToken, FriendsState::SampleFriends());
        RegisterClubEndpoints(*api, login, *squads, *friends, friendlies, directory);
        RegisterSocialEndpoints(*api, login, *stock, promos, directory);
    }
    LoginState login;
    // Optional because its content is loaded in SetUp; the stock is built from it and so can't
    // exist earlier.
    std::optional<SquadLineUps> squads;
    std::optional<ClubStock> stock;
    Json directory;
    std::optional<FriendsState> friends;
    FriendlyMatches friendlies;
    PromoCodes promos;
};

TEST_F(SocialEndpointsTest, FriendsComeInPagesOfTwentyWithTheTotalAndTheOwnRank) {
    // Three pages of 20, 20 and 5 make 45 friends. An offset past the end gives an empty page and
    // no error, and the total is the same on every page.
    for (auto [offset, count] : {std::pair{"0", 20u}, {"20", 20u}, {"40", 5u}, {"60", 0u}}) {
        const Json data = Post("user/get-friends", {{"offset", offset}, {"facebook_token", ""}})["data"];
        EXPECT_EQ(data["friends"].size(), count) << offset;
        EXPECT_EQ(data["total"], FriendsState::kSampleFriends);
        EXPECT_EQ(data["own_club"]["rank"], 1834);
    }
    EXPECT_EQ(Post("user/get-friends", {{"offset", "x"}})["error"], "bad_offset");
    // A removed friend is gone for the run.
    EXPECT_EQ(Post("user/delete-friend", {{"user_id", "105501"}})["error"], nullptr);
    EXPECT_EQ(Post("user/get-friends", {{"offset", "0"}})["data"]["total"], FriendsState::kSampleFriends - 1);
}

TEST_F(SocialEndpointsTest, PromoCodesAndClubSearch) {
    const Json games = Post("user/get-promo-games", {})["data"];
    EXPECT_EQ(games["games"]["pellar"]["reward"], PromoCodes::kPellarReward);
    EXPECT_EQ(games["promos_enabled"].size(), 3u);
    EXPECT_EQ(Post("user/get-promo-code", {{"game", "pellar"}})["data"]["promo"]["code"], "QRV-PELLAR-2026");
    EXPECT_EQ(Post("user/get-promo-code", {{"game", "moon"}})["error"], "unknown_game");
    EXPECT_EQ(Post("user/get-promo-games", {})["data"]["promo_codes"]["pellar"]["code"], "QRV-PELLAR-2026");

    // A wrong code is refused without using up the claim, since the right code still pays on the
    // next line.
    EXPECT_EQ(Post("user/claim-promo", {{"game", "pellar"}, {"code", "NOPE"}})["error"], "invalid_code");
    const Json claimed = Post("user/claim-promo", {{"game", "pellar"}, {"code", PromoCodes::kSampleCode}});
    EXPECT_EQ(claimed["data"]["rewards"][0]["type"], "credits");
    EXPECT_EQ(stock->Credits(5001), ClubStock::kStartCredits + PromoCodes::kPellarReward);
    EXPECT_EQ(Post("user/claim-promo", {{"game", "pellar"}, {"code", PromoCodes::kSampleCode}})["error"],
              "already_claimed");
    EXPECT_TRUE(Post("user/get-promo-games", {})["data"]["games"]["pellar"]["claimed"].get<bool>());

    EXPECT_EQ(Post("club/search", {{"q", "COPPER"}})["data"]["clubs"].size(), 1u);
    EXPECT_EQ(Post("club/search", {{"q", "manager"}})["data"]["clubs"].size(), 2u);
    // An empty search finds no clubs instead of listing them all.
    EXPECT_TRUE(Post("club/search", {{"q", ""}})["data"]["clubs"].empty());
}

} // namespace
