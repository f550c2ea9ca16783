/*
 * Lays out a two-column grid of region buttons with "any" and "suggested" below it, and lets the
 * caller fill it through Setup. Setup binds the n-th region to the n-th button, so the list's
 * order is the order on screen. Taps end in SubmitFilter, which passes the choice to
 * OnFilterClicked if the caller has set it.
 */
#include "home/settings/TeamSelectFilterRegion_Modal.h"

#include "home/settings/SettingsTemplates.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

// One button for each region the franchise record knows.
constexpr int kRegionButtons = 8;

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "TeamSelectFilterRegion_Modal", {900, 1300});
    auto* modal = object->AddComponent<TeamSelectFilterRegion_Modal>();
    modal->modalType = ModalType::TEAM_SELECT_FILTER_REGION;
    modal->headerLabel = TemplateBlocks::Caption(object, "headerLabel", {800, 90}, 42, {0, 560});
    modal->topObject = &TemplateBlocks::Child(object, "topObject", {860, 1000}, {0, 0})->GetSceneObject();
    // Even indexes go left, odd ones right, and the integer division i / 2 gives the row: button 5
    // lands at x 200, y 400 - 130 * 2 = 140. The last row is at y 10, above the two fixed buttons
    // at -190.
    for (int i = 0; i < kRegionButtons; ++i)
        modal->regionButtons.push_back(
            SettingsTemplates::Button(modal->topObject, "regionButton" + std::to_string(i), {380, 110},
                                      {i % 2 == 0 ? -200.0f : 200.0f, 400.0f - 130.0f * (i / 2)}));
    modal->anyButton = SettingsTemplates::Button(modal->topObject, "anyButton", {380, 110}, {-200, -190});
    modal->suggestedButton =
        SettingsTemplates::Button(modal->topObject, "suggestedButton", {380, 110}, {200, -190});
    object->SetActive(true);
    return object;
}

} // namespace

void TeamSelectFilterRegion_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void TeamSelectFilterRegion_Modal::Setup(const std::vector<FilterTypeRegion>& regions) {
    // Six regions keep the header; a seventh hides it and moves the group up, from y 0 to 105 in
    // this layout.
    if (regions.size() > HEADER_REGIONS) {
        if (headerLabel)
            headerLabel->GetSceneObject().SetActive(false);
        if (auto* rect = topObject ? topObject->GetComponent<platform::RectTransform>() : nullptr) {
            const auto at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({0, at.y + BUTTON_GROUP_OFFSET});
        }
    } else if (headerLabel) {
        headerLabel->SetText(LocalizeHelper::Get("Clubs/Region"));
    }
    // The modal owns its buttons, which own these callbacks.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // Stops at the first index without a button, and the count in the log includes this
        // region: with eight buttons and ten regions, i is 8 and two are reported.
        if (i >= regionButtons.size() || !regionButtons[i]) {
            platform::Log::Warning("Region filter: " + std::to_string(regions.size() - i) +
                                   " region(s) beyond the layout's buttons left out");
            break;
        }
        const FilterTypeRegion region = regions[i];
        regionButtons[i]->Setup(TeamSelect_Slide::GetTranslatedRegionType(region),
                                [this, region] { SubmitFilter(region); });
    }
    // This button and the next are set up apart from the list, so they work when it is empty or
    // was cut short.
    if (anyButton)
        anyButton->Setup(TeamSelect_Slide::GetTranslatedRegionType(FilterTypeRegion::ANY),
                         [this] { SubmitFilter(FilterTypeRegion::ANY); });
    if (suggestedButton)
        suggestedButton->Setup(TeamSelect_Slide::GetTranslatedRegionType(FilterTypeRegion::SUGGESTED),
                               [this] { SubmitFilter(FilterTypeRegion::SUGGESTED); });
}

void TeamSelectFilterRegion_Modal::SubmitFilter(FilterTypeRegion type) {
    // Hidden first, so a handler that opens another modal replaces this one cleanly.
    SettingsTemplates::HideModal();
    // An unset handler is skipped, because calling an empty std::function throws.
    if (OnFilterClicked)
        OnFilterClicked(type);
}

} // namespace Quorvela
