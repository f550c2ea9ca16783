#pragma once
#include "home/onboarding/TeamSelect_Slide.h"
#include "ui/modals/Modal.h"

#include <array>
#include <functional>

namespace platform {
class Text;
}

namespace Quorvela {

class PPMainButton;

// The expertise filter of the franchise choice (TEAM_SELECT_FILTER_EXPERTISE): ten expertises with
// their descriptions and "any"; a tap hides the modal and reports the expertise.
class TeamSelectFilterExpertise_Modal : public Modal {
public:
    using FilterTypeExpertise = TeamSelect_Slide::FilterTypeExpertise;
    static constexpr char PREFAB[] = "Modals/TeamSelectFilterExpertise_Modal";
    static constexpr std::size_t EXPERTISES = 10;
    static void RegisterTemplate();

    // What each button slot reports, the last being "any".
    static const std::array<FilterTypeExpertise, EXPERTISES + 1>& SlotFilters();

    std::array<PPMainButton*, EXPERTISES + 1> expertiseButtons{};
    std::array<platform::Text*, EXPERTISES> descriptions{};
    std::function<void(FilterTypeExpertise)> OnFilterClicked;

    void SubmitFilter(FilterTypeExpertise type);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
