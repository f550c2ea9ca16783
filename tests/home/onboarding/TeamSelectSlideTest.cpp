/*
 * Checks that TeamSelect_Slide names its region and expertise filters with the localized texts of
 * the franchise. Each test builds a TestWorld first, then walks a table of filter values and
 * compares the slide's static functions with LocalizeHelper. Values outside the known filters are
 * part of the contract too: they give an empty name.
 */
#include "home/onboarding/TeamSelect_Slide.h"

#include "core/localization/LocalizeHelper.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using Region = TeamSelect_Slide::FilterTypeRegion;
using Expertise = TeamSelect_Slide::FilterTypeExpertise;

TEST(TeamSelectSlideTest, RegionFiltersAreNamedAfterTheFranchisesRegions) {
    testing_support::TestWorld world;
    struct Case {
        Region filter;
        std::string name;
    };
    // The franchise numbers do not run in step with the filters: CEU takes 5 and NEU takes 3, so a
    // plain count down the list would swap the two names. NONE and the unlisted value 42 both end
    // in an empty string.
    const std::vector<Case> cases = {
        {Region::ANY, LocalizeHelper::Get("Clubs/Any")},
        {Region::SUGGESTED, LocalizeHelper::Get("Misc/Suggested")},
        {Region::UTK, LocalizeHelper::FranchiseRegion(1)},
        {Region::SEU, LocalizeHelper::FranchiseRegion(2)},
        {Region::CEU, LocalizeHelper::FranchiseRegion(5)},
        {Region::EEU, LocalizeHelper::FranchiseRegion(4)},
        {Region::NEU, LocalizeHelper::FranchiseRegion(3)},
        {Region::AME, LocalizeHelper::FranchiseRegion(6)},
        {Region::AAA, LocalizeHelper::FranchiseRegion(7)},
        {Region::ROW, LocalizeHelper::FranchiseRegion(8)},
        {Region::NONE, ""},
        {static_cast<Region>(42), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TeamSelect_Slide::GetTranslatedRegionType(c.filter), c.name) << static_cast<int>(c.filter);
    // Fails if both regions resolve to one shared text, which the table alone would accept.
    EXPECT_NE(TeamSelect_Slide::GetTranslatedRegionType(Region::CEU),
              TeamSelect_Slide::GetTranslatedRegionType(Region::NEU));
}

TEST(TeamSelectSlideTest, ExpertiseFiltersAreNamedAfterTheFranchisesExpertises) {
    testing_support::TestWorld world;
    struct Case {
        Expertise filter;
        int franchiseExpertise;
    };
    const std::vector<Case> cases = {{Expertise::FINANCES, 3},     {Expertise::CONSTRUCTION, 8},
                                     {Expertise::DNA, 1},          {Expertise::PROTECTION, 9},
                                     {Expertise::RECHARGING, 4},   {Expertise::ENDURANCE, 6},
                                     {Expertise::SALES, 2},        {Expertise::BRUTALITY, 10},
                                     {Expertise::OVERCLOCKING, 5}, {Expertise::AI, 7}};
    for (const auto& c : cases) {
        // The number is checked apart from the title, so a wrong mapping shows up even where two
        // titles read alike.
        EXPECT_EQ(TeamSelect_Slide::FranchiseExpertiseOf(c.filter), c.franchiseExpertise);
        EXPECT_EQ(TeamSelect_Slide::GetTranslatedExpertiseType(c.filter),
                  LocalizeHelper::FranchiseExpertiseTitle(c.franchiseExpertise));
    }
    EXPECT_EQ(TeamSelect_Slide::GetTranslatedExpertiseType(Expertise::ANY), LocalizeHelper::Get("Clubs/Any"));
    EXPECT_EQ(TeamSelect_Slide::GetTranslatedExpertiseType(Expertise::NONE), "");
    EXPECT_EQ(TeamSelect_Slide::GetTranslatedExpertiseType(static_cast<Expertise>(99)), "");
}

} // namespace
} // namespace Quorvela
