/*
 * Drives the player, club and transfer endpoints in memory through an ApiRouter and compares the
 * JSON replies with the constants of ClubStock. SetUp builds the world, the squads and the stock
 * anew for each test, so a purchase or sale does not carry over into the next one. Inside a test
 * the calls build on each other: stock, credits and squad change with each successful call, so the
 * order of the steps matters. Call posts one request and returns the parsed body, and ErrorOf
 * turns that body into a text that can be compared.
 */
#include "devserver/PlayerCardEndpoints.h"
#include "devserver/LoginEndpoints.h"
#include "devserver/TacticsEndpoints.h"
#include "tests/support/TestPaths.h"

#include "tests/devserver/SampleWorldTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Quorvela::DevServer;
using platform::Json;

using devserver_tests::kSampleToken;
// An outfielder of the sample squad. The tests fit items to it and sell it, and a keeper's item
// kind is refused for it.
constexpr std::int64_t kOutfielder = 910002;

// The parts are optionals so that SetUp can build them one after the other, and an ASSERT there
// can stop the test with the load error as its message. The order counts: the router needs the
// world, and the stock needs the squads.
class PlayerCardEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        world = World::Load(testing_support::DevServerWorldDir(), error);
        ASSERT_TRUE(world) << error;
        squads.emplace(SquadLineUps::LoadSample(testing_support::DevServerWorldDir(), error));
        // The stock works on the same squads object that the tests can reach, so a test may edit a
        // squad directly and see an endpoint react to it.
        stock.emplace(*squads);
        router.emplace(*world);
        // Login takes its clock as a function. A constant time keeps the replies the same on every
        // run. The three groups of endpoints share one login state.
        RegisterLoginEndpoints(*router, login, [] { return 1800000000; });
        RegisterTacticsEndpoints(*router, login, *squads);
        RegisterPlayerCardEndpoints(*router, login, *stock);
    }
    // Takes the fields by value, so adding the token leaves the caller's list as it was; the table
    // of refused cases relies on that. A refused action still answers with status 200 and carries
    // its reason in the body, which is why the status check holds for refusals too.
    Json Call(const std::string& endpoint, Fields fields) {
        fields.emplace_back("token", kSampleToken);
        const Reply reply = router->Handle({"POST", endpoint, fields, std::nullopt});
        EXPECT_EQ(reply.status, 200);
        return Json::parse(reply.body);
    }
    // An error that is not text gives the empty string, so a test can compare with "" to expect
    // success, and a failed check prints the unexpected code.
    static std::string ErrorOf(const Json& reply) {
        return reply["error"].is_string() ? reply["error"].get<std::string>() : "";
    }

    std::optional<World> world;
    std::optional<ApiRouter> router;
    std::optional<SquadLineUps> squads;
    std::optional<ClubStock> stock;
    LoginState login;
};

TEST_F(PlayerCardEndpointsTest, APlayerComesWithItsClubAndEveryReplyWithTheCredits) {
    auto reply = Call("player/get-player", {{"player_id", std::to_string(kOutfielder)}});
    EXPECT_EQ(reply["data"]["player"]["id"], kOutfielder);
    EXPECT_TRUE(reply["data"]["player"]["club_id"].is_number_integer());
    EXPECT_EQ(reply["user"]["credits"], ClubStock::kStartCredits);
    // A slot without a robot answers data without a player; a text that is no id is refused.
    EXPECT_FALSE(Call("player/get-player", {{"player_id", "42"}})["data"].contains("player"));
    EXPECT_EQ(ErrorOf(Call("player/get-player", {{"player_id", "1; drop"}})), "missing_player");
    auto items = Call("club/get-items", {{"all", "1"}});
    ASSERT_EQ(items["data"]["items"].size(), 10u);
    // The costs are keyed by text. The 47 is the number of items for the step to rarity 4, the
    // same step that the item test below cannot pay for.
    EXPECT_EQ(items["data"]["upgrade_costs"]["4"], 47);
    EXPECT_EQ(items["data"]["item_cost"], ClubStock::kItemCost);
}

// Follows one item kind on one robot. Fitting leaves 11 in stock, the first upgrade takes 4 and
// leaves 7, and the second needs 12, so exactly 5 must be bought. A call added or moved here
// shifts these numbers.
TEST_F(PlayerCardEndpointsTest, ItemsAreFittedUpgradedAndDestroyedOnTheClubsStock) {
    const std::string id = std::to_string(kOutfielder);
    auto fitted = Call("player/add-item", {{"player_id", id}, {"item_id", "5"}});
    ASSERT_EQ(ErrorOf(fitted), "");
    ASSERT_EQ(fitted["data"]["player"]["items"].size(), 1u);
    EXPECT_EQ(fitted["data"]["player"]["items"][0]["rarity"], 1);
    EXPECT_EQ(Call("club/get-item", {{"item_id", "5"}})["data"]["item"]["amount"], 11);
    // The item screens' squad carries the fitted item, with what one item sells for.
    const auto listed = Call("club/get-items", {{"all", "1"}})["data"];
    EXPECT_EQ(listed["sell_value"], ClubStock::kItemSellValue);
    // Looks the robot up by its id, so the test does not depend on the order of the squad. The
    // ASSERT that follows must come before the iterator is dereferenced.
    const auto robot = std::find_if(listed["players"].begin(), listed["players"].end(),
                                    [](const auto& p) { return p["id"] == kOutfielder; });
    ASSERT_NE(robot, listed["players"].end());
    EXPECT_EQ((*robot)["items"][0]["item_id"], 5);
    EXPECT_EQ((*robot)["items"][0]["can_upgrade"], true) << "11 in stock, 4 to upgrade";
    struct Case {
        const char* name;
        Fields fields;
        const char* error;
    };
    // The first row needs the item fitted above. The refusals must also leave the stock at 11,
    // because the upgrades that follow count on it.
    const Case refused[] = {
        {"the same kind again", {{"player_id", id}, {"item_id", "5"}}, "item_already_equipped"},
        {"a keeper's kind", {{"player_id", id}, {"item_id", "10"}}, "unknown_item"},
        {"a kind out of stock", {{"player_id", id}, {"item_id", "4"}}, "no_items"},
        {"another club's robot", {{"player_id", "123"}, {"item_id", "1"}}, "unknown_player"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ErrorOf(Call("player/add-item", c.fields)), c.error) << c.name;
    // COMMON to UNCOMMON takes 4 of the 11 left; then 12 more, 7 short: bought at 250 each.
    auto upgraded = Call("player/upgrade-item", {{"player_id", id}, {"item_id", "5"}});
    EXPECT_EQ(upgraded["data"]["player"]["items"][0]["rarity"], 2);
    EXPECT_EQ(ErrorOf(Call("player/upgrade-item", {{"player_id", id}, {"item_id", "5"}})),
              "not_enough_items");
    // 7 in stock and 5 bought make the 12 needed, so this call passes where the same call without
    // buy_items was refused.
    auto bought = Call("player/upgrade-item", {{"player_id", id}, {"item_id", "5"}, {"buy_items", "5"}});
    EXPECT_EQ(bought["data"]["player"]["items"][0]["rarity"], 3);
    EXPECT_EQ(bought["user"]["credits"], ClubStock::kStartCredits - 5 * ClubStock::kItemCost);
    // 47 for the next step: far more than the credits buy.
    auto poor = Call("player/upgrade-item", {{"player_id", id}, {"item_id", "5"}, {"buy_items", "47000"}});
    EXPECT_EQ(ErrorOf(poor), "not_enough_credits");
    // The refused purchase took nothing: the credits are still those left after the 5 items bought
    // before.
    EXPECT_EQ(poor["user"]["credits"], ClubStock::kStartCredits - 5 * ClubStock::kItemCost);
    auto stripped = Call("player/destroy-item", {{"player_id", id}, {"item_id", "5"}});
    EXPECT_TRUE(stripped["data"]["player"]["items"].empty());
}

TEST_F(PlayerCardEndpointsTest, BuyingAddsTheRobotOnceAndRefusesAFullSquad) {
    const std::string agent = std::to_string(ClubStock::kFreeAgentId);
    // The transfer id is right but the offer id is not. Both must match, and a wrong offer gets
    // the same error as an unknown transfer.
    EXPECT_EQ(ErrorOf(Call("transfer/buy-free-agent", {{"transfer_id", agent}, {"offer_id", "9"}})),
              "transfer_not_found");
    auto bought = Call("transfer/buy-free-agent",
                       {{"transfer_id", agent}, {"offer_id", std::to_string(ClubStock::kFreeAgentOffer)}});
    ASSERT_EQ(ErrorOf(bought), "");
    EXPECT_EQ(bought["data"]["player"]["id"], ClubStock::kFreeAgentId);
    // The transfer part belongs to a robot on offer, so it is gone once the robot is owned.
    EXPECT_FALSE(bought["data"]["player"].contains("transfer"));
    EXPECT_EQ(bought["user"]["credits"], ClubStock::kStartCredits - 800);
    // Repeats the successful purchase word for word: an agent can be bought once.
    EXPECT_EQ(
        ErrorOf(Call("transfer/buy-free-agent",
                     {{"transfer_id", agent}, {"offer_id", std::to_string(ClubStock::kFreeAgentOffer)}})),
        "transfer_not_found");
    auto squad = Call("player/get-players", {});
    const auto size = squad["data"]["players"].size();
    // Fill the squad to its slots; the listing is refused then.
    auto& own = squads->Squad(bought["data"]["player"]["club_id"].get<std::int64_t>())["players"];
    // The name own refers to the stored squad and not to a copy, so the robots added here are the
    // ones the endpoint counts. They are copies of the first robot with the same id, which is
    // enough because only their number matters.
    while (static_cast<int>(own.size()) < SquadLineUps::kMaxPlayers)
        own.push_back(own[0]);
    // The size was read before the loop, so this shows that the squad still had room and that the
    // loop added to it.
    EXPECT_GT(own.size(), size);
    EXPECT_EQ(ErrorOf(Call("transfer/buy", {{"transfer_id", std::to_string(ClubStock::kListingTransferId)}})),
              "max_players_reached");
    // One free slot is enough for the same listing to be bought, so the refusal before did not use
    // it up.
    own.erase(own.end() - 1);
    auto listing = Call("transfer/buy", {{"transfer_id", std::to_string(ClubStock::kListingTransferId)}});
    EXPECT_EQ(ErrorOf(listing), "");
    // The purchase above took the last slot again, yet the unknown id is what gets reported: the
    // listing is looked up before the squad's size is checked.
    EXPECT_EQ(ErrorOf(Call("transfer/buy", {{"transfer_id", "1"}})), "transfer_not_found");
}

TEST_F(PlayerCardEndpointsTest, TheMarketPagesSixteenListingsFilteredBySkillAndRarity) {
    auto weakest = Call("transfer/get", {});
    // The sample squad's weakest robot: its best group sum is the smallest.
    EXPECT_EQ(weakest["data"]["weakest_link"]["id"], 910017);
    EXPECT_EQ(weakest["data"]["weakest_link"]["skill_sum"]["d"], 45);

    // Collects the transfer ids of a reply in the order listed, so that pages can be counted and
    // one listing picked by its position.
    auto ids = [](const Json& reply) {
        std::vector<std::int64_t> out;
        for (const auto& robot : reply["data"]["transfers"])
            out.push_back(robot["transfer"]["transfer_id"].get<std::int64_t>());
        return out;
    };
    // The same search at offsets 0 and 16 reads two pages. All 16 matches fit on the first, so the
    // second is empty.
    const auto first =
        ids(Call("transfer/search", {{"def_skill", "45"}, {"min_rarity", "1"}, {"offset", "0"}}));
    const auto rest =
        ids(Call("transfer/search", {{"def_skill", "45"}, {"min_rarity", "1"}, {"offset", "16"}}));
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(rest.size(), 0u) << "the goalkeepers have no defence to match";
    // Without the defence filter, 4 listings remain after the first 16, which makes 20 on the
    // market.
    const auto all = ids(Call("transfer/search", {{"min_rarity", "1"}, {"offset", "16"}}));
    EXPECT_EQ(all.size(), 4u);
    const Json keepers = Call("transfer/search", {{"gk_skill", "50"}, {"min_rarity", "3"}});
    // Both filters must hold for each robot returned, not just one of them.
    for (const auto& robot : keepers["data"]["transfers"]) {
        EXPECT_GE(robot["skill_sum"]["g"].get<int>(), 50);
        EXPECT_GE(robot["rarity"].get<int>(), 3);
    }
    EXPECT_EQ(Call("transfer/search", {{"att_skill", "999"}})["data"]["transfers"].size(), 0u);

    // A bought listing joins the squad and leaves the market.
    const auto bought = Call("transfer/buy", {{"transfer_id", std::to_string(first[3])}});
    ASSERT_EQ(ErrorOf(bought), "");
    // The weakest link is a robot of the buyer's own squad, so its club id tells which club the
    // new robot must belong to.
    EXPECT_EQ(bought["data"]["player"]["club_id"],
              Call("transfer/get", {})["data"]["weakest_link"]["club_id"]);
    const auto after = ids(Call("transfer/search", {{"def_skill", "45"}, {"offset", "0"}}));
    EXPECT_EQ(std::count(after.begin(), after.end(), first[3]), 0);
    EXPECT_EQ(ErrorOf(Call("transfer/buy", {{"transfer_id", std::to_string(first[3])}})),
              "transfer_not_found");
}

TEST_F(PlayerCardEndpointsTest, ScoutingOffersANewBatchOnceWithADiscountAndACountdown) {
    auto first = Call("transfer/get-free-agents", {});
    ASSERT_EQ(first["data"]["players"].size(), 2u);
    const auto& offer = first["data"]["players"][0];
    EXPECT_EQ(offer["id"], ClubStock::kFreeAgentId);
    EXPECT_EQ(offer["transfer"]["discount"], 20);
    EXPECT_EQ(offer["transfer"]["is_new"], true);
    // The second robot of the batch counts as bought from the start, before this test buys
    // anything.
    EXPECT_EQ(first["data"]["players"][1]["transfer"]["is_bought"], true);
    EXPECT_EQ(first["data"]["reset_countdown"], ClubStock::kScoutingCountdown);
    // The first call marked the batch as seen, so is_new is false now although nothing was bought
    // in between.
    EXPECT_EQ(Call("transfer/get-free-agents", {})["data"]["players"][0]["transfer"]["is_new"], false);
    ASSERT_EQ(
        ErrorOf(Call("transfer/buy-free-agent", {{"transfer_id", std::to_string(ClubStock::kFreeAgentId)},
                                                 {"offer_id", std::to_string(ClubStock::kFreeAgentOffer)}})),
        "");
    // A bought agent stays in the list and is only marked, unlike a market listing, which
    // disappears from the search.
    EXPECT_EQ(Call("transfer/get-free-agents", {})["data"]["players"][0]["transfer"]["is_bought"], true);
}

} // namespace

namespace {

TEST_F(PlayerCardEndpointsTest, ADismantleRemovesTheRobotAndPaysItsValueUntilTheLastOutfielders) {
    // The value is read before the sale, because the robot cannot be looked up in the squad
    // afterwards.
    const auto before =
        Call("player/get-player", {{"player_id", std::to_string(kOutfielder)}})["data"]["player"];
    const auto value = before["sell_value"].get<std::int64_t>();
    auto sold = Call("player/sell-player", {{"player_id", std::to_string(kOutfielder)}});
    ASSERT_EQ(ErrorOf(sold), "");
    EXPECT_EQ(sold["data"]["value"], value);
    EXPECT_EQ(sold["user"]["credits"], ClubStock::kStartCredits + value);
    EXPECT_EQ(ErrorOf(Call("player/sell-player", {{"player_id", std::to_string(kOutfielder)}})),
              "unknown_player");
    // Outfielders go until only the least a squad needs are left.
    int refusals = 0;
    // This is a copy taken after the first sale, so the sales in the loop do not disturb the
    // iteration.
    const Json players = Call("player/get-players", {})["data"]["players"];
    ASSERT_FALSE(players.empty());
    for (const auto& player : players) {
        if (player.value("is_gk", false))
            continue;
        const auto reply =
            Call("player/sell-player", {{"player_id", std::to_string(player["id"].get<std::int64_t>())}});
        // With N outfielders left, the first N - kMinOutfielders sales succeed and each later one
        // is refused, so the refusals add up to kMinOutfielders.
        refusals += ErrorOf(reply) == "not_enough_outfielders" ? 1 : 0;
    }
    EXPECT_EQ(refusals, ClubStock::kMinOutfielders);
    // Text that is no id gives unknown_player here, while player/get-player answers
    // missing_player.
    EXPECT_EQ(ErrorOf(Call("player/sell-player", {{"player_id", "x"}})), "unknown_player");
}

// Kind 4 starts at zero: 3 are bought, one is sold, then the remaining 2 together, and a further
// sale is refused.
TEST_F(PlayerCardEndpointsTest, ItemsAreBoughtForCreditsAndSoldOneOrAll) {
    auto bought = Call("club/buy-items", {{"item_id", "4"}, {"amount", "3"}});
    ASSERT_EQ(ErrorOf(bought), "");
    EXPECT_EQ(bought["data"]["item"]["amount"], 3);
    EXPECT_EQ(bought["user"]["credits"], ClubStock::kStartCredits - 3 * ClubStock::kItemCost);
    EXPECT_EQ(ErrorOf(Call("club/buy-items", {{"item_id", "4"}, {"amount", "1000"}})), "not_enough_credits");
    EXPECT_EQ(ErrorOf(Call("club/buy-items", {{"item_id", "11"}, {"amount", "1"}})), "unknown_item");
    // A negative amount would make a negative price, so it has its own refusal.
    EXPECT_EQ(ErrorOf(Call("club/buy-items", {{"item_id", "4"}, {"amount", "-1"}})), "bad_amount");

    // An empty "all" sells a single item; "1" sells whatever is left of the kind.
    auto one = Call("club/sell-item", {{"item_id", "4"}, {"all", ""}});
    EXPECT_EQ(one["data"]["credits"], ClubStock::kItemSellValue);
    EXPECT_EQ(one["data"]["amount"], 2);
    auto all = Call("club/sell-item", {{"item_id", "4"}, {"all", "1"}});
    EXPECT_EQ(all["data"]["credits"], 2 * ClubStock::kItemSellValue);
    EXPECT_EQ(Call("club/get-item", {{"item_id", "4"}})["data"]["item"]["amount"], 0);
    EXPECT_EQ(ErrorOf(Call("club/sell-item", {{"item_id", "4"}, {"all", ""}})), "not_enough_items");
    // Three items were sold in total, one and then two, so the sell value counts three times
    // against three purchases.
    EXPECT_EQ(all["user"]["credits"],
              ClubStock::kStartCredits - 3 * ClubStock::kItemCost + 3 * ClubStock::kItemSellValue);
}

TEST_F(PlayerCardEndpointsTest, DiscountedOffersAreBoughtOnce) {
    const auto offers = Call("club/get-items", {{"all", "1"}})["data"]["offers"];
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]["offer_id"], 1);
    EXPECT_EQ(offers[0]["item_id"], 2);
    EXPECT_EQ(offers[0]["discount"], 25);
    EXPECT_GT(offers[0]["expires_in"], 0);

    // Offer 1 is for kind 2. Naming it with another kind is refused and leaves it available for
    // the purchase below.
    EXPECT_EQ(ErrorOf(Call("club/buy-items", {{"item_id", "3"}, {"offer_id", "1"}})), "unknown_offer");
    const int before = Call("club/get-item", {{"item_id", "2"}})["data"]["item"]["amount"];
    auto bought = Call("club/buy-items", {{"item_id", "2"}, {"offer_id", "1"}});
    ASSERT_EQ(ErrorOf(bought), "");
    EXPECT_EQ(bought["data"]["rewards"][0]["amount"], 10);
    // At 250 per item, 10 cost 2500, and a quarter off leaves 1875. Multiplying by 3 before
    // dividing by 4 keeps the integer arithmetic exact.
    EXPECT_EQ(bought["user"]["credits"], ClubStock::kStartCredits - 10 * ClubStock::kItemCost * 3 / 4);
    EXPECT_EQ(Call("club/get-item", {{"item_id", "2"}})["data"]["item"]["amount"], before + 10);
    EXPECT_EQ(ErrorOf(Call("club/buy-items", {{"item_id", "2"}, {"offer_id", "1"}})), "unknown_offer");
    // The used offer has left the list, and the other one is not affected.
    EXPECT_EQ(Call("club/get-items", {{"all", "1"}})["data"]["offers"].size(), 1u);
}

} // namespace
