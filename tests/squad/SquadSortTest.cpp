/*
 * Checks the squad's sorting without a page: small squads written as tables of robots are turned
 * into JSON, parsed into players, sorted and reduced to a list of ids. The tests cover the order
 * and tie rules of the sorting options, the place of a bought player and the empty bots that fill
 * free slots. The pager's last-page rule is checked apart, since it needs just a number.
 */
#include "squad/SquadSort.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quorvela {
namespace {

using platform::Json;

// The defaults let a case name just the fields it is about; a field left out is equal for its
// robots and so cannot decide the order.
struct Robot {
    std::int64_t id;
    const char* name;
    int attack = 0, midfield = 0, defense = 0, goalkeeper = 0;
    int charge = 100;
    int rarity = 1;
    std::int64_t value = 1000;
};

std::vector<std::shared_ptr<Player>> Squad(const std::vector<Robot>& robots) {
    Json players = Json::array();
    for (const Robot& robot : robots) {
        Json sums = {{"a", robot.attack}, {"m", robot.midfield}, {"d", robot.defense}};
        // The goalkeeping sum is added just for keepers, and the same condition sets "is_gk", so
        // the two cannot disagree.
        if (robot.goalkeeper > 0)
            sums["g"] = robot.goalkeeper;
        players.push_back({{"id", robot.id},
                           {"names", {{"full_name", robot.name}}},
                           {"skill_sum", sums},
                           {"is_gk", robot.goalkeeper > 0},
                           {"status", {{"charge", robot.charge}}},
                           {"rarity", robot.rarity},
                           {"sell_value", robot.value}});
    }
    return Player::PlayersFromToken(players);
}

std::vector<std::int64_t> Ids(const std::vector<std::shared_ptr<Player>>& list) {
    std::vector<std::int64_t> ids;
    for (const auto& player : list)
        ids.push_back(player->isEmptyBot ? -1 : player->id);
    return ids;
}

struct SortCase {
    const char* what;
    SortingOption option;
    std::vector<Robot> squad;
    std::vector<std::int64_t> order;
};

class SquadSortTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(SquadSortTest, EachOptionOrdersAndBreaksTiesAsTheSquadPageDoes) {
    // In the best-of-four case the totals would be 80, 80 and 70 and put robot 3 last; the best
    // single sums are 60, 80 and 70, which give 2, 3, 1. In the last case robot 1 ties attack with
    // midfield and counts as an attacker, robot 2 ties midfield with defense and counts as a
    // midfielder, and midfielders come first.
    const std::vector<SortCase> cases = {
        {"quality: later name first on a tie",
         SortingOption::QUALITY,
         {{.id = 1, .name = "Anna", .attack = 50},
          {.id = 2, .name = "Zora", .attack = 50},
          {.id = 3, .name = "Mia", .attack = 70}},
         {3, 2, 1}},
        {"quality: the best of the four sums counts",
         SortingOption::QUALITY,
         {{.id = 1, .name = "A", .attack = 10, .midfield = 10, .defense = 60},
          {.id = 2, .name = "B", .attack = 0, .midfield = 0, .defense = 0, .goalkeeper = 80},
          {.id = 3, .name = "C", .attack = 70}},
         {2, 3, 1}},
        {"energy rising, ties keep the server's order",
         SortingOption::ENERGY,
         {{.id = 1, .name = "A", .charge = 80},
          {.id = 2, .name = "B", .charge = 20},
          {.id = 3, .name = "C", .charge = 80},
          {.id = 4, .name = "D", .charge = 20}},
         {2, 4, 1, 3}},
        {"rarity falling, ties keep the server's order",
         SortingOption::RARITY,
         {{.id = 1, .name = "A", .rarity = 2},
          {.id = 2, .name = "B", .rarity = 5},
          {.id = 3, .name = "C", .rarity = 2}},
         {2, 1, 3}},
        {"value falling, ties keep the server's order",
         SortingOption::VALUE,
         {{.id = 1, .name = "A", .value = 500},
          {.id = 2, .name = "B", .value = 900},
          {.id = 3, .name = "C", .value = 500}},
         {2, 1, 3}},
        {"position: keepers, defenders, midfielders, attackers, each by quality",
         SortingOption::POSITION,
         {{.id = 1, .name = "Att", .attack = 60, .midfield = 10, .defense = 10},
          {.id = 2, .name = "Mid", .attack = 10, .midfield = 60, .defense = 10},
          {.id = 3, .name = "Def", .attack = 10, .midfield = 10, .defense = 60},
          {.id = 4, .name = "Keep", .attack = 1, .midfield = 1, .defense = 1, .goalkeeper = 60},
          {.id = 5, .name = "Def2", .attack = 10, .midfield = 10, .defense = 70}},
         {4, 5, 3, 2, 1}},
        {"position: equal group and quality, earlier name first",
         SortingOption::POSITION,
         {{.id = 1, .name = "Zora", .attack = 0, .midfield = 50},
          {.id = 2, .name = "Anna", .attack = 0, .midfield = 50}},
         {2, 1}},
        {"position: a tie of sums goes to the earlier of attack, midfield, defense",
         SortingOption::POSITION,
         {{.id = 1, .name = "A", .attack = 50, .midfield = 50},
          {.id = 2, .name = "B", .attack = 0, .midfield = 50, .defense = 50}},
         {2, 1}},
    };
    for (const SortCase& c : cases)
        EXPECT_EQ(Ids(SquadSort::SortPlayers(Squad(c.squad), c.option, nullptr, 0)), c.order) << c.what;
}

TEST_F(SquadSortTest, TheBoughtPlayerStandsFirstInEveryOrder) {
    // Robot 1 would lead in every option by itself, with the best attack, the lowest charge and
    // the highest rarity and value, so robot 2 can come first only as the bought player.
    const auto squad = Squad({{.id = 1, .name = "A", .attack = 90, .charge = 0, .rarity = 7, .value = 9000},
                              {.id = 2, .name = "B", .attack = 10},
                              {.id = 3, .name = "C", .attack = 20}});
    // This is a separate object with the same id: the match goes by id, not by pointer.
    const auto bought = Squad({{.id = 2, .name = "B", .attack = 10}}).front();
    for (int option = 0; option <= 4; ++option)
        EXPECT_EQ(SquadSort::SortPlayers(squad, static_cast<SortingOption>(option), bought, 0).front()->id, 2)
            << option;
    // A bought player who is not in the squad is not added, and the order stays by quality: 90,
    // 20, 10.
    const auto stranger = Squad({{.id = 9, .name = "X"}}).front();
    EXPECT_EQ(Ids(SquadSort::SortPlayers(squad, SortingOption::QUALITY, stranger, 0)),
              (std::vector<std::int64_t>{1, 3, 2}));
}

TEST_F(SquadSortTest, EmptyBotsFillTheFreeSlots) {
    std::vector<Robot> ten;
    for (int i = 1; i <= 10; ++i)
        ten.push_back({.id = i, .name = "R", .attack = 10 * i});
    // Qualities run from 10 to 100, so robot 1 is last of the ten, at index 9, and the bots follow
    // at 10 and 11.
    const auto list = SquadSort::SortPlayers(Squad(ten), SortingOption::QUALITY, nullptr, 12);
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[9]->id, 1);
    EXPECT_TRUE(list[10]->isEmptyBot);
    EXPECT_TRUE(list[11]->isEmptyBot);
    // A slot count below the squad's size cuts nothing: 8 slots still give ten players.
    EXPECT_EQ(SquadSort::SortPlayers(Squad(ten), SortingOption::QUALITY, nullptr, 8).size(), 10u);
    EXPECT_EQ(Ids(SquadSort::SortPlayers({}, SortingOption::ENERGY, nullptr, 2)),
              (std::vector<std::int64_t>{-1, -1}));
}

TEST(SquadPagerTest, TheLastPageFollowsTheNumberOfEntries) {
    struct PagerCase {
        int entries, lastPage;
    };
    // The result is the number of pages of eight, rounded up, minus one: 17 entries need 3 pages
    // and give 2, and no entries give -1.
    for (const PagerCase c : std::vector<PagerCase>{{0, -1}, {1, 0}, {8, 0}, {12, 1}, {16, 1}, {17, 2}})
        EXPECT_EQ(SquadSort::PageCounter(c.entries), c.lastPage) << c.entries;
}

} // namespace
} // namespace Quorvela
