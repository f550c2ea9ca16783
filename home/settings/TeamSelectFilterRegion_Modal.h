#pragma once
#include "home/onboarding/TeamSelect_Slide.h"
#include "ui/modals/Modal.h"

#include <functional>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;

// The region filter of the franchise choice (TEAM_SELECT_FILTER_REGION): one button per region the
// server lists, plus "any" and "suggested"; a tap hides the modal and reports the region.
class TeamSelectFilterRegion_Modal : public Modal {
public:
    using FilterTypeRegion = TeamSelect_Slide::FilterTypeRegion;
    static constexpr char PREFAB[] = "Modals/TeamSelectFilterRegion_Modal";
    static constexpr float BUTTON_GROUP_OFFSET = 105;
    // More regions than this hide the header and raise the buttons.
    static constexpr std::size_t HEADER_REGIONS = 6;
    static void RegisterTemplate();

    platform::Text* headerLabel = nullptr;
    platform::SceneObject* topObject = nullptr;
    std::vector<PPMainButton*> regionButtons;
    PPMainButton* anyButton = nullptr;
    PPMainButton* suggestedButton = nullptr;
    std::function<void(FilterTypeRegion)> OnFilterClicked;

    // Regions beyond the layout's buttons get none (logged).
    void Setup(const std::vector<FilterTypeRegion>& regions);
    void SubmitFilter(FilterTypeRegion type);
};

} // namespace Quorvela
