#include "home/onboarding/TeamSelect_Slide.h"

#include "core/localization/LocalizeHelper.h"

namespace Quorvela {

int TeamSelect_Slide::FranchiseRegionOf(FilterTypeRegion type) {
    switch (type) {
    case FilterTypeRegion::UTK:
        return 1; // UNITED_KINGDOM
    case FilterTypeRegion::SEU:
        return 2; // SOUTHERN_EUROPE
    case FilterTypeRegion::NEU:
        return 3; // NORTHERN_EUROPE
    case FilterTypeRegion::EEU:
        return 4; // EASTERN_EUROPE
    case FilterTypeRegion::CEU:
        return 5; // CENTRAL_EUROPE
    case FilterTypeRegion::AME:
        return 6; // AMERICAS
    case FilterTypeRegion::AAA:
        return 7; // ASIA_AFRICA
    case FilterTypeRegion::ROW:
        return 8; // REST_OF_WORLD
    default:
        return 0;
    }
}

int TeamSelect_Slide::FranchiseExpertiseOf(FilterTypeExpertise type) {
    switch (type) {
    case FilterTypeExpertise::FINANCES:
        return 3;
    case FilterTypeExpertise::CONSTRUCTION:
        return 8;
    case FilterTypeExpertise::DNA:
        return 1;
    case FilterTypeExpertise::PROTECTION:
        return 9;
    case FilterTypeExpertise::RECHARGING:
        return 4;
    case FilterTypeExpertise::ENDURANCE:
        return 6;
    case FilterTypeExpertise::SALES:
        return 2;
    case FilterTypeExpertise::BRUTALITY:
        return 10;
    case FilterTypeExpertise::OVERCLOCKING:
        return 5;
    case FilterTypeExpertise::AI:
        return 7;
    default:
        return 0;
    }
}

std::string TeamSelect_Slide::GetTranslatedRegionType(FilterTypeRegion type) {
    if (type == FilterTypeRegion::ANY)
        return LocalizeHelper::Get("Clubs/Any");
    if (type == FilterTypeRegion::SUGGESTED)
        return LocalizeHelper::Get("Misc/Suggested");
    const int region = FranchiseRegionOf(type);
    return region == 0 ? std::string() : LocalizeHelper::FranchiseRegion(region);
}

std::string TeamSelect_Slide::GetTranslatedExpertiseType(FilterTypeExpertise type) {
    if (type == FilterTypeExpertise::ANY)
        return LocalizeHelper::Get("Clubs/Any");
    const int expertise = FranchiseExpertiseOf(type);
    return expertise == 0 ? std::string() : LocalizeHelper::FranchiseExpertiseTitle(expertise);
}

} // namespace Quorvela
