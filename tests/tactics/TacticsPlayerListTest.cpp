/*
 * Checks which players the reserve list shows, in what order, and how a single row picks its
 * circle and status icon. The list tests hand SetPlayerList a mix of players and compare the
 * resulting listData, flattened by Rows into ids with 0 for the separator. The row tests skip the
 * list and call TacticsPlayerRow directly. One test also depends on stored progress events, which
 * change what the list lets through.
 */
#include "tactics/TacticsPlayerList.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "tests/tactics/pitch/PitchFixture.h"

namespace Quorvela::tactics_test {
namespace {

class TacticsPlayerListTest : public PitchFixture {
protected:
    // A reserve with its sums (attack, midfield, defence, goalkeeping).
    static PlayerPtr Reserve(std::int64_t id, int a, int m, int d, int g = 0) {
        // The empty position code leaves the player off the pitch. The sums that MakePlayer filled
        // in are wiped next, so the order in the list depends on the four values passed here
        // alone.
        auto player = MakePlayer(id, "");
        *player->skillSum = {};
        player->skillSum->attack = a;
        player->skillSum->midfield = m;
        player->skillSum->defense = d;
        player->skillSum->goalkeeper = g;
        return player;
    }
    // The sums are equal for all new players, which leaves created_date to decide their order.
    static PlayerPtr Fresh(std::int64_t id, std::int64_t created) {
        auto player = Reserve(id, 10, 10, 10);
        player->is_new = true;
        player->created_date = created;
        return player;
    }
    // The ids of the rows, 0 for the separator.
    std::vector<std::int64_t> Rows() const {
        // A separator row is tested before its player is read, so the player of such a row is
        // never touched.
        std::vector<std::int64_t> ids;
        for (const auto& row : list->listData)
            ids.push_back(row.isYouthSplitter ? 0 : row.player->id);
        return ids;
    }
};

TEST_F(TacticsPlayerListTest, NewPlayersComeFirstBehindASeparatorAndTheRestByTheirBestLine) {
    auto onPitch = MakePlayer(1, "gk");
    onPitch->onField = true;
    // Player 51 was created at 20 and 50 at 10, so the later one leads. Player 1 is on the pitch
    // and drops out. The rest are passed as 40, 41, 42, 43 and come back reversed, so the input
    // order cannot pass by chance.
    list->SetPlayerList({Reserve(40, 30, 20, 10), Fresh(50, 10), onPitch, Reserve(41, 10, 40, 20),
                         Reserve(42, 10, 20, 50), Fresh(51, 20), Reserve(43, 5, 5, 5, 45)},
                        false);
    // The keeper by his goalkeeping sum, then defence where it leads, midfield where it leads, attack.
    EXPECT_EQ(Rows(), (std::vector<std::int64_t>{51, 50, 0, 43, 42, 41, 40}));

    list->SetPlayerList({Fresh(50, 10), Fresh(51, 20)}, false);
    EXPECT_EQ(Rows(), (std::vector<std::int64_t>{51, 50})) << "all new: no separator";

    // Both have onField set, yet the count below is 1: the player on sub1 is kept out of the list
    // but is not counted as being on the field.
    auto a = MakePlayer(1, "gk"), b = MakePlayer(2, "sub1");
    a->onField = b->onField = true;
    list->SetPlayerList({a, b}, false);
    EXPECT_TRUE(Rows().empty()) << "everyone on the pitch or the bench";
    EXPECT_EQ(list->GetOnFieldCount(), 1);

    list->SetPlayerList({}, false);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(TacticsPlayerListTest, EqualPlayersKeepTheServersOrderAndAPlayerIsListedOnce) {
    auto twin = Reserve(60, 20, 20, 20);
    // The sums are all equal, so the order passed in must survive; sorting by id would give 60,
    // 61, 62. The same pointer is passed twice, and its first place is the one kept.
    list->SetPlayerList({Reserve(62, 20, 20, 20), twin, Reserve(61, 20, 20, 20), twin}, false);
    EXPECT_EQ(Rows(), (std::vector<std::int64_t>{62, 60, 61}));
}

TEST_F(TacticsPlayerListTest, ANewBrutalityPlayerAwaitingItsFirstPlacementStandsAlone) {
    auto brute = Fresh(70, 30);
    brute->Personality->type = Player::PersonalityType::BRUTAL;
    // The first event is complete and the second is not. In that window the list drops everyone
    // but the brutal player, from players as well as from the rows.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT);
    list->SetPlayerList({Reserve(71, 40, 10, 10), brute, Fresh(72, 10)}, false);
    EXPECT_EQ(Rows(), (std::vector<std::int64_t>{70}));
    EXPECT_EQ(list->players.size(), 1u);

    // Completing the placement event ends the special case. Player 70 was created at 30 and 72 at
    // 10, so 70 still comes first, followed by the separator and the reserve.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS);
    list->SetPlayerList({Reserve(71, 40, 10, 10), brute, Fresh(72, 10)}, false);
    EXPECT_EQ(Rows(), (std::vector<std::int64_t>{70, 72, 0, 71}));
}

TEST_F(TacticsPlayerListTest, TheFirstRowHidesWhileANewPlayersCardIsOpen) {
    // The last argument says that a card is open. The rows are player 50, the separator and player
    // 40, which is why the reserve is checked at index 2; the size assertion guards that access.
    list->SetPlayerList({Fresh(50, 10), Reserve(40, 30, 20, 10)}, true);
    ASSERT_EQ(list->listData.size(), 3u);
    EXPECT_TRUE(list->listData[0].shouldHide);
    EXPECT_FALSE(list->listData[2].shouldHide);
}

TEST(TacticsPlayerRowRules, TheCircleShowsTheBestLineAndAKeeperKeepsHis) {
    using C = SkillCircleType;
    // Ties do not follow one fixed ranking. Attack wins over midfield at 50 each, midfield wins
    // over defence, and defence wins over attack. The keeper flag overrides the sums altogether.
    const struct {
        int a, m, d;
        bool keeper;
        C circle;
    } cases[] = {{50, 50, 40, false, C::PLAYER_ATTACK},   {40, 50, 50, false, C::PLAYER_MIDFIELD},
                 {50, 40, 50, false, C::PLAYER_DEFENSE},  {10, 20, 30, false, C::PLAYER_DEFENSE},
                 {30, 20, 10, false, C::PLAYER_ATTACK},   {10, 30, 20, false, C::PLAYER_MIDFIELD},
                 {60, 60, 60, true, C::PLAYER_GOALKEEPER}};
    for (const auto& c : cases) {
        Player player;
        player.skillSum = std::make_shared<Player::SkillSum>();
        player.skillSum->attack = c.a;
        player.skillSum->midfield = c.m;
        player.skillSum->defense = c.d;
        player.isGoalkeeper = c.keeper;
        EXPECT_EQ(TacticsPlayerRow::CircleFor(player), c.circle) << c.a << " " << c.m << " " << c.d;
    }
}

TEST_F(TacticsPlayerListTest, ARowShowsOneStatusIconInjuryBeforeRedBeforeYellow) {
    auto* row = TacticsPlayerRow::Create(canvas);
    auto player = MakePlayer(5, "");
    player->status->injury = 10;
    player->status->red = 1;
    player->status->yellow = 1;
    // Reads the icons anew at each call, in the order injury, red, yellow, yellow-red, so one
    // comparison also proves that the other three are hidden.
    const auto shown = [row] {
        return std::vector<bool>{row->injury->ActiveSelf(), row->redCard->ActiveSelf(),
                                 row->yellowCard->ActiveSelf(), row->yellowRedCard->ActiveSelf()};
    };
    row->SetPlayerState(*player);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    player->status->injury = 0;
    row->SetPlayerState(*player);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    player->status->red = 0;
    row->SetPlayerState(*player);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
}

} // namespace
} // namespace Quorvela::tactics_test
