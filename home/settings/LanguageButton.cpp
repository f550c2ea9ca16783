/*
 * Builds one row of the language picker and fills it with up to two languages. Create makes the
 * row with both halves and stores their button, flag and label in its public fields. Set then
 * writes into those same objects, so a row can be filled again with other languages. setButton
 * does the work for one half and ends in SetSelected, which picks the colour.
 */
#include "home/settings/LanguageButton.h"

#include "home/settings/SettingsTemplates.h"

#include "core/config/FlagConfig.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/RightToLeft.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

constexpr char kArabic[] = "ar-QA";

// Takes the pointers by reference, so the caller's row fields are set for whichever side is built.
// The halves sit at -225 and 225, 450 apart, and a button is 430 wide, which leaves a gap of 20
// between them.
void Half(platform::SceneObject* row, const char* name, float x, CustomButton*& button,
          platform::Image*& flag, platform::Text*& label) {
    button = SettingsTemplates::TapButton(row, name, {430, 68}, {x, 0});
    flag = TemplateBlocks::Picture(&button->GetSceneObject(), "flag", {72, 48}, nullptr, {1, 1, 1, 1},
                                   {-160, 0});
    label = TemplateBlocks::Caption(&button->GetSceneObject(), "countryName", {300, 56}, 30, {40, 0});
    label->SetColor({0.15f, 0.15f, 0.2f, 1});
}

} // namespace

LanguageButton* LanguageButton::Create(platform::SceneObject* parent) {
    auto* object = &TemplateBlocks::Root(parent, ROW_KIND, {900, 75})->GetSceneObject();
    auto* row = object->AddComponent<LanguageButton>();
    Half(object, "buttonLeft", -225, row->buttonLeft, row->flagLeft, row->countryNameLeft);
    Half(object, "buttonRight", 225, row->buttonRight, row->flagRight, row->countryNameRight);
    // Activated last, when the fields of both halves are already set.
    object->SetActive(true);
    return row;
}

void LanguageButton::Set(const std::optional<LocalizeHelper::Language>& languageLeft,
                         const std::optional<LocalizeHelper::Language>& languageRight,
                         const std::string& selectedLanguage) {
    if (languageLeft)
        setButton(*languageLeft, selectedLanguage, buttonLeft, flagLeft, countryNameLeft);
    if (languageRight)
        setButton(*languageRight, selectedLanguage, buttonRight, flagRight, countryNameRight);
    else
        buttonRight->GetSceneObject().SetActive(false);
}

void LanguageButton::setButton(const LocalizeHelper::Language& language, const std::string& selectedLanguage,
                               CustomButton* button, platform::Image* flag, platform::Text* text) {
    // An earlier Set may have hidden this button for want of a right language, so a refilled row
    // has to show it again.
    button->GetSceneObject().SetActive(true);
    flag->SetSprite(FlagConfig::Instance().GetFlagSprite(language.country));
    // Arabic is shaped right to left whatever language the interface is in.
    text->SetText(language.suffix == kArabic
                      ? platform::RightToLeft::Fix(language.name)
                      : platform::Localization::Instance().FixRightToLeft(language.name));
    // The match is on the exact suffix, not on country or name. The colour is written in both
    // cases, so a refilled row loses an old highlight.
    SetSelected(language.suffix == selectedLanguage, button);
}

void LanguageButton::SetSelected(bool selected, CustomButton* button) {
    button->UpdateButtonColor(selected ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                       : MainButtonColorPreset::WHITE_STANDARD);
}

} // namespace Quorvela
