/*
 * Builds the modal with eleven buttons and ten captions, then gives them their texts when it is
 * enabled. SlotFilters ties a button's index to the filter it reports, so the order of that table
 * is the order on screen, top to bottom. A tap runs SubmitFilter with the filter its callback
 * captured, and the choice leaves through OnFilterClicked.
 */
#include "home/settings/TeamSelectFilterExpertise_Modal.h"

#include "home/settings/SettingsTemplates.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using Filter = TeamSelect_Slide::FilterTypeExpertise;

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "TeamSelectFilterExpertise_Modal", {1000, 1600});
    auto* modal = object->AddComponent<TeamSelectFilterExpertise_Modal>();
    modal->modalType = ModalType::TEAM_SELECT_FILTER_EXPERTISE;
    // Rows go down by 125: slot 0 sits at y 700 and slot 10, the "any" button, at -550, without a
    // caption because descriptions has one entry fewer.
    for (std::size_t i = 0; i < modal->expertiseButtons.size(); ++i) {
        const float y = 700.0f - 125.0f * static_cast<float>(i);
        modal->expertiseButtons[i] =
            SettingsTemplates::Button(object, "expertiseButton" + std::to_string(i), {320, 100}, {-300, y});
        if (i < modal->descriptions.size())
            modal->descriptions[i] =
                TemplateBlocks::Caption(object, "description" + std::to_string(i), {560, 100}, 24, {160, y},
                                        platform::TextAlignment::Left);
    }
    // Activated after the arrays are filled, since OnEnable skips a null button or caption and
    // would leave it without text.
    object->SetActive(true);
    return object;
}

} // namespace

void TeamSelectFilterExpertise_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

const std::array<Filter, TeamSelectFilterExpertise_Modal::EXPERTISES + 1>&
TeamSelectFilterExpertise_Modal::SlotFilters() {
    static constexpr std::array<Filter, EXPERTISES + 1> slots = {
        Filter::FINANCES,     Filter::CONSTRUCTION, Filter::DNA,   Filter::PROTECTION,
        Filter::RECHARGING,   Filter::ENDURANCE,    Filter::SALES, Filter::BRUTALITY,
        Filter::OVERCLOCKING, Filter::AI,           Filter::ANY};
    return slots;
}

void TeamSelectFilterExpertise_Modal::OnEnable() {
    const auto& slots = SlotFilters();
    // The modal owns its buttons, which own these callbacks.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A copy for each pass, so a callback keeps its own filter after the loop has moved on.
        const Filter filter = slots[i];
        if (expertiseButtons[i])
            expertiseButtons[i]->Setup(TeamSelect_Slide::GetTranslatedExpertiseType(filter),
                                       [this, filter] { SubmitFilter(filter); });
        if (i < descriptions.size() && descriptions[i])
            descriptions[i]->SetText(LocalizeHelper::FranchiseExpertiseDescription(
                TeamSelect_Slide::FranchiseExpertiseOf(filter)));
    }
}

void TeamSelectFilterExpertise_Modal::SubmitFilter(Filter type) {
    // The modal closes even when no handler is set.
    SettingsTemplates::HideModal();
    if (OnFilterClicked)
        OnFilterClicked(type);
}

} // namespace Quorvela
