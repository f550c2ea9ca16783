#pragma once
#include "competitions/modals/RankingSorter_Modal.h"

#include <functional>

namespace Quorvela {

// The ranking-list picker (SORT_BY_STRENGTH_REPUTATION): 0 club strength, 1 manager reputation; the pick
// goes to OnSortSelection.
class SortByStrengthReputation_Modal : public RankingSorter_Modal {
public:
    static constexpr char PREFAB[] = "Modals/SortByStrengthReputation_Modal";
    static constexpr int CLUB_STRENGTH = 0;
    static constexpr int MANAGER_REPUTATION = 1;
    static void RegisterTemplate();

    std::function<void(int)> OnSortSelection;

    void Set(int currentSelectedOption);

protected:
    const char* HeaderTerm() const override { return "Clubs/Select Ranking List"; }
};

} // namespace Quorvela
