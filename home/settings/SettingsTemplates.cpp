/*
 * Gathers the registration of the settings and onboarding templates in one call and builds the
 * parts their layouts share. A modal's builder calls ModalRoot first, adds its component and parts
 * to the object it gets back, and activates that object last. The part builders return the
 * component itself, so the caller can store it straight in the modal's field. Closing goes through
 * the ModalManager singleton, so a close button needs no pointer to its modal.
 */
#include "home/settings/SettingsTemplates.h"
#include "home/onboarding/IntroVideo_Page.h"
#include "home/onboarding/LandingPage_Page.h"
#include "home/onboarding/TeamSelect_Fistbump_Page.h"
#include "home/onboarding/TeamSelect_Interview_Page.h"
#include "home/onboarding/TeamSelect_Page.h"
#include "home/settings/Settings_Page.h"

#include "home/settings/LanguageSelect_Modal.h"
#include "home/settings/SelectClub_ModalContent.h"
#include "home/settings/SettingsChangeClub_Modal.h"
#include "home/settings/SettingsChangeName_Modal.h"
#include "home/settings/SettingsChangeNationality_Modal.h"
#include "home/settings/SettingsEmail_Modal.h"
#include "home/settings/SettingsPrivacyPolicy_Modal.h"
#include "home/settings/SettingsTerms_Modal.h"
#include "home/settings/TeamSelectAlreadyHaveClub_Modal.h"
#include "home/settings/TeamSelectFilterExpertise_Modal.h"
#include "home/settings/TeamSelectFilterRegion_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

// Nothing is built here: a RegisterTemplate such as the one of SettingsTerms_Modal only stores a
// builder under its resource path. A new modal or page needs its own line, as the list is written
// by hand.
void SettingsTemplates::RegisterAll() {
    LanguageSelect_Modal::RegisterTemplate();
    SelectClub_ModalContent::RegisterTemplate();
    SettingsChangeClub_Modal::RegisterTemplate();
    SettingsChangeName_Modal::RegisterTemplate();
    SettingsEmail_Modal::RegisterTemplate();
    SettingsPrivacyPolicy_Modal::RegisterTemplate();
    SettingsTerms_Modal::RegisterTemplate();
    TeamSelectAlreadyHaveClub_Modal::RegisterTemplate();
    TeamSelectFilterExpertise_Modal::RegisterTemplate();
    TeamSelectFilterRegion_Modal::RegisterTemplate();
    SettingsChangeNationality_Modal::RegisterTemplate();
    TeamSelect_Interview_Page::RegisterTemplate();
    LandingPage_Page::RegisterTemplate();
    IntroVideo_Page::RegisterTemplate();
    TeamSelect_Page::RegisterTemplate();
    TeamSelect_Fistbump_Page::RegisterTemplate();
    Settings_Page::RegisterTemplate();
}

platform::SceneObject* SettingsTemplates::ModalRoot(platform::SceneObject* parent, const std::string& name,
                                                    platform::Vec2 size) {
    auto* object = &TemplateBlocks::Root(parent, name, size)->GetSceneObject();
    // The background goes in before the caller can add anything, which keeps it behind the rest of
    // the modal.
    Panel(object, size, {0.12f, 0.17f, 0.30f, 0.97f});
    return object;
}

void SettingsTemplates::Panel(platform::SceneObject* parent, platform::Vec2 size, platform::Color color) {
    // The sprite is made for this exact size, so the corners are not stretched. The casts drop
    // fractions: a width of 900.5 gets a sprite 900 wide, shown at 900.5.
    TemplateBlocks::Picture(parent, "background", size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 36),
                            color);
}

// The button comes back without caption or action; it gets both from a later Setup call.
PPMainButton* SettingsTemplates::Button(platform::SceneObject* parent, const std::string& name,
                                        platform::Vec2 size, platform::Vec2 position) {
    return TemplateBlocks::Child(parent, name, size, position)->GetSceneObject().AddComponent<PPMainButton>();
}

CustomButton* SettingsTemplates::TapButton(platform::SceneObject* parent, const std::string& name,
                                           platform::Vec2 size, platform::Vec2 position) {
    auto* button = WidgetTemplates::BuildCustomButton(parent, name, size);
    // BuildCustomButton takes no position, so the button is moved afterwards.
    if (auto* rect = button->GetSceneObject().GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition(position);
    return button;
}

platform::InputField* SettingsTemplates::TextField(platform::SceneObject* parent, const std::string& name,
                                                   platform::Vec2 size, platform::Vec2 position) {
    auto* holder = &TemplateBlocks::Child(parent, name, size, position)->GetSceneObject();
    // Added before the text, so that the typed characters are drawn over the white box.
    TemplateBlocks::Picture(holder, "background", size,
                            ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 20),
                            {1, 1, 1, 1});
    auto* field = holder->AddComponent<platform::InputField>();
    // The text area leaves 20 units free at each side and 10 above and below: a 500 by 80 field
    // gets a 460 by 60 text.
    auto* text = TemplateBlocks::Caption(holder, "text", {size.x - 40, size.y - 20}, 34);
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    field->SetTextComponent(text);
    return field;
}

// Does nothing when no ModalManager exists.
void SettingsTemplates::HideModal() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void SettingsTemplates::CloseButton(PPMainButton* button, const std::string& term) {
    // The lambda captures nothing, so it holds no pointer to the button or modal. The term is
    // translated now, not at the tap; after a change of language the caption stays until Setup
    // runs again.
    if (button)
        button->Setup(LocalizeHelper::Get(term), [] { HideModal(); });
}

} // namespace Quorvela
