/*
 * Checks the two filter modals of the team selection: how the region modal arranges its buttons
 * for a given number of regions, and what both report when a button is clicked. Tests open a modal
 * through the fixture, click a placed button and compare the values collected by the callback.
 */
#include "tests/home/settings/SettingsTestSupport.h"

#include "home/settings/TeamSelectFilterExpertise_Modal.h"
#include "home/settings/TeamSelectFilterRegion_Modal.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"

#include "platform/ui/RectTransform.h"

namespace Quorvela::testing_overlays {
namespace {

using Region = TeamSelect_Slide::FilterTypeRegion;
using Expertise = TeamSelect_Slide::FilterTypeExpertise;

class TeamSelectFiltersTest : public SettingsModalTest {
protected:
    void SetUp() override {
        SettingsModalTest::SetUp();
        TeamSelectFilterRegion_Modal::RegisterTemplate();
        TeamSelectFilterExpertise_Modal::RegisterTemplate();
    }
    // Setup and the callback come before Show, so the modal is complete when it appears. A null
    // result means the template gave no region modal, and nothing is shown then.
    TeamSelectFilterRegion_Modal* OpenRegions(const std::vector<Region>& regions) {
        auto* modal = Open<TeamSelectFilterRegion_Modal>(ModalType::TEAM_SELECT_FILTER_REGION);
        if (!modal)
            return nullptr;
        modal->Setup(regions);
        // The callback writes into the fixture, so both results can be read after the click.
        modal->OnFilterClicked = [this](Region region) {
            regionsReported.push_back(region);
            // Taken at the moment of the report: true if the modal is already gone or an animation
            // is running. Show() has let half a second pass before a click, so the opening should
            // not be what is seen here.
            hidingWhenReported = !modals->ModalIsVisible() || modals->IsAnimating();
        };
        Show();
        return modal;
    }
    std::vector<Region> regionsReported;
    bool hidingWhenReported = false;
};

TEST_F(TeamSelectFiltersTest, MoreThanSixRegionsHideTheHeaderAndRaiseTheButtons) {
    // Six is the last count that keeps the header and seven the first that drops it. Zero covers
    // an empty list and eight fills all the region buttons.
    for (std::size_t count : {0u, 6u, 7u, 8u}) {
        SCOPED_TRACE(count);
        // The same region repeated is enough, because the layout depends on the count alone.
        std::vector<Region> regions(count, Region::UTK);
        auto* modal = OpenRegions(regions);
        ASSERT_NE(modal, nullptr);
        const float y = modal->topObject->GetComponent<platform::RectTransform>()->AnchoredPosition().y;
        if (count > 6) {
            EXPECT_FALSE(modal->headerLabel->GetSceneObject().ActiveSelf());
            EXPECT_FLOAT_EQ(y, 105);
        } else {
            EXPECT_TRUE(modal->headerLabel->GetSceneObject().ActiveSelf());
            EXPECT_EQ(modal->headerLabel->GetText(), LocalizeHelper::Get("Clubs/Region"));
            EXPECT_FLOAT_EQ(y, 0);
        }
        // Buttons are filled from the front: with six regions, buttons 0 to 5 have a prefab and
        // the others have none. The buttons for any and suggested are there for every count, even
        // zero.
        for (std::size_t i = 0; i < modal->regionButtons.size(); ++i)
            EXPECT_EQ(modal->regionButtons[i]->PlacedPrefab() != nullptr, i < count) << i;
        EXPECT_NE(modal->anyButton->PlacedPrefab(), nullptr);
        EXPECT_NE(modal->suggestedButton->PlacedPrefab(), nullptr);
        modals->ForceHide();
        world.Advance(0.5);
    }
}

TEST_F(TeamSelectFiltersTest, EachRegionButtonReportsItsRegionAfterTheModalHides) {
    // NONE sits in the middle on purpose of the check below: its button has an empty label but is
    // still placed and still reports its region.
    const std::vector<Region> regions = {Region::SEU, Region::NONE, Region::ROW};
    {
        auto* modal = OpenRegions(regions);
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(Label(modal->regionButtons[0]), TeamSelect_Slide::GetTranslatedRegionType(Region::SEU));
        EXPECT_EQ(Label(modal->regionButtons[1]), "");
        EXPECT_EQ(Label(modal->anyButton), LocalizeHelper::Get("Clubs/Any"));
        EXPECT_EQ(Label(modal->suggestedButton), LocalizeHelper::Get("Misc/Suggested"));
        modals->ForceHide();
        world.Advance(0.5);
    }
    // A case names its button in one of two ways. A member pointer picks a button outside the list
    // and leaves the index at -1 unused; a null pointer means the index into regionButtons counts.
    struct Case {
        PPMainButton* TeamSelectFilterRegion_Modal::*button;
        int index;
        Region reported;
    };
    const std::vector<Case> cases = {{nullptr, 1, Region::NONE},
                                     {nullptr, 2, Region::ROW},
                                     {&TeamSelectFilterRegion_Modal::anyButton, -1, Region::ANY},
                                     {&TeamSelectFilterRegion_Modal::suggestedButton, -1, Region::SUGGESTED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reported));
        auto* modal = OpenRegions(regions);
        ASSERT_NE(modal, nullptr);
        // The list belongs to the fixture and grows with each report, so it is emptied to compare
        // one click at a time.
        regionsReported.clear();
        PPMainButton* button =
            c.button ? modal->*c.button : modal->regionButtons[static_cast<std::size_t>(c.index)];
        Click(button->PlacedPrefab()->clickBehaviour);
        // A single step is enough for the report to arrive, while the hiding may still be under
        // way; the half second below lets it finish.
        world.Step();
        EXPECT_EQ(regionsReported, std::vector<Region>{c.reported});
        EXPECT_TRUE(hidingWhenReported);
        world.Advance(0.5);
        EXPECT_FALSE(modals->ModalIsVisible());
    }
}

// Ten regions meet eight buttons, so all buttons are placed and the warning speaks of 2 left out.
// The surplus is dropped without failing the setup.
TEST_F(TeamSelectFiltersTest, RegionsBeyondTheLayoutsButtonsAreLeftOut) {
    world.ExpectLog("region(s) beyond the layout's buttons left out", platform::LogLevel::Warning);
    std::vector<Region> regions(10, Region::AME);
    auto* modal = OpenRegions(regions);
    ASSERT_NE(modal, nullptr);
    for (auto* button : modal->regionButtons)
        EXPECT_NE(button->PlacedPrefab(), nullptr);
    EXPECT_TRUE(world.Logged("2 region(s) beyond", platform::LogLevel::Warning));
}

TEST_F(TeamSelectFiltersTest, TheExpertiseModalOffersTenExpertisesAndAny) {
    auto* modal = Open<TeamSelectFilterExpertise_Modal>(ModalType::TEAM_SELECT_FILTER_EXPERTISE);
    ASSERT_NE(modal, nullptr);
    std::vector<Expertise> reported;
    // Captures a local by reference, so the list has to live until the click below has been
    // handled.
    modal->OnFilterClicked = [&reported](Expertise expertise) { reported.push_back(expertise); };
    Show();
    // The order is part of the check: entry i must match button i and description i. Ten entries
    // fill slots 0 to 9, which leaves slot 10 for the choice of any expertise.
    const std::vector<std::pair<Expertise, const char*>> slots = {
        {Expertise::FINANCES, "Finances_text"},
        {Expertise::CONSTRUCTION, "Construction_text"},
        {Expertise::DNA, "DNA_text"},
        {Expertise::PROTECTION, "Protection_text"},
        {Expertise::RECHARGING, "Recharging_text"},
        {Expertise::ENDURANCE, "Endurance_text"},
        {Expertise::SALES, "Sales_text"},
        {Expertise::BRUTALITY, "Brutality_text"},
        {Expertise::OVERCLOCKING, "Overclocking_text"},
        {Expertise::AI, "AI_text"}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(Label(modal->expertiseButtons[i]),
                  TeamSelect_Slide::GetTranslatedExpertiseType(slots[i].first));
        // The expected text goes through the same capitals correction as the modal's, since the
        // raw translation could differ in case.
        EXPECT_EQ(modal->descriptions[i]->GetText(), Extensions::AllCapsWordCorrector(LocalizeHelper::Get(
                                                         std::string("Clubs/Expertise/") + slots[i].second)))
            << i;
    }
    EXPECT_EQ(Label(modal->expertiseButtons[10]), LocalizeHelper::Get("Clubs/Any"));
    Click(modal->expertiseButtons[10]->PlacedPrefab()->clickBehaviour);
    world.Advance(0.5);
    EXPECT_EQ(reported, std::vector<Expertise>{Expertise::ANY});
    EXPECT_FALSE(modals->ModalIsVisible());
}

} // namespace
} // namespace Quorvela::testing_overlays
