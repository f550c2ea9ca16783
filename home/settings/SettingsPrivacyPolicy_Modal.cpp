/*
 * Shows the privacy policy as one long text with a button to close it. Text puts the policy
 * together from markup and translated parts, using the helpers of the terms modal, and Set writes
 * it to the text field. Awake does both the filling and the button, so the opener has no data to
 * pass.
 */
#include "home/settings/SettingsPrivacyPolicy_Modal.h"

#include "home/settings/SettingsTemplates.h"
#include "home/settings/SettingsTerms_Modal.h"

#include "core/Config.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Mark the pieces in Text: kLiteral goes with markup and line breaks, kTerm with the keys of
// translated texts.
constexpr bool kLiteral = false;
constexpr bool kTerm = true;

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SettingsPrivacy_Modal", {1000, 1500});
    auto* modal = object->AddComponent<SettingsPrivacyPolicy_Modal>();
    modal->modalType = ModalType::SETTINGS_PRIVACY;
    modal->allTextHolder = TemplateBlocks::Caption(object, "allTextHolder", {900, 1240}, 24, {0, 80},
                                                   platform::TextAlignment::TopLeft);
    modal->closeButton = SettingsTemplates::Button(object, "closeButton", {420, 120}, {0, -640});
    object->SetActive(true);
    return object;
}

} // namespace

void SettingsPrivacyPolicy_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

std::string SettingsPrivacyPolicy_Modal::Text() {
    const std::string text = SettingsTerms_Modal::JoinPieces({
        {kLiteral, "<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/Data & Privacy Policy"},
        {kLiteral, "</b></size>\n"},
        {kTerm, "Users/ToU_Privacy/In [gametitle] we only use"},
        {kLiteral, "\n\n\n<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/Cookies"},
        {kLiteral, "</b></size>\n"},
        {kTerm, "Users/ToU_Privacy/gametitle stores your selected language"},
        {kLiteral, "\n"},
        {kTerm, "Users/ToU_Privacy/The privacy policy of gametitle can be"},
    });
    // The game's name is filled in after joining, so it reaches a placeholder in whichever piece
    // it stands. Doing it on the keys would break one of them, which contains "[gametitle]"
    // itself.
    return SettingsTerms_Modal::FillPlaceholders(text, {{"[gametitle]", Config::GAME_NAME}});
}

void SettingsPrivacyPolicy_Modal::Set() {
    if (allTextHolder)
        allTextHolder->SetText(Text());
}

// Relies on Build having stored both pointers before it activates the object.
void SettingsPrivacyPolicy_Modal::Awake() {
    Set();
    SettingsTemplates::CloseButton(closeButton, "Misc/Buttons/Got It");
}

} // namespace Quorvela
