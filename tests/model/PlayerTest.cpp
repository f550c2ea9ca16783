/*
 * Runs JSON tokens through Player's factories and checks both the fields copied from them and
 * those worked out afterwards, such as the top skill, the type, the ability to play and the
 * special state. Reading follows a fixed order and ends at the first failure, so earlier fields
 * stay and later ones keep their initial values, while nested clubs, items and appearances absorb
 * their own failures. A clone shares its parts with the original, so filling a player again has to
 * replace those parts and not write into them.
 */
#include "model/Player.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "session/DataManager.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Quorvela;
using model_test::J;
using Circle = SkillCircleType;
using Type = Player::PlayerType;
using Simple = Player::PlayerTypeSimplified;
using State = Player::SpecialStates;

namespace {
// Takes a std::string so that table rows can be joined into a token before parsing.
std::shared_ptr<Player> Parse(const std::string& json) {
    return Player::PlayerFromToken(J(json.c_str()));
}
} // namespace

TEST(PlayerTest, ReadsARobot) {
    testing_support::TestWorld world;
    auto player = Player::PlayerFromToken(model_test::Fixture("player.json"));
    EXPECT_EQ(player->id, 880012);
    EXPECT_EQ(player->robot_id, "QX7-4410");
    EXPECT_EQ(player->clubID, 5001);
    EXPECT_EQ(player->fieldPosition, "dcl");
    EXPECT_EQ(player->country, "pt");
    EXPECT_EQ(player->skillsArray, (std::vector<int>{10, 21, 17, 4, 19, 11, 9, 13}));
    // The integer array drops the fraction that the float array keeps: the same skill is 21 there
    // and 21.5 here.
    EXPECT_EQ(player->skillsArrayFloat[1], 21.5f);
    EXPECT_TRUE(player->isForSale);
    EXPECT_EQ(player->created_date, 1700003600);
    EXPECT_EQ(player->PlayerItemsAvailableSlots, 3);
    EXPECT_EQ(player->PlayerItemsUsable, 2);
    ASSERT_EQ(player->EquippedItemsCount(), 2); // the null and the empty item are skipped
    EXPECT_EQ(player->EquippedPlayerItems[1]->ItemType, PlayerItem::PlayerItemType::XENON_SHINGUARDS);
    // The order is attack, midfield, defense, goalkeeper, so the largest sum, 33 at index 2, makes
    // defense the top skill checked next.
    EXPECT_EQ(player->skillSum->SkillSumArray, (std::vector<int>{27, 32, 33, 0}));
    EXPECT_EQ(player->TopSkillSkillCircleType, Circle::PLAYER_DEFENSE);
    EXPECT_EQ(player->topSkillValue, 33);
    ASSERT_NE(player->dnaDataList, nullptr);
    // Repeated strand ids are kept, since the number of strands decides whether a player is
    // overclocked.
    EXPECT_EQ(player->dnaDataList->dnaIDs, (std::vector<int>{101, 205, 101}));
    EXPECT_EQ(player->dnaDataList->sellValues, (std::vector<std::int64_t>{1200, 800}));
    EXPECT_EQ(player->dnaDataList->checkSums.size(), 3u);
    EXPECT_EQ(player->names->name, "Tomas Ferreira"); // no "name": the full name
    EXPECT_EQ(player->GetName(Player::Names::NameType::SHORT), "T. Ferreira");
    EXPECT_EQ(player->sellPrice, 15400);
    EXPECT_EQ(player->artificialIntelligence, 37.5f);
    EXPECT_TRUE(player->status->canPlay);
    EXPECT_EQ(player->status->charge, 165);
    EXPECT_EQ(player->status->yellow, 1);
    EXPECT_EQ(player->status->ban, 0); // never read
    EXPECT_EQ(player->Rarity, RarityConfig::Rarity::SUPER_RARE);
    EXPECT_EQ(player->Personality->type, Player::PersonalityType::PROTECTIVE);
    EXPECT_EQ(player->Personality->value, 3);
    // The sums 27, 32 and 33 alone give committed_defender in the skill sum test, so this type
    // does not come from the sums.
    EXPECT_EQ(player->type_int, Type::powerful_defender);
    EXPECT_EQ(player->type_simplified, Simple::defender);
    ASSERT_NE(player->club, nullptr);
    EXPECT_EQ(player->club->LeagueType, Club::LeaguelLevelType::NORMAL);
    EXPECT_EQ(player->productivity, 71);
    EXPECT_TRUE(player->showAvgRating);
    EXPECT_EQ(player->averageRating, 6.8f);
    EXPECT_EQ(player->leagueGroup, 2);
    ASSERT_NE(player->stats, nullptr);
    EXPECT_EQ(player->stats->type, "l");
    EXPECT_EQ(player->stats->avg_rating, 6.8f);
    ASSERT_NE(player->ScoutingData, nullptr);
    EXPECT_EQ(player->ScoutingData->offer_id, 77);
    EXPECT_EQ(player->ScoutingData->priceBefore, 20000);
    ASSERT_NE(player->TransferData, nullptr);
    EXPECT_EQ(player->TransferData->Transfer_Id, 4412);
    ASSERT_NE(player->appearance, nullptr);
    EXPECT_EQ(player->appearance->robotType, RobotType::ROBOT_TIER_THREE);
    EXPECT_EQ(player->currentSpecialState, State::NONE);
    EXPECT_FALSE(player->IsOverclocked());
}

TEST(PlayerTest, SkillSumsTopSkillAndType) {
    testing_support::TestWorld world;
    // Two separate rules are applied to the same sums, one for the top skill and one for the type.
    // A three-way tie goes to attack in both, but 10, 30, 30 gives midfield as top skill and
    // defender as type. A goalkeeper sum that is sent as 0 is stored as 1, so its presence alone
    // makes a goalkeeper; a goalkeeper sum left out stays 0.
    const struct {
        const char* sums;
        std::vector<int> array;
        Circle top;
        int topValue;
        Type type;
        Simple simple;
    } cases[] = {
        {R"({"a":27,"m":32,"d":33})",
         {27, 32, 33, 0},
         Circle::PLAYER_DEFENSE,
         33,
         Type::committed_defender,
         Simple::defender},
        {R"({"g":0})",
         {0, 0, 0, 1},
         Circle::PLAYER_GOALKEEPER,
         1,
         Type::committed_goalkeeper,
         Simple::goalkeeper},
        {R"({"a":20,"m":20,"d":20})",
         {20, 20, 20, 0},
         Circle::PLAYER_ATTACK,
         20,
         Type::committed_forward,
         Simple::attacker},
        // The two rules break a midfield-defense tie differently.
        {R"({"a":10,"m":30,"d":30})",
         {10, 30, 30, 0},
         Circle::PLAYER_MIDFIELD,
         30,
         Type::committed_defender,
         Simple::defender},
        {R"({"a":10,"m":40,"d":30})",
         {10, 40, 30, 0},
         Circle::PLAYER_MIDFIELD,
         40,
         Type::committed_midfield,
         Simple::midfielder},
        {R"({"a":50,"m":40,"d":30,"g":55})",
         {50, 40, 30, 55},
         Circle::PLAYER_GOALKEEPER,
         55,
         Type::committed_goalkeeper,
         Simple::goalkeeper},
        {R"({})", {0, 0, 0, 0}, Circle::PLAYER_ATTACK, 0, Type::committed_forward, Simple::attacker},
    };
    for (const auto& c : cases) {
        auto player = Parse(std::string(R"({"skill_sum": )") + c.sums + "}");
        ASSERT_NE(player->skillSum, nullptr) << c.sums;
        EXPECT_EQ(player->skillSum->SkillSumArray, c.array) << c.sums;
        EXPECT_EQ(player->TopSkillSkillCircleType, c.top) << c.sums;
        EXPECT_EQ(player->topSkillValue, c.topValue) << c.sums;
        EXPECT_EQ(player->type_int, c.type) << c.sums;
        EXPECT_EQ(player->type_simplified, c.simple) << c.sums;
    }
    // Without a skill_sum object the type stays at its midfield default. An empty object, as in
    // the last row above, does run the rules and gives a forward.
    auto noSums = Parse("{}");
    EXPECT_EQ(noSums->skillSum, nullptr);
    EXPECT_EQ(noSums->TopSkillSkillCircleType, Circle::PLAYER_ATTACK);
    EXPECT_EQ(noSums->type_int, Type::committed_midfield);
    EXPECT_EQ(noSums->type_simplified, Simple::midfielder);
}

TEST(PlayerTest, TypeNumbers) {
    testing_support::TestWorld world;
    // The rows sit on the edges of the bands: up to 2 is a goalkeeper, 3 to 5 a defender, 6 to 14
    // a midfielder, and 15 upwards an attacker. Numbers below or above the scale fall into the
    // nearest band.
    const struct {
        int sent;
        Simple simple;
    } cases[] = {{0, Simple::goalkeeper}, {2, Simple::goalkeeper}, {3, Simple::defender},
                 {5, Simple::defender},   {6, Simple::midfielder}, {14, Simple::midfielder},
                 {15, Simple::attacker},  {17, Simple::attacker},  {40, Simple::attacker},
                 {-1, Simple::goalkeeper}};
    for (const auto& c : cases) {
        auto player = Parse(R"({"type_int": )" + std::to_string(c.sent) + "}");
        // The number itself is kept as sent, even -1 or 40, so type_int may hold a value without
        // an enumerator while type_simplified stays usable.
        EXPECT_EQ(static_cast<int>(player->type_int), c.sent);
        EXPECT_EQ(player->type_simplified, c.simple) << c.sent;
    }
}

TEST(PlayerTest, Personality) {
    testing_support::TestWorld world;
    // The sign selects the type and the magnitude becomes the value, so -3 is PROTECTIVE with 3
    // and 2 is BRUTAL with 2. The magnitude of the smallest int does not fit an int, so it is held
    // at 2147483647.
    const struct {
        const char* sent;
        Player::PersonalityType type;
        int value;
    } cases[] = {{"-3", Player::PersonalityType::PROTECTIVE, 3},
                 {"0", Player::PersonalityType::NONE, 0},
                 {"2", Player::PersonalityType::BRUTAL, 2},
                 {"null", Player::PersonalityType::NONE, 0},
                 {"-2147483648", Player::PersonalityType::PROTECTIVE, 2147483647}};
    for (const auto& c : cases) {
        auto player = Parse(std::string(R"({"personality": )") + c.sent + "}");
        ASSERT_NE(player->Personality, nullptr);
        EXPECT_EQ(player->Personality->type, c.type) << c.sent;
        EXPECT_EQ(player->Personality->value, c.value) << c.sent;
    }
    // Made before the guarded reads, so even a failed parse has one.
    EXPECT_NE(Parse(R"({"id": "x"})")->Personality, nullptr);
}

TEST(PlayerTest, Status) {
    testing_support::TestWorld world;
    // Playing needs is_fit to be true, no injury and no red card. Yellow cards do not matter, and
    // an empty status counts as unfit.
    const struct {
        const char* status;
        bool canPlay;
    } cases[] = {
        {R"({"is_fit":true,"charge":165})", true},   {R"({})", false},
        {R"({"is_fit":true,"injury":3600})", false}, {R"({"is_fit":true,"red":1})", false},
        {R"({"is_fit":true,"yellow":4})", true},     {R"({"is_fit":false})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(std::string(R"({"status": )") + c.status + "}")->status->canPlay, c.canPlay)
            << c.status;

    // A player has a status object even when none was sent. Its charge of 0 then reads as
    // NO_ENERGY, unless the player is charging.
    auto withoutStatus = Parse(R"({"id": 1})");
    EXPECT_FALSE(withoutStatus->status->canPlay);
    EXPECT_EQ(withoutStatus->status->charge, 0);
    EXPECT_EQ(withoutStatus->currentSpecialState, State::NO_ENERGY);
    EXPECT_EQ(Parse(R"({"is_charging": true})")->currentSpecialState, State::CHARGING);
}

TEST(PlayerTest, SpecialStates) {
    testing_support::TestWorld world;
    // Builds a list of the given number of strands with ids from 0, writing a comma before each
    // one but the first; two strands give [{"id":0},{"id":1}].
    auto dna = [](int strands) {
        std::string list = "[";
        for (int i = 0; i < strands; ++i)
            list += (i ? ",{\"id\":" : "{\"id\":") + std::to_string(i) + "}";
        return list + "]";
    };
    // Charging wins over both an empty charge and nine strands, so it has to be tested first. Nine
    // strands make a charged player OVERCLOCKED and eight do not, which puts the limit between
    // those two rows.
    const struct {
        std::string json;
        State state;
    } cases[] = {
        {R"({"is_charging": true, "status": {"is_fit": true, "charge": 0}})", State::CHARGING},
        {R"({"is_charging": true, "status": {"is_fit": true, "charge": 80}, "dna": )" + dna(9) + "}",
         State::CHARGING},
        {R"({"status": {"is_fit": true, "charge": 0}})", State::NO_ENERGY},
        {R"({"status": {"charge": 65}, "dna": )" + dna(9) + "}", State::OVERCLOCKED},
        {R"({"status": {"charge": 65}, "dna": )" + dna(8) + "}", State::NONE},
        {R"({"status": {"charge": 65}})", State::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.json)->currentSpecialState, c.state) << c.json;
    // IsOverclocked looks at the strands and not at the charge or the state, so it holds here
    // without any status.
    EXPECT_TRUE(Parse(R"({"dna": )" + dna(9) + "}")->IsOverclocked());
    EXPECT_FALSE(Parse(R"({"dna": )" + dna(8) + "}")->IsOverclocked());
}

TEST(PlayerTest, DNAList) {
    testing_support::TestWorld world;
    // An empty list leaves the pointer null instead of making an empty object, so users of
    // dnaDataList have to test it first.
    auto empty = Parse(R"({"dna": []})");
    EXPECT_EQ(empty->dnaDataList, nullptr);
    EXPECT_FALSE(empty->IsOverclocked());
    auto partial =
        Parse(R"({"dna": [{"id": 4, "total": 2}, {"checksum": "ff", "available": 1}, {"id": 4}]})");
    ASSERT_NE(partial->dnaDataList, nullptr);
    // Each key adds to its own list only where a strand has it, so the same index in two lists
    // need not mean the same strand. Here "ff" is at index 0 of checkSums but belongs to the
    // second strand, while id 4 at index 0 belongs to the first.
    EXPECT_EQ(partial->dnaDataList->dnaIDs, (std::vector<int>{4, 4}));
    EXPECT_EQ(partial->dnaDataList->checkSums, (std::vector<std::string>{"ff"}));
    EXPECT_EQ(partial->dnaDataList->availabes, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(partial->dnaDataList->totals, (std::vector<std::int64_t>{2}));
    EXPECT_TRUE(partial->dnaDataList->sellValues.empty());
}

TEST(PlayerTest, Names) {
    testing_support::TestWorld world;
    // When no name is sent, the display name is filled from another one that is there. A sent name
    // wins over the full name, and a short name wins over the last name.
    auto first = Parse(R"({"names": {"first_name": "Ada"}})");
    EXPECT_EQ(first->names->name, "Ada");
    EXPECT_EQ(Parse(R"({"names": {"name": "N", "full_name": "F"}})")->names->name, "N");
    EXPECT_EQ(Parse(R"({"names": {"short_name": "S", "last_name": "L"}})")->names->name, "S");
    auto empty = Parse(R"({"names": {}})");
    ASSERT_NE(empty->names, nullptr);
    EXPECT_EQ(empty->names->name, "");

    // A player made without a token already has a names object, which the assignments below rely
    // on.
    Player player;
    player.names->name = "Name";
    player.names->shortName = "";
    player.names->firstName = "First";
    // An empty short name falls back to the plain name, and so does a name type outside the
    // enumeration.
    EXPECT_EQ(player.GetName(Player::Names::NameType::SHORT), "Name");
    EXPECT_EQ(player.GetName(Player::Names::NameType::FIRST), "First");
    EXPECT_EQ(player.GetName(Player::Names::NameType::NAME), "Name");
    EXPECT_EQ(player.GetName(static_cast<Player::Names::NameType>(9)), "Name");
}

TEST(PlayerTest, TransferIsReadTwice) {
    testing_support::TestWorld world;
    // The clock is read before the parse because ExpiresInDate is an absolute time: the current
    // second plus the 60 sent.
    auto before = DateAndTimeHelper::CurrentDateTimeInSeconds();
    auto player = Parse(R"({"transfer": {"price": 100, "expires_in": 60}})");
    // One "transfer" object fills both ScoutingData and TransferData, so a change to its keys
    // affects two parts of the player.
    EXPECT_EQ(player->ScoutingData->Price, 100);
    EXPECT_EQ(player->ScoutingData->ExpiresIn, 60);
    EXPECT_EQ(player->TransferData->Price, 100);
    EXPECT_EQ(player->TransferData->ExpiresIn, 60);
    EXPECT_EQ(player->TransferData->ExpiresInDate, before + 60);
    // Without expires_in the date stays 0 and does not become the current time.
    EXPECT_EQ(Parse(R"({"transfer": {"price": 100}})")->TransferData->ExpiresInDate, 0);

    // An expiry no clock can reach stops the parse rather than wrapping around.
    auto far = Parse(R"({"transfer": {"expires_in": 9223372036854775807}})");
    EXPECT_EQ(far->TransferData, nullptr);
}

TEST(PlayerTest, DefaultsOfMissingKeys) {
    testing_support::TestWorld world;
    // A null country is treated like an absent one and does not stop the reading, as the stats
    // object made later shows.
    auto player = Parse(R"({"id": 2, "country": null})");
    EXPECT_EQ(player->country, "");
    ASSERT_NE(player->stats, nullptr);
    // The stats object is made even when the token has none, so after a complete parse it can be
    // used without a null test; the other parts below stay null.
    EXPECT_EQ(player->stats->season, 0);
    EXPECT_EQ(player->appearance, nullptr);
    EXPECT_EQ(player->club, nullptr);
    EXPECT_EQ(player->skills, nullptr);
    EXPECT_TRUE(player->skillsArray.empty());
    EXPECT_TRUE(player->EquippedPlayerItems.empty());
    EXPECT_EQ(player->ScoutingData, nullptr);
    EXPECT_EQ(static_cast<int>(player->Rarity), 0);
}

TEST(PlayerTest, CreationTimesBeyond2038) {
    testing_support::TestWorld world;
    // The value is above 2147483647, the largest 32-bit signed number, so the field and the read
    // both need 64 bits.
    EXPECT_EQ(Parse(R"({"created": 4102444800})")->created_date, 4102444800LL);
}

TEST(PlayerTest, GuardedFailureStopsReading) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    auto player =
        Parse(R"({"id": 5, "skills": [1, 2, 3], "sellable": true, "status": {"is_fit": true, "charge": 9}})");
    // The id comes before the failing skills and is kept. The sale flag and the stats come after
    // them, so the flag stays false and the stats stay null, unlike in a completed parse.
    EXPECT_EQ(player->id, 5);
    EXPECT_EQ(player->skills, nullptr);
    EXPECT_FALSE(player->isForSale);
    EXPECT_EQ(player->stats, nullptr);
    EXPECT_EQ(player->currentSpecialState, State::NONE); // computed last, never reached
    EXPECT_TRUE(world.Logged("Construct player error \"skills\""));

    // An items value of the wrong kind stops the player at "items" (the list factory is unguarded).
    auto items = Parse(R"({"items": 5, "skill_sum": {"a": 1}})");
    // The sums are read after the items, so a null here shows that the player's own reading ended
    // there.
    EXPECT_EQ(items->skillSum, nullptr);
    EXPECT_TRUE(world.Logged("Construct player error expected an array, got a whole number"));
    // The nested club, item and appearance parsers handle their own failures.
    auto nested =
        Parse(R"({"club": {"id": "x"}, "items": [{"amount": "y"}], "appearance": {"robot_type": "z"},
                            "player_goals": 4, "status": {"is_fit": true, "charge": 3}})");
    // The goals and the charge are taken, so the three inner failures did not end the player's
    // reading. Each part still exists with its initial values, and the item with the bad amount
    // still counts as equipped.
    EXPECT_EQ(nested->goals, 4);
    ASSERT_NE(nested->club, nullptr);
    EXPECT_EQ(nested->EquippedItemsCount(), 1);
    ASSERT_NE(nested->appearance, nullptr);
    EXPECT_EQ(nested->currentSpecialState, State::NONE);
    EXPECT_TRUE(world.Logged("Construct player error \"id\""));
    EXPECT_TRUE(world.Logged("Construct player item error \"amount\""));
    EXPECT_TRUE(world.Logged("Construct t-shirt error \"robot_type\""));
}

TEST(PlayerTest, Placeholders) {
    testing_support::TestWorld world;
    for (bool locked : {false, true}) {
        auto bot = locked ? Player::GetLockedBot() : Player::GetEmptyBot();
        EXPECT_EQ(bot->isEmptyBot, !locked);
        EXPECT_EQ(bot->PlayerIsLocked, locked);
        // The placeholders answer -1 for quality and charge, which sets them apart from a real
        // player with no sums, whose best quality is 0.
        EXPECT_EQ(bot->GetBestQualityVal(), -1);
        EXPECT_TRUE(bot->skillSum->SkillSumArray.empty());
        EXPECT_EQ(bot->status->charge, -1);
        // A parsed player has a Personality even after a failure, but a placeholder has none, so
        // code that handles both has to test for null.
        EXPECT_EQ(bot->Personality, nullptr);
        EXPECT_EQ(bot->stats, nullptr);
        EXPECT_EQ(bot->dnaDataList, nullptr);
        EXPECT_EQ(bot->currentSpecialState, State::NONE);
        // The names are compared with one another and not with fixed text, so the test does not
        // depend on the wording.
        EXPECT_EQ(bot->names->name, bot->names->shortName);
        EXPECT_EQ(bot->names->firstName, bot->names->fullName);
    }
}

TEST(PlayerTest, BestQualityAndPosition) {
    testing_support::TestWorld world;
    // Positions count from 1 in the order attack, midfield, defense, goalkeeper, and a tie goes to
    // the earlier one: 30, 30, 30 gives 1 and 1, 30, 30 gives 2.
    const struct {
        const char* sums;
        int best;
        int position;
    } cases[] = {
        {R"({"a":30,"m":20,"d":10})", 30, 1}, {R"({"a":10,"m":30,"d":20})", 30, 2},
        {R"({"a":10,"m":20,"d":30})", 30, 3}, {R"({"a":10,"m":20,"d":30,"g":40})", 40, 4},
        {R"({"a":30,"m":30,"d":30})", 30, 1}, {R"({"a":1,"m":30,"d":30})", 30, 2},
    };
    for (const auto& c : cases) {
        auto player = Parse(std::string(R"({"skill_sum": )") + c.sums + "}");
        EXPECT_EQ(player->GetBestQualityVal(), c.best) << c.sums;
        EXPECT_EQ(player->FieldPosToInt(), c.position) << c.sums;
    }
    Player withoutSums;
    // With no sums at all both answers are 0, which is not a valid position.
    EXPECT_EQ(withoutSums.GetBestQualityVal(), 0);
    EXPECT_EQ(withoutSums.FieldPosToInt(), 0);
}

TEST(PlayerTest, CloneIsShallow) {
    testing_support::TestWorld world;
    auto player = Player::PlayerFromToken(model_test::Fixture("player.json"));
    auto copy = player->Clone();
    ASSERT_NE(copy, player);
    EXPECT_EQ(copy->id, player->id);
    EXPECT_EQ(copy->status, player->status);
    // The write goes through the copy and is seen in the original, because both hold the same
    // status object. The id is a plain value, so changing it in the copy leaves the original
    // alone.
    copy->status->charge = 1;
    EXPECT_EQ(player->status->charge, 1);
    copy->id = 9;
    EXPECT_EQ(player->id, 880012);
    EXPECT_EQ(copy->EquippedPlayerItems[0], player->EquippedPlayerItems[0]);

    auto list = Extensions::Clone(std::vector<std::shared_ptr<Player>>{player, copy});
    ASSERT_EQ(list.size(), 2u);
    // Cloning a list clones the players in it and not just the pointers, yet each new player still
    // shares its parts, such as the names.
    EXPECT_NE(list[0], player);
    EXPECT_EQ(list[0]->names, player->names);
}

// Filling a player again must not reach a copy that shares its parts, nor leave a part half read.
TEST(PlayerTest, FillingAgainKeepsSharedAndHalfReadPartsWhole) {
    testing_support::TestWorld world;
    model_test::SetDebug(true);
    auto player = Parse(R"({"names": {"name": "Old"}, "status": {"is_fit": true, "charge": 4}})");
    auto copy = player->Clone();
    // The copy holds pointers to the player's present names and status. The refill therefore has
    // to build new parts and swap them in, since writing into the old ones would change the copy
    // as well.
    Player::PlayerFromJTokenConstructor(
        J(R"({"names": {"name": "New"}, "status": {"is_fit": false, "charge": 7}})"), *player);
    EXPECT_EQ(player->names->name, "New");
    EXPECT_EQ(player->status->charge, 7);
    EXPECT_EQ(copy->names->name, "Old");
    EXPECT_EQ(copy->status->charge, 4);
    EXPECT_TRUE(copy->status->canPlay);

    // The injury is fine but the charge is not, so the new status is dropped as a whole. The
    // player keeps the status from the previous fill, with charge 7 and injury 0, and not a mix of
    // the two.
    Player::PlayerFromJTokenConstructor(J(R"({"status": {"injury": 30, "charge": "x"}})"), *player);
    EXPECT_EQ(player->status->charge, 7);
    EXPECT_EQ(player->status->injury, 0);
    EXPECT_TRUE(world.Logged("Construct player error \"charge\""));
}

TEST(PlayerTest, ListFactoriesAndAliases) {
    testing_support::TestWorld world;
    // The empty object and the null are skipped without ending the list, so two players remain and
    // id 2 moves up to index 1.
    auto players = Player::PlayersFromToken(J(R"([{"id": 1}, {}, null, {"id": 2}])"));
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1]->id, 2);
    // The two other factories take the same kind of token and answer an object whose id is read in
    // the same way.
    EXPECT_EQ(Player::TransferFromToken(J(R"({"id": 3})"))->id, 3);
    EXPECT_EQ(Player::ClubFromToken(J(R"({"id": 4})"))->id, 4);
}
