#pragma once
#include <string>

namespace Quorvela {

// The franchise choice of the new-user road. For now only what its filter modals read: the two filter
// kinds and their display names.
class TeamSelect_Slide {
public:
    // The region filter; ordered differently from the franchise record's regions.
    enum class FilterTypeRegion {
        NONE = 0,
        ANY = 1,
        SUGGESTED = 2,
        UTK = 3,
        SEU = 4,
        CEU = 5,
        EEU = 6,
        NEU = 7,
        AME = 8,
        AAA = 9,
        ROW = 10
    };
    // The expertise filter; ordered differently from the franchise record's expertises.
    enum class FilterTypeExpertise {
        NONE = 0,
        ANY = 1,
        FINANCES = 2,
        CONSTRUCTION = 3,
        DNA = 4,
        PROTECTION = 5,
        RECHARGING = 6,
        ENDURANCE = 7,
        SALES = 8,
        BRUTALITY = 9,
        OVERCLOCKING = 10,
        AI = 11
    };

    // "Clubs/Any", "Misc/Suggested" or the region's name; an empty text for NONE and unknown values.
    static std::string GetTranslatedRegionType(FilterTypeRegion type);
    // "Clubs/Any" or the expertise's title; an empty text for NONE and unknown values.
    static std::string GetTranslatedExpertiseType(FilterTypeExpertise type);
    // The franchise record's region (Franchise.RegionType) of a region filter; 0 for ANY, SUGGESTED, NONE.
    static int FranchiseRegionOf(FilterTypeRegion type);
    // The franchise record's expertise (Franchise.ExpertiseType) of an expertise filter; 0 for ANY, NONE.
    static int FranchiseExpertiseOf(FilterTypeExpertise type);
};

} // namespace Quorvela
