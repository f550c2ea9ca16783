#pragma once
#include "competitions/modals/RankingSorter_Modal.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvela {

// The region picker of the ranking lists (SORT_BY_REGION): one button per region code, the empty code and
// "world" standing for the whole world; the pick goes to OnSortSelection.
class SortByRegion_Modal : public RankingSorter_Modal {
public:
    static constexpr char PREFAB[] = "Modals/SortByRegion_Modal";
    static void RegisterTemplate();

    std::function<void(const std::string&)> OnSortSelection;

    void Set(const std::string& selectedRegion, const std::vector<std::string>& regionSuffixes);
    // "Clubs/Global" for "" and "world", the region's name otherwise.
    static std::string RegionLabel(const std::string& code);

protected:
    const char* HeaderTerm() const override { return "Clubs/Select Region"; }
};

} // namespace Quorvela
