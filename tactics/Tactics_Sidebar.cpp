/*
 * Fills a side panel with one player's data each time it is enabled, and counts down an injury
 * while it is open. Fill resets what the previous player may have left, wires the buttons and
 * calls SetStats, which also starts the countdown that Update runs. The buttons lead out of the
 * panel: to the player card, back to the slide, or to the field to take the player off. Layout
 * pointers are mostly tested before use, so a layout may omit those parts.
 */
#include "tactics/Tactics_Sidebar.h"

#include "core/DateAndTimeHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "tactics/TacticsSound.h"
#include "tactics/TacticsTemplateParts.h"
#include "tactics/Tactics_Slide.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PPSkillCirclePlayerGroupController.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace Quorvela {

namespace {
void Show(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void ShowAll(const std::vector<platform::Text*>& labels, bool shown) {
    for (auto* label : labels)
        if (label)
            label->GetSceneObject().SetActive(shown);
}

// A value outside the four cases gives an empty term, for which SetStats shows a blank title
// instead of looking up a translation.
std::string TitleTerm(Player::PlayerTypeSimplified type) {
    switch (type) {
    case Player::PlayerTypeSimplified::goalkeeper:
        return "Players/Tactics/Subs/Goalkeeper";
    case Player::PlayerTypeSimplified::defender:
        return "Players/Tactics/Subs/Defender";
    case Player::PlayerTypeSimplified::midfielder:
        return "Players/Tactics/Subs/Midfielder";
    case Player::PlayerTypeSimplified::attacker:
        return "Players/Tactics/Subs/Forward";
    }
    return "";
}
} // namespace

void Tactics_Sidebar::OnEnable() {
    Fill();
}

void Tactics_Sidebar::Fill() {
    // The panel owns its buttons, which own these callbacks.
    if (playerFaceButton)
        playerFaceButton->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { OpenPlayerCard(); });
    if (closeButton)
        closeButton->Setup("", MainButtonColorPreset::GREY_UNDECIDED, [this] { Close(); });
    if (removeButton)
        removeButton->Setup(LocalizeHelper::Get("Players/Tactics/Remove_from_field"),
                            [this] { RemoveFromField(); });
    // The panel is reused, so these parts are hidden before the new player decides which return.
    // ShowPersonality in particular never hides a badge.
    Show(mentalityHolder, false);
    Show(clickRemove, false);
    Show(dragRemove, false);
    if (removeButton)
        removeButton->GetSceneObject().SetActive(false);
    // Stops the previous player's countdown; SetStats starts it again only for an injured player.
    timeUntilInjuryEnd = 0;
    if (!playerData)
        return;
    if (playerData->onField) {
        // While the player is being dragged, the drag hint takes the place of both the remove
        // button and the click hint.
        if (beingDragged) {
            Show(dragRemove, true);
        } else {
            if (removeButton)
                removeButton->GetSceneObject().SetActive(true);
            Show(clickRemove, true);
        }
        Show(playerInList, false);
    } else {
        Show(playerInList, true);
    }
    SetStats();
    if (playerFrame)
        playerFrame->Setup(playerData, false);
}

// Dereferences playerData without a test, so it may only be called with a player set; Fill returns
// earlier when there is none.
void Tactics_Sidebar::SetStats() {
    const auto& player = *playerData;
    if (playerTitle) {
        const std::string term = TitleTerm(player.type_simplified);
        playerTitle->SetText(term.empty() ? "" : LocalizeHelper::Get(term));
    }
    TacticsTemplateParts::ShowPersonality(player, mentalityHolder, mentalityLabel, mentalityIcon,
                                          brutalityIcon, protectionIcon);
    if (playerRoutine) {
        // A fixed English caption: the energy line has no localisation term.
        playerRoutine->SetText("Energy left: " + std::to_string(player.status ? player.status->charge : 0));
        playerRoutine->GetSceneObject().SetActive(true);
    }
    for (std::size_t i = 0; i < player.skillsArray.size(); ++i) {
        const int value = player.skillsArray[i];
        // The label and background lists are checked separately, so a skill without a row is
        // skipped.
        if (i < statLabels.size() && statLabels[i]) {
            statLabels[i]->SetText(std::to_string(value));
            statLabels[i]->SetColor(UIColorPresets::GetColorF(ColorPresets::DARK_GREY));
        }
        if (i < statBackgrounds.size() && statBackgrounds[i])
            statBackgrounds[i]->SetColor(UIColorPresets::GetColorFromSkillValue(value));
    }
    const bool keeper = player.type_simplified == Player::PlayerTypeSimplified::goalkeeper;
    ShowAll(statGkLabels, keeper);
    ShowAll(statOutLabels, !keeper);
    if (player.skillSum && skillCircles[0]) {
        PPSkillCirclePlayerGroupController circles;
        circles.Setup(skillCircles[0], skillCircles[1], skillCircles[2], player.skillSum->attack,
                      player.skillSum->midfield, player.skillSum->defense, player.skillSum->goalkeeper, true);
    }
    if (playerName)
        playerName->SetText(platform::RichText::Escape(player.GetName(Player::Names::NameType::SHORT)));

    // Sets both states in one go, so switching from an injured player to a banned one cannot leave
    // the injury mark or its timer on.
    auto timers = [this](bool injury, bool red) {
        Show(playerStatusObjectInjury, injury);
        Show(playerStatusObjectRedCard, red);
        if (injuryTimer)
            injuryTimer->GetSceneObject().SetActive(injury);
        if (banTimer)
            banTimer->GetSceneObject().SetActive(red);
    };
    const auto& status = player.status;
    // The order decides what is shown: canPlay wins over the rest, and a player both injured and
    // banned shows the injury.
    if (!status || status->canPlay) {
        timers(false, false);
    } else if (status->injury > 0) {
        timers(true, false);
        if (injuryTimer)
            injuryTimer->SetText(DateAndTimeHelper::SecondsToHours(status->injury));
        // Kept as a double because Update subtracts fractions of a second: 3600 less a frame of
        // 0.016 is 3599.984.
        timeUntilInjuryEnd = static_cast<double>(status->injury);
    } else if (status->red != 0) {
        timers(false, true);
        if (banTimer)
            banTimer->SetText(std::to_string(status->red));
    } else {
        timers(false, false);
    }
}

void Tactics_Sidebar::Update() {
    if (timeUntilInjuryEnd <= 0)
        return;
    // Rounded down for display, so 59.98 shows as 59 seconds' worth.
    if (injuryTimer)
        injuryTimer->SetText(
            DateAndTimeHelper::SecondsToHours(static_cast<std::int64_t>(std::floor(timeUntilInjuryEnd))));
    timeUntilInjuryEnd -= platform::Time::DeltaTime();
    // Reached once per countdown: with 0.01 left and a frame of 0.016 the value becomes -0.006,
    // the page reloads, and later frames return at the top.
    if (timeUntilInjuryEnd <= 0)
        if (auto* pages = PageManager::Instance())
            pages->ReloadPage();
}

// Leaves the player where he is; only the panel, the field's lines and the shown positions change.
void Tactics_Sidebar::Close() {
    if (tacticsFieldScript)
        tacticsFieldScript->SetProtLines();
    if (tacticsSlide) {
        tacticsSlide->SidebarDeactivate();
        tacticsSlide->HidePositions();
    }
    PlayTacticsSound(&SoundConfig::generalClose);
}

void Tactics_Sidebar::RemoveFromField() {
    if (!playerData || !playerData->onField)
        return;
    // Holds on to the player before the panel is deactivated, so the removal concerns the same one
    // even if playerData changes meanwhile.
    auto player = playerData;
    if (tacticsSlide)
        tacticsSlide->SidebarDeactivate();
    if (tacticsFieldScript)
        tacticsFieldScript->RemovePlayerFromField(player, false);
    if (tacticsSlide)
        tacticsSlide->HidePositions();
}

// The card is requested by the id as text; with no player a tap does nothing.
void Tactics_Sidebar::OpenPlayerCard() {
    if (playerData)
        GameCardManager::ShowPlayerCard(std::to_string(playerData->id));
}

} // namespace Quorvela
