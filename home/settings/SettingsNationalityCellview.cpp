/*
 * Draws one row of the nationality list and turns a tap on a flag into a save. Create builds both
 * looks of a row, the heading and the six flag slots, and SetData shows the one its data asks for.
 * As the list reuses rows, SetData may meet a row that showed something else before. A tap goes
 * through ChangeNationality to the modal, which does the saving.
 */
#include "home/settings/SettingsNationalityCellview.h"

#include "home/settings/SettingsChangeNationality_Modal.h"
#include "home/settings/SettingsTemplates.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

SettingsNationalityCellview* SettingsNationalityCellview::Create(platform::SceneObject* parent) {
    auto* object = &TemplateBlocks::Root(parent, ROW_KIND, {900, ROW_HEIGHT})->GetSceneObject();
    auto* view = object->AddComponent<SettingsNationalityCellview>();
    view->isDivider = &TemplateBlocks::Child(object, "isDivider", {900, ROW_HEIGHT})->GetSceneObject();
    view->labelContinent = TemplateBlocks::Caption(view->isDivider, "labelContinent", {860, 60}, 34);
    view->isCountries = &TemplateBlocks::Child(object, "isCountries", {900, ROW_HEIGHT})->GetSceneObject();
    for (int i = 0; i < SettingsNationalityData::FLAGS_PER_ROW; ++i) {
        // The six slots are 150 apart and centred on the row: x runs -375, -225, -75, 75, 225,
        // 375. That fills the 900 width, with a gap of 20 between the 130-wide buttons.
        const platform::Vec2 at{-375.0f + 150.0f * i, 0};
        auto* button = SettingsTemplates::TapButton(view->isCountries, "countryHolder" + std::to_string(i),
                                                    {130, 70}, at);
        view->countryButtons[i] = button;
        view->countryHolders[i] = &button->GetSceneObject();
        view->flagImages[i] = TemplateBlocks::Picture(view->countryHolders[i], "flag", {96, 60}, nullptr);
    }
    object->SetActive(true);
    return view;
}

// Each branch sets both holders, hiding one and showing the other, since a reused row may still
// show the other look.
void SettingsNationalityCellview::SetData(const SettingsNationalityData& data) {
    if (data.isCountryDivider) {
        isCountries->SetActive(false);
        labelContinent->SetText(GetContinentName(data.countryDividerIndex));
        isDivider->SetActive(true);
        return;
    }
    isDivider->SetActive(false);
    isCountries->SetActive(true);
    for (std::size_t i = 0; i < flagImages.size(); ++i) {
        if (!data.flagSprites[i]) {
            // A slot without a picture hides its whole button, so it can't be tapped. A later fill
            // with a picture shows it again.
            countryHolders[i]->SetActive(false);
            continue;
        }
        countryHolders[i]->SetActive(true);
        countryIds[i] = data.flagIds[i];
        flagImages[i]->GetSceneObject().SetActive(true);
        flagImages[i]->GetSceneObject().SetName(data.flagIds[i]);
        flagImages[i]->SetSprite(data.flagSprites[i]);
        // The callback keeps the slot and not the country code. The code is looked up in
        // countryIds at the tap, so it is the one the row holds at that moment.
        const int slot = static_cast<int>(i);
        // The row owns its buttons, which own this callback.
        countryButtons[i]->Setup("", MainButtonColorPreset::WHITE_STANDARD,
                                 [this, slot] { ChangeNationality(slot); });
    }
}

// The order must match CONTINENTS in the list's controller, as the index is a position in that
// array. Index 3 gives the text for "Countries/Continent/Asia"; 0 and values outside 0 to 5 give
// Europe.
std::string SettingsNationalityCellview::GetContinentName(int index) {
    static constexpr const char* names[] = {"Europe", "North America", "South America",
                                            "Asia",   "Oceania",       "Africa"};
    const char* name = index >= 1 && index <= 5 ? names[index] : names[0];
    return LocalizeHelper::Get(std::string("Countries/Continent/") + name);
}

void SettingsNationalityCellview::ChangeNationality(int inputNationality) {
    if (modalParent && inputNationality >= 0 && inputNationality < static_cast<int>(countryIds.size()))
        modalParent->SetNationality(countryIds[inputNationality]);
}

} // namespace Quorvela
