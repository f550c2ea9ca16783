/*
 * Exercises the transfer search form on plain values, from the config table through league
 * defaults and energy clamps to the request fields sent to the server. Energies travel as indexes
 * into one table of 11 entries, not as energy values: from 1 to 9 a larger index means a lower
 * energy, so index 3 is 400 and index 5 is 300. Entries 0 and 10 stand for no limit, and the text
 * they send differs between the minimum and the maximum. The expected numbers rest on the loaded
 * table, so changing its entries or their order means changing these tests.
 */
#include "squad/transfer/TransferSearchForm.h"
#include "squad/transfer/TransferSearchParameters.h"

#include "core/config/TableReader.h"
#include "core/config/TransfersConfig.h"
#include "model/Player.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace Quorvela {
namespace {

using Attribute = TransferSearchParameters::Attribute;
using Other = TransferSearchParameters::Other;

class TransferSearchFormTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    // Members are built in the order they are declared, so the config is first asked for when the
    // world and its engine already exist.
    const TransfersConfig& config = TransfersConfig::Instance();

    // Turns the field list into a map for looking up single fields by name. The order is lost, and
    // operator[] on an absent name gives "" rather than failing, so tests of order or of an empty
    // value compare the whole list instead.
    static std::map<std::string, std::string> Fields(const platform::HttpFields& fields) {
        return {fields.begin(), fields.end()};
    }
};

TEST_F(TransferSearchFormTest, TheTableNamesEveryEnergyEntryAndBothPickers) {
    // Fatal on purpose: the lookups below use indexes up to 10, and index 11 is the first one past
    // the end.
    ASSERT_EQ(config.allEnergyLabels.size(), 11u);
    // The minimum picker offers only every second entry and puts "any" last, so a button's
    // position and its table index differ. The labels two lines below follow the same order: the
    // second button is index 3, "400".
    EXPECT_EQ(config.GetMinimumEnergyIndexes(), (std::vector<int>{1, 3, 5, 7, 0}));
    EXPECT_EQ(config.GetMaximumEnergyIndexes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(config.GetMinimumEnergyLabels(), (std::vector<std::string>{"500", "400", "300", "200", "Any"}));
    EXPECT_EQ(config.GetMaximumEnergyLabel(6), "250");
    EXPECT_EQ(config.GetMinimumEnergyLabel(11), "") << "past the table";
    EXPECT_EQ(config.GetPlayerTypeStrings().size(), 4u);
    EXPECT_EQ(config.GetRarityLabel(1), "Common");
    EXPECT_EQ(TransfersConfig::GetPriceLabel(1), "Affordable");
    EXPECT_EQ(TransfersConfig::GetPriceLabel(250000), "250000");
    // The two ends of the list are markers, not amounts: 1 is the "Affordable" choice and -1 means
    // no price limit.
    EXPECT_EQ(TransfersConfig::GetPriceListString(),
              (std::vector<int>{1, 20000, 50000, 100000, 250000, 500000, -1}));
}

// Weaker divisions start with a lower minimum while the maximum stays at index 1, which is 500.
// The super league flag outranks the division: division 1 gives minimum index 1 without it and
// index 10 with it.
TEST_F(TransferSearchFormTest, DefaultsFollowTheClubsLeague) {
    struct Case {
        int division;
        bool superLeague;
        int minEnergy, maxEnergy;
        // One flag for each player type, in the order any, neutral, brutal, protective; {0, 1, 0,
        // 0} selects neutral alone.
        std::vector<int> types;
    };
    const Case cases[] = {
        {.division = 1, .superLeague = false, .minEnergy = 1, .maxEnergy = 1, .types = {0, 1, 0, 0}},
        {.division = 2, .superLeague = false, .minEnergy = 1, .maxEnergy = 1, .types = {1, 1, 1, 1}},
        {.division = 3, .superLeague = false, .minEnergy = 3, .maxEnergy = 1, .types = {1, 1, 1, 1}},
        {.division = 4, .superLeague = false, .minEnergy = 5, .maxEnergy = 1, .types = {1, 1, 1, 1}},
        {.division = 5, .superLeague = false, .minEnergy = 7, .maxEnergy = 1, .types = {1, 1, 1, 1}},
        {.division = 1, .superLeague = true, .minEnergy = 10, .maxEnergy = 0, .types = {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("division " + std::to_string(c.division) + (c.superLeague ? " super" : ""));
        auto form = TransferSearchParameters::Defaults(c.division, c.superLeague);
        EXPECT_TRUE(form->WeakestLinkActivated);
        EXPECT_EQ(form->maxPrice, -1);
        EXPECT_EQ(form->rarity, 1);
        EXPECT_EQ(form->sortByOption, 0);
        EXPECT_EQ(form->lastSetAttribute, Attribute::attack);
        // These are table indexes. Division 4 expects 5, which stands for 300, so a larger number
        // here is a looser minimum.
        EXPECT_EQ(form->minEnergy, c.minEnergy);
        EXPECT_EQ(form->maxEnergy, c.maxEnergy);
        EXPECT_EQ(form->typesValues, c.types);
    }
    // A division-3 club: minimum 400, maximum 500.
    auto third = TransferSearchParameters::Defaults(3, false);
    EXPECT_EQ(TransfersConfig::GetEnergyValueFromIndex(third->minEnergy), 400);
    EXPECT_EQ(TransfersConfig::GetEnergyValueFromIndex(third->maxEnergy), 500);
}

// Each clamp reads the opposite bound from the form, takes the index just chosen and returns the
// index to store. Because indexes run against energies, a chosen minimum is too high when its
// index is smaller than the maximum's, unless one of them means "any".
TEST_F(TransferSearchFormTest, EnergyClampsKeepTheMinimumBelowTheMaximum) {
    struct Case {
        const char* name;
        int minEnergy, maxEnergy;
        bool choosingMinimum;
        int chosen, stored;
    };
    // With maximum 300 (index 5), choosing minimum 400 (index 3) gives 5, the highest minimum that
    // still fits. With maximum 150 (index 8), no numbered minimum button is low enough, since the
    // lowest is 200, so the result is 0, "any". In the other direction, minimum 400 (index 3)
    // lifts a chosen maximum of 250 (index 6) to index 3.
    const Case cases[] = {
        {"max 300, min 400 -> 300", 3, 5, true, 3, 5},   {"max 300, min any stays any", 3, 5, true, 0, 0},
        {"max any, min 500 stays", 1, 10, true, 1, 1},   {"max 150, min 500 -> any", 1, 8, true, 1, 0},
        {"max 400, min 300 fits", 1, 3, true, 5, 5},     {"min 400, max 250 -> 400", 3, 1, false, 6, 3},
        {"min 400, max any stays", 3, 1, false, 10, 10}, {"min any, max 100 stays", 0, 1, false, 9, 9},
        {"min 300, max 450 fits", 5, 1, false, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case keeps the bounds of one case out of the next.
        TransferSearchParameters form;
        form.minEnergy = c.minEnergy;
        form.maxEnergy = c.maxEnergy;
        EXPECT_EQ(c.choosingMinimum ? TransferSearchForm::ClampMinimumEnergy(form, config, c.chosen)
                                    : TransferSearchForm::ClampMaximumEnergy(form, config, c.chosen),
                  c.stored);
    }
    // A table whose maximum entries all lie below the minimum: the maximum becomes "any", never one
    // below the minimum.
    auto table = TableReader::Load(TransfersConfig::DEFAULT_FILE);
    // Leaves the maximum picker with 300, 250 and "any". Against a minimum of 400 (index 3)
    // neither number is allowed, so only "any" remains.
    table["maximumEnergyLabels"] = platform::Json::array({5, 6, 10});
    const auto low = TransfersConfig::FromJson(table);
    TransferSearchParameters form;
    form.minEnergy = 3;
    EXPECT_EQ(TransferSearchForm::ClampMaximumEnergy(form, low, 6),
              TransfersConfig::GetMaximumEnergyIndexOfAny());
    // The clamped minimum 300 is the minimum picker's third button.
    EXPECT_EQ(TransferSearchForm::GetAdjustedMemoryButtonIndex(5, true), 2);
}

// Maps a stored table index back to the button to highlight. For the minimum it is the position in
// {1, 3, 5, 7, 0}, so index 7 is button 3, and an index without a button, such as 2, gives -1. The
// maximum picker shows every entry, so there index and button are the same.
TEST_F(TransferSearchFormTest, RememberedEnergyButtons) {
    const std::map<int, int> minimum{{1, 0},  {3, 1},  {5, 2},  {7, 3},  {0, 4},  {2, -1},
                                     {4, -1}, {6, -1}, {8, -1}, {9, -1}, {10, -1}};
    for (const auto& [index, button] : minimum)
        EXPECT_EQ(TransferSearchForm::GetAdjustedMemoryButtonIndex(index, true), button) << index;
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(TransferSearchForm::GetAdjustedMemoryButtonIndex(index, false), index);
}

TEST_F(TransferSearchFormTest, SearchFieldsInTheServersOrder) {
    auto form = TransferSearchParameters::Defaults(1, false);
    // Setting a skill also makes it the last set attribute, and only that one is sent: the request
    // has mid_skill and no att_skill, although the defaults start on attack.
    form->SetSearchParameterValue(Attribute::midfield, 42);
    const auto fields = TransferSearchForm::CreatePostDictionaryFromSearchParams(*form, config, 16);
    // Comparing the whole list also catches an extra or a missing field. Here the price -1 becomes
    // "Any", and the type flags {0, 1, 0, 0} become "neutral".
    EXPECT_EQ(fields, (platform::HttpFields{{"mid_skill", "42"},
                                            {"min_charge", "500"},
                                            {"max_charge", "500"},
                                            {"min_rarity", "1"},
                                            {"personalities", "neutral"},
                                            {"max_price", "Any"},
                                            {"offset", "16"}}));

    // Super league: every type, minimum "any" as the wire's "Any", maximum 999.
    auto top = TransferSearchParameters::Defaults(1, true);
    auto super = Fields(TransferSearchForm::CreatePostDictionaryFromSearchParams(*top, config, 0));
    EXPECT_EQ(super["personalities"], "any,neutral,brutal,protective");
    EXPECT_EQ(super["min_charge"], "Any");
    EXPECT_EQ(super["max_charge"], "Any") << "the 999 entry is the maximum's \"any\"";
    EXPECT_EQ(super["att_skill"], "0");

    // Affordable sends both fields; maximum "any" sends "0"; no type chosen sends an empty text.
    top->maxPrice = 1;
    // Index 10 as the maximum sends "0", while index 0 as the maximum sent "Any" in the super
    // league request above. The two are not interchangeable on the wire.
    top->maxEnergy = 10;
    top->minEnergy = 0;
    top->typesValues = {0, 0, 0, 0};
    // Assigning goalkeeperValue directly does not change which skill is sent, so the last set
    // attribute has to be switched by hand; otherwise the request would still carry att_skill.
    top->lastSetAttribute = Attribute::goalkeeper;
    top->goalkeeperValue = 7;
    const auto affordable = TransferSearchForm::CreatePostDictionaryFromSearchParams(*top, config, 0);
    EXPECT_EQ(affordable, (platform::HttpFields{{"gk_skill", "7"},
                                                {"min_charge", "Any"},
                                                {"max_charge", "0"},
                                                {"min_rarity", "1"},
                                                {"personalities", ""},
                                                {"affordable", "1"},
                                                {"max_price", "0"},
                                                {"offset", "0"}}));
    top->maxPrice = 250000;
    EXPECT_EQ(Fields(TransferSearchForm::CreatePostDictionaryFromSearchParams(*top, config, 0))["max_price"],
              "250000");
}

// The attribute none can be read, as 0, but not written, and player_type has no single number to
// read, so both misuses throw std::out_of_range. Price goes through the same setter and ends up in
// maxPrice.
TEST_F(TransferSearchFormTest, SkillGroupsAndTheReferencePlayersTopGroup) {
    TransferSearchParameters form;
    EXPECT_EQ(form.GetSearchParameterValue(Attribute::none), 0);
    EXPECT_THROW(form.SetSearchParameterValue(Attribute::none, 3), std::out_of_range);
    EXPECT_THROW(form.GetSearchParameterValue(Other::player_type), std::out_of_range);
    EXPECT_THROW(TransferSearchForm::GetPlayerTypeHeader(Attribute::none), std::out_of_range);
    form.SetSearchParameterValue(Other::price, 50000);
    EXPECT_EQ(form.maxPrice, 50000);

    struct Case {
        int a, m, d, g;
        Attribute top;
    };
    // Ties go to the earlier of attack, midfield and defense: 20, 20, 20 gives attack and 10, 30,
    // 30 gives midfield. The goalkeeper skill is not ranked by size: in the last case 5 wins over
    // an attack of 40.
    const Case cases[] = {{30, 20, 10, 0, Attribute::attack},
                          {20, 20, 20, 0, Attribute::attack},
                          {10, 30, 30, 0, Attribute::midfield},
                          {10, 20, 30, 0, Attribute::defense},
                          {40, 10, 10, 5, Attribute::goalkeeper}};
    for (const auto& c : cases) {
        Player player;
        // The next line writes through this pointer, so it needs an object of its own first.
        player.skillSum = std::make_shared<Player::SkillSum>();
        *player.skillSum = {c.a, c.m, c.d, c.g, {}};
        EXPECT_EQ(TransferSearchForm::GetPlayerTopAttribute(player), c.top)
            << c.a << " " << c.m << " " << c.d;
        // The form is shared by all cases, so each call has to overwrite the values left by the
        // player before.
        form.SetParametersValues(player);
        EXPECT_EQ(form.attackValue, c.a);
        EXPECT_EQ(form.goalkeeperValue, c.g);
    }
}

} // namespace
} // namespace Quorvela
