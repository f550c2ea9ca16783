/*
 * Taps through the DNA filter panel and checks the options record, the button labels and the
 * updates it reports. The panel is reached either through the DNA picker or through the inventory
 * filter modal, and the two differ in whether the player type is locked. Options are shared
 * pointers that the panel edits in place, so the tests read the result of each tap from their own
 * record. A choice goes from a main-view button to a menu and back, and the reports gather in a
 * list that the tests count.
 */
#include "tests/research/ResearchTestSupport.h"

#include "core/localization/LocalizeHelper.h"
#include "research/dna/DNAFilterSelectMenuMentality.h"
#include "research/dna/DNAFilterSelectMenuOwned.h"
#include "research/dna/DNAFilterSelectMenuRarity.h"
#include "research/dna/DNAFilterSelectMenuSkills.h"
#include "squad/PlayersDNAInventoryFilter_Modal.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_research {
namespace {

using Skill = DNAFilter::SkillFilterType;
using Type = DNAFilter::PlayerType;
using Mentality = DNAFilter::MentalityFilterType;
using Rarity = RarityConfig::Rarity;

class DNAFilterTest : public ResearchScene {
protected:
    // A picker over nothing: its panel is the filter under test.
    DNAFilter* OpenPanel(DNAFilter::Options options, std::function<void(DNAFilter&)> prepare = {}) {
        // The prepare callback receives the panel, so a test can set exclusions or locks on it.
        // The result is null if the picker did not open, so callers assert on it first.
        auto* modal = OpenPicker({}, std::move(options), std::move(prepare));
        return modal ? modal->dnaFilter : nullptr;
    }
    // The DNA inventory's filter modal: its panel has no player-type lock.
    DNAFilter* OpenInventoryFilter(DNAFilter::Options options) {
        // The template and the configuration entry both have to exist before the modal is
        // requested by its type.
        PlayersDNAInventoryFilter_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::PLAYERS_DNA_INVENTORY_FILTER, "PlayersDnaInventoryFilter_Modal"});
        auto* modal = dynamic_cast<PlayersDNAInventoryFilter_Modal*>(
            modals->SetModalAndShow(ModalType::PLAYERS_DNA_INVENTORY_FILTER));
        if (!modal)
            return nullptr;
        // The callbacks are attached after Setup, so anything raised while the panel is being
        // filled would not land in the recorded list.
        modal->Setup(std::move(options));
        modal->OnReturn = [this](const DNAFilter::Options& o) { returned = o; };
        modal->dnaFilter->OnFilterUpdated = [this](const DNAFilter::Options& o) { reported.push_back(o); };
        world.Advance(1);
        return modal->dnaFilter;
    }
    // Taps a main-view button, then a menu button, as the manager does.
    void Choose(CustomButton* opener, CustomButton* choice) {
        Click(opener);
        world.Advance(0.5);
        Click(choice);
        world.Advance(0.1);
    }
    // Same steps for menu buttons that are created through a placer and are clicked through it.
    void Choose(CustomButton* opener, PPMainButton* choice) {
        Click(opener);
        world.Advance(0.5);
        Click(choice);
        world.Advance(0.1);
    }
    static std::string Label(CustomButton* button) { return button->buttonLabel->GetText(); }

    // Set only by OnReturn of the inventory filter, so it stays null until that modal hands its
    // options back.
    DNAFilter::Options returned;
};

// The reset tests below rest on these values. The owned number is a minimum: 5 reads "5+" on its
// button, so the default 1 asks for at least one copy.
TEST_F(DNAFilterTest, ANewRecordHoldsTheDefaults) {
    const DNAFilter::FilterOptions fresh;
    EXPECT_EQ(fresh.rarityMin, 1);
    EXPECT_EQ(fresh.rarityMax, 7);
    EXPECT_EQ(fresh.owned, 1);
    EXPECT_EQ(fresh.mentality, Mentality::ANY);
    EXPECT_EQ(fresh.skillA, Skill::ANY);
    EXPECT_EQ(fresh.skillB, Skill::ANY);
    EXPECT_EQ(fresh.skillC, Skill::ANY);
    EXPECT_EQ(fresh.playerType, Type::UNDECIDED);
    EXPECT_TRUE(fresh.excludedDNAs.empty());
}

// The range must never turn around: an end that passes the other one takes it along, and an end
// that moves away leaves it alone.
TEST_F(DNAFilterTest, TheRarityEndsPushEachOther) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    options->rarityMin = 2;
    options->rarityMax = 4;
    auto* filter = OpenPanel(options);
    ASSERT_NE(filter, nullptr);
    auto& buttons = filter->menuRarity->rarityButtons;
    // Rarities count from 1 and the buttons from 0, so buttons[5] is rarity 6. Starting at 2 to 4,
    // a minimum of 6 lifts the maximum to 6 as well.
    Choose(filter->buttonRarityMin, buttons[5]);
    EXPECT_EQ(std::pair(options->rarityMin, options->rarityMax), std::pair(6, 6))
        << "a minimum above the maximum";
    Choose(filter->buttonRarityMax, buttons[2]);
    EXPECT_EQ(std::pair(options->rarityMin, options->rarityMax), std::pair(3, 3))
        << "a maximum below the minimum";
    // Widening the range moves one end only: the minimum stays at 3.
    Choose(filter->buttonRarityMax, buttons[6]);
    EXPECT_EQ(std::pair(options->rarityMin, options->rarityMax), std::pair(3, 7));
    EXPECT_EQ(filter->imageRarityMax->GetSprite(), RarityConfig::Instance().GetIconFramed(7));
    EXPECT_TRUE(filter->mainView->ActiveSelf());
    EXPECT_FALSE(filter->menuRarity->GetSceneObject().ActiveSelf()) << "a choice closes the menu";
    // Two of the three choices changed both ends, yet each gave a single report.
    EXPECT_EQ(reported.size(), 3u) << "each choice is reported once";
}

TEST_F(DNAFilterTest, ASkillStandsInOneSlotAndPositionSkillsSetThePlayerType) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    // Needs the inventory filter: in the picker the player type is locked, so a position skill
    // could not change it.
    auto* filter = OpenInventoryFilter(options);
    ASSERT_NE(filter, nullptr);
    auto* menu = filter->menuSkills;
    // General button 1 is vision. Choosing it again for slot B has to empty slot A, because one
    // skill may not fill two slots.
    Choose(filter->buttonSkillA, menu->rowGeneral.buttons[1]);
    Choose(filter->buttonSkillB, menu->rowGeneral.buttons[1]);
    EXPECT_EQ(options->skillA, Skill::ANY) << "the skill moved to slot B";
    EXPECT_EQ(options->skillB, Skill::VISION);
    EXPECT_EQ(Label(filter->buttonSkillA), LocalizeHelper::Get("Clubs/Any"));

    Choose(filter->buttonSkillC, menu->rowGoalkeeper.buttons[0]);
    EXPECT_EQ(options->playerType, Type::GOALKEEPER);
    EXPECT_EQ(Label(filter->buttonSkillC), LocalizeHelper::Skills(5, true)) << "the goalkeeper name";
    Click(filter->buttonSkillA);
    world.Advance(0.5);
    // With the type now goalkeeper, the outfielder row has nothing to offer, so it is hidden and
    // the goalkeeper row moves to a place of its own.
    EXPECT_FALSE(menu->rowOutfielder.row->GetSceneObject().ActiveSelf());
    EXPECT_EQ(menu->rowGoalkeeper.row->AnchoredPosition(), (platform::Vec2{200, 25}));
    // Slot A is empty at this point and marks nothing; the marks come from slots B and C.
    EXPECT_EQ(menu->markedButtons.size(), 2u) << "vision and the goalkeeper's tackling";
    // The menu is already open for slot A, so one click is enough. General button 3 is speed,
    // which belongs to no position and so leaves the type as slot C set it.
    Click(menu->rowGeneral.buttons[3]);
    world.Advance(0.1);
    EXPECT_EQ(options->playerType, Type::GOALKEEPER) << "a position skill is still chosen";
    // Slot C held the only position skill. Once it is cleared, nothing ties the filter to
    // goalkeepers and the type falls back to undecided.
    Choose(filter->buttonSkillC, menu->buttonAny);
    EXPECT_EQ(options->playerType, Type::UNDECIDED) << "only general skills and any left";
    EXPECT_EQ((std::vector<Skill>{options->skillA, options->skillB, options->skillC}),
              (std::vector<Skill>{Skill::SPEED, Skill::VISION, Skill::ANY}));
}

// The lock is a flag apart from the value, so UNDECIDED can be locked as well. In both cases a
// goalkeeper skill, which would otherwise set the type, and a reset have to leave it alone.
TEST_F(DNAFilterTest, ALockedPlayerTypeStaysWhateverIsChosen) {
    for (Type locked : {Type::OUTFIELDER, Type::UNDECIDED}) {
        SCOPED_TRACE(static_cast<int>(locked));
        auto options = std::make_shared<DNAFilter::FilterOptions>();
        options->playerType = locked;
        auto* filter = OpenPanel(options);
        ASSERT_NE(filter, nullptr);
        EXPECT_TRUE(filter->playerTypeIsLocked) << "the picker locks its host's type";
        Choose(filter->buttonSkillA, filter->menuSkills->rowGoalkeeper.buttons[2]);
        EXPECT_EQ(options->playerType, locked);
        Click(filter->buttonReset);
        EXPECT_EQ(options->playerType, locked);
        modals->ForceHide();
        world.Advance(1);
    }
}

TEST_F(DNAFilterTest, ExcludedAndLockedRaritiesLimitTheChoiceAndTheReset) {
    // The DNA lab: mythical excluded, the rarity locked to the first strand's.
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    // Rarity 3 is RARE, the same one the panel gets locked to below, so record and lock agree from
    // the start.
    options->rarityMin = options->rarityMax = 3;
    options->owned = 5;
    auto* filter = OpenPanel(options, [](DNAFilter& panel) {
        panel.SetExcludedRarities({Rarity::MYTHICAL});
        panel.LockPlayerRarity(Rarity::RARE);
    });
    ASSERT_NE(filter, nullptr);
    // Button 6 stands for rarity 7, the excluded mythical. Its neighbour shows that the exclusion
    // does not spread.
    EXPECT_FALSE(filter->menuRarity->rarityButtons[6]->IsInteractable());
    EXPECT_TRUE(filter->menuRarity->rarityButtons[5]->IsInteractable());
    for (auto* button : {filter->buttonRarityMin, filter->buttonRarityMax})
        EXPECT_FALSE(button->IsInteractable());
    // Clicks the disabled button on purpose, to show that the lock also holds when a tap arrives.
    Click(filter->buttonRarityMin);
    world.Advance(0.5);
    EXPECT_FALSE(filter->menuRarity->GetSceneObject().ActiveSelf()) << "a locked rarity opens nothing";
    Click(filter->buttonReset);
    EXPECT_EQ(std::pair(options->rarityMin, options->rarityMax), std::pair(3, 3))
        << "the lock keeps the range";
    // The lock covers the rarity only; the rest of the record still goes back to its defaults,
    // here from 5 to 1.
    EXPECT_EQ(options->owned, 1);

    // Excluded only: Reset yields the range without it.
    modals->ForceHide();
    world.Advance(1);
    // The record is reused with the range 2 to 3, and the panel is prepared without a lock. Reset
    // then gives 1 to 6: the full range cut below the excluded 7, with no trace of the earlier
    // lock.
    options->rarityMin = 2;
    filter = OpenPanel(options, [](DNAFilter& panel) { panel.SetExcludedRarities({Rarity::MYTHICAL}); });
    ASSERT_NE(filter, nullptr);
    Click(filter->buttonReset);
    EXPECT_EQ(std::pair(options->rarityMin, options->rarityMax), std::pair(1, 6));
}

TEST_F(DNAFilterTest, ResetGivesTheDefaultsInTheSameRecordAndKeepsTheDNAsInUse) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    options->rarityMin = 4;
    options->owned = 10;
    options->mentality = Mentality::BRUTAL;
    options->skillB = Skill::SPEED;
    // Not a choice made in the panel but a note of DNAs already taken, so it is the one field set
    // here that Reset must leave alone.
    options->excludedDNAs = {{101, 2}};
    auto* filter = OpenPanel(options);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(Label(filter->buttonOwned), "10+");
    EXPECT_EQ(Label(filter->buttonMentality), LocalizeHelper::Get("Players/Is brutal"));
    EXPECT_TRUE(filter->imageMentalityIcon->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(reported.empty()) << "nothing is raised during the set-up";
    Click(filter->buttonReset);
    // The same pointer, not just equal values: whoever else holds the record sees the reset
    // without being handed a new one.
    EXPECT_EQ(filter->CurrentFilter, options);
    EXPECT_EQ(options->rarityMin, 1);
    EXPECT_EQ(options->owned, 1);
    EXPECT_EQ(options->mentality, Mentality::ANY);
    EXPECT_EQ(options->skillB, Skill::ANY);
    EXPECT_EQ(options->excludedDNAs, (std::map<std::int64_t, int>{{101, 2}}));
    EXPECT_EQ(Label(filter->buttonMentality), LocalizeHelper::Get("Clubs/Any"));
    EXPECT_FALSE(filter->imageMentalityIcon->GetSceneObject().ActiveSelf());
    // Reset changes several fields but reports once.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(DNAFilterTest, TheMentalityAndOwnedMenusSetTheirChoice) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    auto* filter = OpenPanel(options);
    ASSERT_NE(filter, nullptr);
    // The label position depends on the mentality: neutral expects the plain one, the other two
    // the position that leaves room for an icon.
    struct Case {
        CustomButton* choice;
        Mentality mentality;
        float labelX;
    };
    auto* menu = filter->menuMentality;
    for (const auto& c :
         {Case{menu->buttonProtective, Mentality::PROTECTIVE, DNAFilter::MENTALITY_LABEL_X_ICON},
          Case{menu->buttonNeutral, Mentality::NEUTRAL, DNAFilter::MENTALITY_LABEL_X_PLAIN},
          Case{menu->buttonBrutal, Mentality::BRUTAL, DNAFilter::MENTALITY_LABEL_X_ICON}}) {
        Choose(filter->buttonMentality, c.choice);
        EXPECT_EQ(options->mentality, c.mentality);
        EXPECT_EQ(platform::RectTransform::Of(&filter->buttonMentality->buttonLabel->GetSceneObject())
                      ->AnchoredPosition()
                      .x,
                  c.labelX);
    }
    // The owned buttons stand for steps, not for their own index: button 2 means 5 copies, and
    // button 1 in the next test means 2.
    Choose(filter->buttonOwned, filter->menuOwned->buttons[2]);
    EXPECT_EQ(options->owned, 5);
    EXPECT_EQ(Label(filter->buttonOwned), "5+");
    // Three mentalities and one owned choice, each reported once.
    EXPECT_EQ(reported.size(), 4u);
}

TEST_F(DNAFilterTest, OkayOfTheInventoryFilterReturnsTheRecordAndCloses) {
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    auto* filter = OpenInventoryFilter(options);
    ASSERT_NE(filter, nullptr);
    Choose(filter->buttonOwned, filter->menuOwned->buttons[1]);
    // The choice is reported right away, before Okay; the button only hands the record back and
    // closes the modal.
    EXPECT_EQ(reported.size(), 1u);
    Click(filter->buttonOkay);
    world.Advance(1);
    // Pointer comparison: the modal returns the record it was given, with the choice already
    // written into it.
    EXPECT_EQ(returned, options);
    EXPECT_EQ(options->owned, 2);
    EXPECT_EQ(modals->CurrentModal(), nullptr);
}

} // namespace
} // namespace Quorvela::testing_research
