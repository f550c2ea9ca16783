/*
 * Builds the terms of use modal and its text. Awake calls Set, which asks Text for the whole
 * string: JoinPieces translates and joins the pieces, then FillPlaceholders puts in the game and
 * company details. Nothing is cached, so each call of Set translates everything anew in the
 * language then in use.
 */
#include "home/settings/SettingsTerms_Modal.h"

#include "home/settings/SettingsTemplates.h"

#include "core/Config.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// These name the bool in the pairs given to JoinPieces, which reads it as isTerm; with the values
// swapped, the markup would be looked up as terms.
constexpr bool kLiteral = false;
constexpr bool kTerm = true;

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "SettingsTerms_Modal", {1000, 1500});
    // The fields are filled while the root is still inactive. Awake skips a null textField or
    // closeButton, so activating earlier could leave the modal without its text or its closing
    // action.
    auto* modal = object->AddComponent<SettingsTerms_Modal>();
    modal->modalType = ModalType::SETTINGS_TERMS;
    modal->modalHeader = TemplateBlocks::Caption(object, "modalHeader", {900, 90}, 44, {0, 660});
    // Read as offsets from the centre, the text spans y -550 to 590, between the button's top edge
    // at -580 and the header's lower edge at 615. A taller text has to move one of them.
    modal->textField = TemplateBlocks::Caption(object, "textField", {900, 1140}, 24, {0, 20},
                                               platform::TextAlignment::TopLeft);
    modal->closeButton = SettingsTemplates::Button(object, "closeButton", {420, 120}, {0, -640});
    object->SetActive(true);
    return object;
}

} // namespace

void SettingsTerms_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// No separator is added between pieces, so line breaks and bullets must be literals of their own:
// "\n- " followed by a term gives one bullet line.
std::string SettingsTerms_Modal::JoinPieces(const std::vector<std::pair<bool, const char*>>& pieces) {
    std::string text;
    for (const auto& [isTerm, piece] : pieces)
        text += isTerm ? LocalizeHelper::Get(piece) : std::string(piece);
    return text;
}

std::string
SettingsTerms_Modal::FillPlaceholders(std::string text,
                                      const std::vector<std::pair<std::string, std::string>>& values) {
    // The search resumes behind the inserted value, so a value that contains its own placeholder
    // is not expanded again. With "[cvr] / [cvr]" and the value "12", the first match at 0 gives
    // "12 / [cvr]", and the search goes on from 2 and matches at 5. Pairs run in order, so a later
    // pair also replaces its marker inside values inserted earlier. A placeholder must not be
    // empty, as an empty one matches at every position.
    for (const auto& [placeholder, value] : values)
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    return text;
}

std::string SettingsTerms_Modal::Text() {
    // Headings are set in size 25, just above the 24 of the text field, and stand out mainly by
    // being bold.
    const std::string text = JoinPieces({
        {kLiteral, "<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/Introduction & Agreement"},
        {kLiteral, "</b></size>\n"},
        {kTerm, "Users/ToU_Privacy/This webGame and app (\"Game\") is owned by"},
        {kLiteral, "\n"},
        {kTerm, "Users/ToU_Privacy/By shopping or browsing in this Game you"},
        {kLiteral, "\n- "},
        {kTerm, "Users/ToU_Privacy/represent and warrant that you have read and understood"},
        {kLiteral, "\n- "},
        {kTerm, "Users/ToU_Privacy/agree to be bound by these terms and conditions"},
        {kLiteral, "\n\n\n<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/PLEASE DO NOT USE THIS GAME IF YOU DO"},
        {kLiteral, "</b></size>\n\n\n<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/Intellectual Property"},
        {kLiteral, "</b></size>\n"},
        {kTerm, "Users/ToU_Privacy/Unless otherwise expressly specified all intellectual"},
        {kLiteral, "\n"},
        {kTerm, "Users/ToU_Privacy/The Company grants you permission to view electronically"},
        {kLiteral, "\n"},
        {kTerm, "Users/ToU_Privacy/Any use of materials on the Game other than for the purpose noted"},
        {kLiteral, "\n\n<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/Unlawful use"},
        {kLiteral, "</b></size>\n"},
        {kTerm, "Users/ToU_Privacy/You shall not use this Game to send or post any message or material"},
        {kLiteral, "\n\n<b><size=25>"},
        {kTerm, "Users/ToU_Privacy/Refund policy"},
        {kLiteral, "</b></size>\n"},
        {kTerm, "Users/ToU_Privacy/Credits cannot be refunded after a purchase"},
        {kLiteral, "\n"},
        {kTerm, "Users/ToU_Privacy/If you accidentally purchased more packages than you wanted"},
    });
    // Filled in after the joining, because the markers can stand inside the translated terms,
    // where the key does not show them.
    return FillPlaceholders(text, {{"[gametitle]", Config::GAME_NAME},
                                   {"[email]", Config::SUPPORT_EMAIL()},
                                   {"[cvr]", Config::COMPANY_REGISTRATION_NUMBER()},
                                   {"[companyname]", "Vornic Games"}});
}

void SettingsTerms_Modal::Set() {
    if (textField)
        textField->SetText(Text());
}

void SettingsTerms_Modal::Awake() {
    Set();
    SettingsTemplates::CloseButton(closeButton, "Misc/Buttons/Got It");
}

} // namespace Quorvela
