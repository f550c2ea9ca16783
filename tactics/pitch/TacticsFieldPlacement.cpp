/*
 * Puts players on slots, swaps them and takes them off, keeping three records in step: the
 * player's onField flag and position, the slot's token and boxSet, and the line-up on the server.
 * SetPlayerFieldBox is the way in and PlaceOnSlot does the work. With initField set, the placement
 * is part of a fill, and nothing is reported or sent for the single player. A move outside a live
 * match is posted at once, with a snapshot of the line-up to return to if it is refused.
 */
#include "tactics/pitch/TacticsField.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "session/TutorialManager.h"
#include "tactics/PlayerPositionChart.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "ui/visuals/MaterialProperties.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <exception>

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;

namespace {
constexpr float kPitchTokenScale = 0.55f;
constexpr float kBenchTokenScale = 0.6f;
constexpr platform::Vec3 kBenchTokenPosition{0, 10, 0};

void ShowSlot(FieldPositionBox& slot, bool shown, bool highlight) {
    slot.GetSceneObject().SetActive(shown);
    if (slot.positionHighlight)
        slot.positionHighlight->GetSceneObject().SetActive(highlight);
}

bool Contains(const std::vector<FieldPositions>& list, FieldPositions position) {
    return std::find(list.begin(), list.end(), position) != list.end();
}
} // namespace

void TacticsField::LeavePitch(MatchPlayer& player) {
    player.onField = false;
    player.fieldPositionEnum = FieldPositions::NONE;
    player.fieldPosition.clear();
}

// The enum and the text have to change together: the post to the server is built from the enum,
// the keyword in RemovePlayerFromField from the text.
void TacticsField::TakePosition(MatchPlayer& player, const FieldPositionBox& slot) {
    player.fieldPositionEnum = slot.GetBoxPosition();
    player.fieldPosition = MatchPlayer::FieldPositionText(slot.GetBoxPosition());
}

void TacticsField::EmptySlot(FieldPositionBox& slot) {
    if (slot.playerbox) {
        // Hidden now and gone at the end of the frame; the slot forgets it at once.
        slot.playerbox->GetSceneObject().SetActive(false);
        slot.playerbox->GetSceneObject().Destroy();
    }
    slot.playerbox = nullptr;
    slot.boxSet = false;
}

void TacticsField::CreateToken(FieldPositionBox& slot, const PlayerPtr& player) {
    TacticsPlayerBox* token = playerBoxPrefabNew ? playerBoxPrefabNew(&slot.GetSceneObject()) : nullptr;
    if (!token)
        throw std::runtime_error("the token template made no token");
    auto& transform = token->GetTransform();
    const float scale = slot.bench ? kBenchTokenScale : kPitchTokenScale;
    transform.SetLocalScale({scale, scale, scale});
    transform.SetLocalPosition(slot.bench ? kBenchTokenPosition : platform::Vec3{0, 0, 0});
    // Read before onField is set below, after which it would be true for a newcomer too. The old
    // slot is emptied before this one is filled, so the player's id belongs to one slot at a time.
    const bool moving = player->onField;
    if (moving)
        if (auto* from = FindSlotOf(player->id))
            EmptySlot(*from);
    player->onField = true;
    TakePosition(*player, slot);
    token->SetPlayerBox(player, liveMatch);
    slot.playerbox = token;
    slot.boxSet = true;
}

void TacticsField::SetPlayerFieldBox(FieldPositionBox* fieldBox, PlayerPtr player, bool initField,
                                     bool liveTactics) {
    // A failure is logged and ends this one placement, so a fill carries on with its next slot.
    try {
        PlaceOnSlot(fieldBox, player, initField, liveTactics);
    } catch (const std::exception& failure) {
        platform::Log::Error(std::string("TacticsField.SetPlayerFieldBox: ") + failure.what());
    }
}

void TacticsField::PlaceOnSlot(FieldPositionBox* fieldBox, const PlayerPtr& player, bool initField,
                               bool liveTactics) {
    // A null player is normal here: the fills pass on what FirstAvailable returns, and with nobody
    // free the slot stays as it was.
    if (!player || !fieldBox)
        return;
    if (fieldBox->boxSet && fieldBox->playerbox && fieldBox->playerbox->player &&
        fieldBox->playerbox->player->id == player->id)
        return;

    // What the server held before this move, for putting the pitch back should it refuse the move.
    const LineUp before = initField || liveTactics ? LineUp{} : CurrentLineUp();
    PlayerPtr displaced;
    bool refused = false;
    if (fieldBox->boxSet) {
        if (!fieldBox->playerbox || !fieldBox->playerbox->player)
            throw std::runtime_error("an occupied slot has no player on its token");
        displaced = fieldBox->playerbox->player;
        // Two players on the field trade places: dropping the one at DL on the one at DCR sends
        // the latter to DL. A player from outside the line-up pushes the occupant out.
        if (player->onField) {
            DebugLog::Log(player->onField, player->id, displaced->onField, displaced->id);
            // Looked up before the target's token is given to this player below; afterwards his id
            // would be on two tokens.
            FieldPositionBox* from = FindSlotOf(player->id);
            if (from) {
                TakePosition(*displaced, *from);
                from->playerbox->SetPlayerBox(displaced, liveMatch);
            } else {
                LeavePitch(*displaced);
            }
        } else {
            LeavePitch(*displaced);
        }
        player->onField = true;
        TakePosition(*player, *fieldBox);
        fieldBox->playerbox->SetPlayerBox(player, liveMatch);
    } else if (fieldBox->bench) {
        if (initField && player->onField)
            // Building the pitch: the player stands on no slot yet, whatever the flag says.
            player->onField = false;
        CreateToken(*fieldBox, player);
    } else {
        auto* list = tacticsPlayerList.Get();
        // A move within the pitch leaves the count unchanged and is allowed even when the pitch is
        // full. A player from the bench or the list needs room: with a limit of 11 and 11 on the
        // field he is refused.
        const bool allowed = initField || (player->onField && !player->IsSub(false)) ||
                             (list && list->GetOnFieldCount() < fieldPlayersAllowed);
        if (allowed) {
            if (initField && player->onField)
                player->onField = false;
            CreateToken(*fieldBox, player);
        } else {
            refused = true;
        }
    }

    if (initField)
        return;
    // In a live match a refused move is no substitution: the editor must not record one.
    if (OnPlayerChange && !(refused && liveTactics))
        OnPlayerChange(player, displaced);
    // A live move is not posted from here; OnPlayerChange has told the listener, and what is left
    // is to redraw the overlays.
    if (liveTactics) {
        if (brutTestMode && brutFieldOBJ)
            SetBrutFields();
        SetProtLines();
    } else {
        SetPlayerPosition(player, displaced, before);
        if (auto* list = tacticsPlayerList.Get())
            list->RefreshListData();
    }
    ForceFieldChangeUpdate();
    ColorAllHighlightsNormal();
}

void TacticsField::RemovePlayerFromField(PlayerPtr fieldPlayer, bool noSave) {
    if (!fieldPlayer)
        return;
    const LineUp before = noSave ? LineUp{} : CurrentLineUp();
    fieldPlayer->onField = false;
    // Has to run before fieldPosition is cleared below, since the keyword is built from it: dcl
    // would become _DCL_ON.
    if (fieldPlayer->Personality && fieldPlayer->Personality->type == Player::PersonalityType::BRUTAL &&
        !fieldPlayer->IsSub(false)) {
        std::string keyword = "_";
        for (char c : fieldPlayer->fieldPosition)
            keyword += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        keyword += "_ON";
        DebugLog::Log(keyword);
        if (brutMat)
            brutMat->DisableKeyword(keyword);
    }
    fieldPlayer->fieldPositionEnum = FieldPositions::NONE;
    fieldPlayer->fieldPosition.clear();
    if (auto* slot = FindSlotOf(fieldPlayer->id))
        EmptySlot(*slot);
    if (!noSave) {
        SetPlayerPosition(fieldPlayer, nullptr, before);
        if (auto* list = tacticsPlayerList.Get())
            list->RefreshListData();
    }
    // PutBackLineUp raises the flag to get one update at its end instead of one per player.
    if (!alteringFieldPresent)
        ForceFieldChangeUpdate();
    ColorAllHighlightsNormal();
}

// Players off the field are listed too, with NONE, so that PutBackLineUp can take off someone who
// came on with the refused move.
TacticsField::LineUp TacticsField::CurrentLineUp() const {
    LineUp lineUp;
    if (auto* list = tacticsPlayerList.Get())
        for (const auto& player : list->players)
            if (player)
                lineUp.push_back(
                    {player, player->onField ? player->fieldPositionEnum : FieldPositions::NONE});
    return lineUp;
}

void TacticsField::PutBackLineUp(const LineUp& lineUp) {
    if (lineUp.empty())
        return;
    alteringFieldPresent = true;
    // Everyone is taken off before anyone is placed. Placing straight away would meet occupied
    // slots and push out players already put back.
    for (const auto& [player, position] : lineUp)
        if (player->onField || FindSlotOf(player->id))
            RemovePlayerFromField(player, true);
    // Placed as a pitch is built: no save, no change reported.
    for (const auto& [player, position] : lineUp)
        if (position != FieldPositions::NONE)
            if (auto* slot = FindSlot(position)) {
                player->onField = true;
                SetPlayerFieldBox(slot, player, true, false);
            }
    alteringFieldPresent = false;
    if (auto* list = tacticsPlayerList.Get())
        list->RefreshListData();
    ForceFieldChangeUpdate();
    ColorAllHighlightsNormal();
}

void TacticsField::SetPlayerPosition(const PlayerPtr& p1, const PlayerPtr& p2, LineUp before) {
    if (!p1)
        return;
    // Numbers the moves so a late answer can tell whether its move is still the newest: a refusal
    // of move 5 that arrives after move 6 has been sent does not put the pitch back.
    const int move = ++lastMove_;
    // Reads the positions as they are now, so callers change the players first. p2 is null when
    // nobody was displaced.
    platform::HttpFields fields{{"player1_id", std::to_string(p1->id)},
                                {"player1_pos", MatchPlayer::FieldPositionText(p1->fieldPositionEnum)}};
    if (p2) {
        fields.push_back({"player2_id", std::to_string(p2->id)});
        fields.push_back({"player2_pos", MatchPlayer::FieldPositionText(p2->fieldPositionEnum)});
    }
    // A refused move puts the pitch back as it was before it, unless a later move followed.
    auto putBack = [this, move, before = std::make_shared<LineUp>(std::move(before))] {
        if (move == lastMove_)
            PutBackLineUp(*before);
    };
    APICallManager::Instance().Post(
        std::move(fields), "tactics/set-players-pos",
        APICallManager::SuccessCallback(WeakThis<TacticsField>(),
                                        [this, putBack](const platform::Json& reply) {
                                            SetValueSucces(reply);
                                            // An answer can arrive and still be a refusal: one
                                            // that is not an object or carries an error is undone
                                            // like a rejected call.
                                            if (!reply.is_object() || JsonRead::Present(reply, "error"))
                                                putBack();
                                        }),
        APICallManager::FailCallback(WeakThis<TacticsField>(), [this, move, putBack](const std::string&) {
            // A move whose outcome is unknown may stand on the server: the pitch shows what it holds.
            if (!APICallManager::FailedOutcomeUnknown())
                putBack();
            else if (move == lastMove_)
                ReloadLineUp();
        }));
}

// With 10 or fewer on the field, or for a player already there, every slot is offered. From 11 on,
// a newcomer sees the bench and the filled slots, where he needs no free place on the pitch.
void TacticsField::ShowPositions(int onFieldCount, bool alreadyOnfield) {
    for (auto* slot : fieldPositions) {
        if (onFieldCount <= 10 && !alreadyOnfield)
            ShowSlot(*slot, true, true);
        else if (slot->bench || slot->boxSet || alreadyOnfield)
            ShowSlot(*slot, true, true);
        else
            ShowSlot(*slot, false, false);
    }
}

void TacticsField::HideUnusedFieldPositionsBoxes() {
    for (auto* slot : fieldPositions) {
        if (slot->boxSet)
            ShowSlot(*slot, true, false);
        else
            slot->GetSceneObject().SetActive(false);
    }
}

void TacticsField::AssignCallbackToPlayerPositions(std::function<void(PlayerPtr)> playerCallback) {
    for (auto* slot : fieldPositions)
        slot->AddCallback(playerCallback);
}

void TacticsField::ColorAllHighlightsNormal() {
    for (auto* slot : fieldPositions)
        slot->NormalCircle();
}

void TacticsField::ColorForPlayerPositions(const PlayerPtr& mPlayer, FieldPositionBox* currentPlayerBox) {
    ToggleProtLines(false);
    PlayerChartType chart;
    if (playerPositionChart && mPlayer)
        chart = playerPositionChart->GetChartsForType(mPlayer->type_simplified);
    for (auto* slot : fieldPositions) {
        const FieldPositions position = slot->GetBoxPosition();
        // Red is what is left when no list names the position. The bench is yellow whatever the
        // chart says, and a position in two lists takes the first match, green before yellow
        // before orange.
        ColorPresets preset = ColorPresets::RED;
        if (slot->bench)
            preset = ColorPresets::YELLOW;
        else if (Contains(chart.greenPositions, position))
            preset = ColorPresets::GREEN;
        else if (Contains(chart.yellowPositions, position))
            preset = ColorPresets::YELLOW;
        else if (Contains(chart.orangePositions, position))
            preset = ColorPresets::ORANGE;
        slot->ColoredCircle(UIColorPresets::GetColorF(preset));
    }
    // Comes last, since the loop has just coloured this slot's circle as well.
    if (currentPlayerBox)
        currentPlayerBox->SelectedCircle();
}

void TacticsField::OnSlotClicked(FieldPositionBox* slot) {
    // Clicks are dropped until all four of these steps are complete; after that, and until the
    // substitution step is done, SlotClickAllowed decides slot by slot.
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP) ||
        !TutorialManager::IsComplete(TutorialState::TACTICS_PRESET_SAVED) ||
        !TutorialManager::IsComplete(TutorialState::MATCH_KICKOFF_CLICKED) ||
        !TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED))
        return;
    if (!TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION) &&
        !SlotClickAllowed(*slot))
        return;
    if (OnPositionClickedOnField)
        OnPositionClickedOnField(slot);
}

} // namespace Quorvela
