/*
 * Sets up the pitch: gives the slots their positions, wires their clicks, seats a list of players
 * and finds slots by position or by player id. InitField drives the order: positions come first,
 * then the slot list, then the players, because FindSlot searches that list by box position. The
 * overlay mode, the normal stance and the field-change update follow once the players are seated,
 * since they work on the finished line-up.
 */
#include "tactics/pitch/TacticsField.h"

#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/PlayerPrefsHelper.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "ui/buttons/CustomButton.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Button.h"

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;

// SetFieldBoxPositions pairs this list with SlotFields by index, so a position added, removed or
// moved here needs the same change there.
const std::vector<FieldPositions>& TacticsField::SlotOrder() {
    static const std::vector<FieldPositions> order = {
        FieldPositions::FCL,  FieldPositions::FCR,  FieldPositions::FC,   FieldPositions::OML,
        FieldPositions::OMCL, FieldPositions::OMCR, FieldPositions::OMR,  FieldPositions::ML,
        FieldPositions::MCL,  FieldPositions::MCR,  FieldPositions::MC,   FieldPositions::MR,
        FieldPositions::DML,  FieldPositions::DMCL, FieldPositions::DMCR, FieldPositions::DMR,
        FieldPositions::DL,   FieldPositions::DCL,  FieldPositions::DC,   FieldPositions::DCR,
        FieldPositions::DR,   FieldPositions::GK,   FieldPositions::SUB1, FieldPositions::SUB2,
        FieldPositions::SUB3, FieldPositions::SUB4, FieldPositions::SUB5};
    return order;
}

namespace {
// The 27 slot fields in the order of the slot list.
std::vector<FieldPositionBox*> SlotFields(const TacticsField& field) {
    // Slots missing from the layout stay in as null to keep the indexes aligned; dropping one here
    // would shift the position of every later slot.
    return {field.FCL,  field.FCR,  field.FC,   field.OML,  field.OMCL, field.OMCR, field.OMR,
            field.ML,   field.MCL,  field.MCR,  field.MC,   field.MR,   field.DML,  field.DMCL,
            field.DMCR, field.DMR,  field.DL,   field.DCL,  field.DC,   field.DCR,  field.DR,
            field.GK,   field.Sub1, field.Sub2, field.Sub3, field.Sub4, field.Sub5};
}

// A player without a personality, or with one of another type, does not count for the overlay
// button.
bool HasPersonality(const Player& player) {
    return player.Personality && (player.Personality->type == Player::PersonalityType::PROTECTIVE ||
                                  player.Personality->type == Player::PersonalityType::BRUTAL);
}
} // namespace

void TacticsField::Start() {
    if (!DateAndTimeHelper::IsNewUser(DateAndTimeHelper::NewUserTimeSpan::NEWER_THAN_DAYS_14)) {
        DebugLog::Log("IS NEWER THAN 14 days???? WHAT");
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS);
    }
    if (brutFieldOBJ)
        brutFieldOBJ->SetActive(brutTestMode);
    if (toggleBrutProtButton)
        toggleBrutProtButton->Setup("", [this] { OnToggleClicked(); });
}

void TacticsField::OnToggleClicked() {
    // Cycles through 0 to 3: 3 goes back to 0, and the -1 that InitField reads when nothing is
    // stored also moves on to 0.
    currentToggle = currentToggle + 1 > 3 ? 0 : currentToggle + 1;
    SetToggleForBrutProt(currentToggle);
    platform::Settings::SetInt(LAST_TOGGLE_KEY, currentToggle);
}

void TacticsField::SetFieldBoxPositions() {
    const auto slots = SlotFields(*this);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            slots[i]->SetBoxPosition(SlotOrder()[i]);
}

void TacticsField::AddBoxesToList() {
    // A slot missing from the layout is left out, so every walk over the list finds real slots.
    for (auto* slot : SlotFields(*this))
        if (slot)
            fieldPositions.push_back(slot);
}

void TacticsField::AddButtonClick(FieldPositionBox* box) {
    auto* button = box->GetSceneObject().GetComponent<platform::Button>();
    if (!button) {
        DebugLog::Log("no click control on slot", MatchPlayer::FieldPositionText(box->GetBoxPosition()));
        return;
    }
    // The pitch owns its slots and their buttons, so the action never outlives the pitch.
    button->OnClick.Add([this, box] { OnSlotClicked(box); });
}

void TacticsField::InitField(std::vector<PlayerPtr> playersList, bool isLiveMatch) {
    liveMatch = isLiveMatch;
    // Runs on every call and before any FindSlot, which compares the positions set here.
    SetFieldBoxPositions();
    // A second call would list every slot twice and give each a second click action.
    if (fieldPositions.empty()) {
        AddBoxesToList();
        for (auto* slot : fieldPositions)
            AddButtonClick(slot);
    } else {
        platform::Log::Warning(
            "TacticsField.InitField: the pitch is set up already; only the players are placed");
    }
    if (button_Refresh)
        button_Refresh->Setup("", [this] { OnPresetsClicked(); });

    int starters = 0;
    // The list is a copy but its pointers are shared, so the positions changed below are seen by
    // whoever else holds these players.
    for (auto& player : playersList) {
        if (!player)
            continue;
        const int value = static_cast<int>(player->fieldPositionEnum);
        if (value == 0 || player->fieldPositionEnum == FieldPositions::NONE) {
            // A reply without a position leaves 0, which means the same as NONE.
            player->fieldPositionEnum = FieldPositions::NONE;
            player->fieldPosition.clear();
            player->onField = false;
            continue;
        }
        // Substitutes neither count towards the eleven starters nor are stopped by that limit.
        // With twelve starters in the list, the twelfth loses its position, while a substitute
        // after it is still seated.
        const bool sub = player->IsSub(false);
        if (starters >= 11 && !sub) {
            player->fieldPositionEnum = FieldPositions::NONE;
            player->fieldPosition.clear();
            continue;
        }
        // A position whose slot the layout lacks finds nothing, and the player is left without a
        // position instead of being placed on null.
        FieldPositionBox* slot = FindSlot(player->fieldPositionEnum);
        if (!slot) {
            player->fieldPositionEnum = FieldPositions::NONE;
            player->fieldPosition.clear();
            continue;
        }
        player->onField = true;
        SetPlayerFieldBox(slot, player, true, false);
        if (!sub)
            ++starters;
    }

    // Runs after the seating loop because it reads onField: a protective or brutal player who got
    // no slot does not bring up the button.
    bool overlayPlayers = false;
    for (auto& player : playersList)
        if (player && player->onField && HasPersonality(*player))
            overlayPlayers = true;
    if (toggleBrutProtButton) {
        toggleBrutProtButton->GetSceneObject().SetActive(overlayPlayers);
        if (overlayPlayers) {
            // The stored mode is applied only when the button is shown; -1 stands for no stored
            // choice.
            currentToggle = platform::Settings::GetInt(LAST_TOGGLE_KEY, -1);
            SetToggleForBrutProt(currentToggle);
        }
    }

    SetNormalStance();
    ForceFieldChangeUpdate();
}

void TacticsField::ForceFieldChangeUpdate() {
    // Without a listener the top players and the row spacing are not updated either, so
    // OnFieldChange has to be set before InitField for the first update to happen.
    if (!OnFieldChange)
        return;
    OnFieldChange();
    SetTopPlayers();
    SetMidAndDefSpacing(false);
}

FieldPositionBox* TacticsField::FindSlot(FieldPositions position) const {
    // No null test is needed, as AddBoxesToList leaves out missing slots. Before InitField the
    // list is empty and the result is null.
    for (auto* slot : fieldPositions)
        if (slot->GetBoxPosition() == position)
            return slot;
    return nullptr;
}

FieldPositionBox* TacticsField::FindSlotOf(std::int64_t playerId) const {
    // Empty slots have no player and are passed over.
    for (auto* slot : fieldPositions)
        if (auto player = slot->Player(); player && player->id == playerId)
            return slot;
    return nullptr;
}

} // namespace Quorvela
