/*
 * Lets a player be placed on the pitch in two ways: by holding and dragging, or by a tap on the
 * player followed by a tap on a target. Update feeds DragPointer, which times the press, picks the
 * player up, moves the avatar and hands the release to DropPlayerToPosition. A non-null
 * _draggedObject means a drag is running and dragSource says where it began, while
 * _clickPlayerPicked holds the player of the tap route. Both routes share the highlighting of
 * positions, the sidebar and the list overlay, and both must finish through SidebarDeactivate,
 * which unblocks page sliding.
 */
#include "tactics/Tactics_Slide.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "session/TutorialManager.h"
#include "tactics/PlacementPointer.h"
#include "tactics/TacticsPlayerList.h"
#include "tactics/TacticsPlayerRow.h"
#include "tactics/TacticsSound.h"
#include "tactics/Tactics_Sidebar.h"
#include "tactics/pitch/CirclePlayer.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Quorvela {

namespace {
using Personality = Player::PersonalityType;

bool Done(PlayerPrefsEvent event) {
    return PlayerPrefsHelper::IsComplete(event);
}

// A player without a personality matches no type, so callers need no null check of their own.
bool Is(const Player& player, Personality type) {
    return player.Personality && player.Personality->type == type;
}

// The list is among the tags because it is a drop target. A press on its bare area arms nothing,
// since DragPointer accepts just rows and slots there.
platform::SceneObject* HitUnder(platform::Vec2 screen) {
    return platform::EventSystem::RaycastTagged(
        screen, {TacticsPlayerRow::TAG, FieldPositionBox::TAG, TacticsPlayerList::TAG});
}
} // namespace

// onField alone does not settle it: a player can have it set and still count as a substitute, and
// is then treated as not on the pitch.
bool Tactics_Slide::IsFieldPlayer(const MatchPlayer& player) {
    return player.onField && !player.IsSub(false);
}

void Tactics_Slide::Update() {
    if (!TacticsTutorialPending())
        DragPointer();
}

void Tactics_Slide::DragPointer() {
    const PlacementPointer pointer = PlacementPointer::Primary();
    if (pointer.present)
        pointerPos_ = pointer.position;
    // The pointer must stay where the press began: the distance is measured on each axis.
    if (_mouseDown && pointer.present &&
        (std::abs(_mousePos.x - pointer.position.x) > DRAG_STILL_DISTANCE ||
         std::abs(_mousePos.y - pointer.position.y) > DRAG_STILL_DISTANCE))
        _mouseDown = false;
    // The drop runs before the avatar is moved. HideAvatar clears _draggedObject during it, so the
    // two tests below fail and the same release goes on to reset the press state.
    if (_draggedObject && pointer.released) {
        DropPlayerToPosition(HitUnder(pointer.position));
        HidePositions();
    }
    if (_draggedObject && pointer.held)
        PlaceAvatar(pointer.position);
    if (_draggedObject)
        return;
    const double now = platform::Time::TimeSinceStart();
    // A press moves through three states: armed here over a row or slot, disarmed by release or by
    // movement, and turned into a drag once it has lasted longer than DRAG_HOLD_SECONDS. A shorter
    // press never reaches PickPlayerToDrag.
    if (pointer.pressed && !_mouseDown) {
        auto* hit = HitUnder(pointer.position);
        if (hit && (hit->Tag() == TacticsPlayerRow::TAG || hit->Tag() == FieldPositionBox::TAG)) {
            _clickTime = now;
            _mouseDown = true;
            _mousePos = pointer.position;
        }
    } else if (pointer.released) {
        _clickTime = -1;
        _mouseDown = false;
    } else if (_mouseDown && now - _clickTime > DRAG_HOLD_SECONDS) {
        // The press is disarmed before the pick, so one hold starts at most one drag. The target
        // is looked up again at pointerPos_, the last position seen, because what lies there may
        // have changed since the press.
        _clickTime = -1;
        _mouseDown = false;
        if (auto* hit = HitUnder(pointerPos_))
            PickPlayerToDrag(hit);
    }
}

// The player is read from the source object at the time of the call. A null result covers a source
// that has been destroyed, a row flagged isYouthSplitterPublic and an object that is neither row
// nor slot; DropPlayerToPosition then cancels.
Tactics_Slide::PlayerPtr Tactics_Slide::DraggedPlayer() const {
    auto* source = dragSource.Get();
    if (!source)
        return nullptr;
    if (auto* row = source->GetComponent<TacticsPlayerRow>())
        return row->isYouthSplitterPublic ? nullptr : row->player;
    if (auto* slot = source->GetComponent<FieldPositionBox>())
        return slot->Player();
    return nullptr;
}

// Sliding is blocked first, and the branch that finds no player has to undo that as well as
// dragSource. On success the block stays until the drop or DeselectPlayer.
void Tactics_Slide::PickPlayerToDrag(platform::SceneObject* object) {
    PageManager::SetBlockSliding(true);
    dragSource = object ? object->WeakThis() : platform::Weak<platform::SceneObject>();
    auto* row = object ? object->GetComponent<TacticsPlayerRow>() : nullptr;
    auto* slot = object ? object->GetComponent<FieldPositionBox>() : nullptr;
    PlayerPtr player;
    FieldPositionBox* currentSlot = nullptr;
    bool fieldPlayer = false;
    if (row && !row->isYouthSplitterPublic && row->player) {
        player = row->player;
        // The placement hint is hidden as soon as its player is lifted. For example, a BRUTAL
        // player off the pitch qualifies while FIRST_BRUT_PLACED_TACTICS is incomplete, but not
        // during the running tutorial.
        if (!player->onField && !TutorialManager::TutorialInProgress &&
            ((Is(*player, Personality::BRUTAL) && !Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS)) ||
             (Is(*player, Personality::PROTECTIVE) && !Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS))))
            if (tacticsField)
                tacticsField->HideTutorialPlaceBrutProtObj(player);
        fieldPlayer = IsFieldPlayer(*player);
    } else if (slot && slot->boxSet && slot->Player()) {
        player = slot->Player();
        currentSlot = slot;
        // The overlay marks the list for a player who can be taken off by dropping him there. A
        // player lifted from a row does not get it.
        if (player->onField)
            ShowListOverlay(true);
        fieldPlayer = !player->IsSub(false);
    } else {
        PageManager::SetBlockSliding(false);
        dragSource = {};
        return;
    }
    // The carried player takes the finger over: the list below no longer scrolls with it.
    platform::EventSystem::CancelDrags();
    ShowAvatar(player, pointerPos_);
    ShowPositions(fieldPlayer);
    SidebarPlayerInfoActivate(player, true);
    PlayTacticsSound(&SoundConfig::tacticsTabPlayerSelected);
    if (tacticsField) {
        tacticsField->SetMidAndDefSpacing(true);
        // currentSlot is null when the drag began on a row, so there is no slot of origin to tell
        // the field about.
        tacticsField->ColorForPlayerPositions(player, currentSlot);
    }
}

// Does nothing once neither first placement is pending. While one is, a BRUTAL or PROTECTIVE
// player completes his own event, and the unlock call follows for any placed player, whatever his
// personality.
void Tactics_Slide::MarkFirstPlacement(const PlayerPtr& player) {
    if (!player || (!FirstBrutPlacementPending() && !FirstProtPlacementPending()))
        return;
    if (Is(*player, Personality::BRUTAL))
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS);
    else if (Is(*player, Personality::PROTECTIVE))
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS);
    if (tacticsField)
        tacticsField->UnlockTacticsForPlacement();
}

// Ends the drag in one of three ways: a slot receives the player, the list removes one who came
// from a slot, and anything else cancels without touching the line-up. A row dropped back on the
// list therefore counts as a cancel.
void Tactics_Slide::DropPlayerToPosition(platform::SceneObject* hit) {
    // The player and the origin must be read before dragSource is cleared below, as both are
    // derived from it.
    const PlayerPtr player = DraggedPlayer();
    auto* source = dragSource.Get();
    const bool fromSlot = source && source->GetComponent<FieldPositionBox>();
    auto* slot = hit && hit->Tag() == FieldPositionBox::TAG ? hit->GetComponent<FieldPositionBox>() : nullptr;
    const bool onList = hit && hit->Tag() == TacticsPlayerList::TAG;
    if (slot && player) {
        MarkFirstPlacement(player);
        if (tacticsField)
            tacticsField->SetPlayerFieldBox(slot, player, false, false);
        HideAvatar();
        dragSource = {};
        PageManager::SetBlockSliding(false);
    } else if (onList && fromSlot && player) {
        if (tacticsField)
            tacticsField->RemovePlayerFromField(player, false);
        HideAvatar();
        dragSource = {};
    } else {
        HideAvatar();
        dragSource = {};
        ShowListOverlay(false);
        HidePositions();
        SidebarDeactivate();
        PlayTacticsSound(&SoundConfig::tacticsTabPlayerSelected);
        return;
    }
    ShowListOverlay(false);
    HidePositions();
    SidebarDeactivate();
}

// First half of the tap route: it stores the player and prepares the screen, and
// PlayerDropByClickOnField or PlayerRemoveFromFieldByClick completes it. Unlike the drag, the hint
// is hidden here only if the matching PLAYER_BUILT event is complete too.
void Tactics_Slide::PlayerPickedByClick(const PlayerPtr& player) {
    if (!player)
        return;
    if (!player->onField && !TutorialManager::TutorialInProgress &&
        ((Is(*player, Personality::BRUTAL) && Done(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT) &&
          !Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS)) ||
         (Is(*player, Personality::PROTECTIVE) && Done(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT) &&
          !Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS))))
        if (tacticsField)
            tacticsField->HideTutorialPlaceBrutProtObj(player);
    _clickPlayerPicked = player;
    ShowPositions(IsFieldPlayer(*player));
    if (player->onField)
        ShowListOverlay(true);
    PageManager::SetBlockSliding(true);
    PlayTacticsSound(&SoundConfig::tacticsTabPlayerSelected);
    SidebarPlayerInfoActivate(player, false);
    if (tacticsField)
        tacticsField->SetMidAndDefSpacing(true);
}

void Tactics_Slide::PlayerDropByClickOnField(FieldPositionBox* slot) {
    // A copy of the pointer is taken because EndTapPlacement, and SidebarDeactivate inside it,
    // clear _clickPlayerPicked.
    const PlayerPtr player = _clickPlayerPicked;
    MarkFirstPlacement(player);
    if (tacticsField)
        tacticsField->SetPlayerFieldBox(slot, player, false, false);
    EndTapPlacement();
    PlayTacticsSound(&SoundConfig::tacticsTabPlayerTabPlayerDeselected);
}

void Tactics_Slide::PlayerRemoveFromFieldByClick(const PlayerPtr& player) {
    if (tacticsField)
        tacticsField->RemovePlayerFromField(player, false);
    EndTapPlacement();
}

// Undoes what PlayerPickedByClick set up: the overlay, the shown positions, the sidebar, the
// sliding block and the wider spacing that ShowPositions switched on.
void Tactics_Slide::EndTapPlacement() {
    ShowListOverlay(false);
    _clickPlayerPicked = nullptr;
    HidePositions();
    SidebarDeactivate();
    if (tacticsField) {
        tacticsField->SetMidAndDefSpacing(false);
        tacticsField->ColorAllHighlightsNormal();
    }
}

// Abandons a tap or a drag, whichever is active, and leaves the player where he was. It clears the
// state of both routes, so callers need not know which one was running.
void Tactics_Slide::DeselectPlayer() {
    _clickPlayerPicked = nullptr;
    HideAvatar();
    dragSource = {};
    ShowListOverlay(false);
    HidePositions();
    SidebarDeactivate();
    PageManager::UnblockSliding();
}

// The number of starters is read afresh on each call and counts as 0 when the player list is gone.
// alreadyOnfield tells the field whether the moved player is one of them.
void Tactics_Slide::ShowPositions(bool alreadyOnfield) {
    if (!tacticsField)
        return;
    auto* list = tacticsField->tacticsPlayerList.Get();
    const int starters = list ? list->GetOnFieldCount() : 0;
    tacticsField->ShowPositions(starters, alreadyOnfield);
    tacticsField->SetMidAndDefSpacing(true);
}

void Tactics_Slide::HidePositions() {
    if (!tacticsField)
        return;
    tacticsField->HideUnusedFieldPositionsBoxes();
    tacticsField->SetProtLines();
}

// The data is set before the object is switched on, so an inactive sidebar never becomes active
// with the previous player. One already active gets no activation, hence the direct Fill.
void Tactics_Slide::SidebarPlayerInfoActivate(const PlayerPtr& player, bool dragged) {
    if (sidebar) {
        sidebar->playerData = player;
        sidebar->beingDragged = dragged;
        if (sidebar->GetSceneObject().ActiveSelf())
            sidebar->Fill();
        else
            sidebar->GetSceneObject().SetActive(true);
    }
    if (tacticsListPlayerCanvas)
        tacticsListPlayerCanvas->SetAlpha(0);
}

// Does more than close the sidebar: it also unblocks sliding, forgets the tapped player and
// restores the list's alpha to 1. Code that still needs the tapped player must copy it first.
void Tactics_Slide::SidebarDeactivate() {
    PageManager::UnblockSliding();
    _clickPlayerPicked = nullptr;
    if (sidebar)
        sidebar->GetSceneObject().SetActive(false);
    if (tacticsListPlayerCanvas)
        tacticsListPlayerCanvas->SetAlpha(1);
    if (!tacticsField)
        return;
    tacticsField->ColorAllHighlightsNormal();
    const bool placementPending = (Done(PlayerPrefsEvent::FIRST_BRUT_PLAYER_BUILT) &&
                                   !Done(PlayerPrefsEvent::FIRST_BRUT_PLACED_TACTICS)) ||
                                  (Done(PlayerPrefsEvent::FIRST_PROT_PLAYER_BUILT) &&
                                   !Done(PlayerPrefsEvent::FIRST_PROT_PLACED_TACTICS));
    if (tacticsField->effectTutorialArrow.Get() && placementPending)
        tacticsField->HideArrowBrutProt();
}

void Tactics_Slide::ShowListOverlay(bool shown) {
    if (tacticsListOverlay)
        tacticsListOverlay->GetSceneObject().SetActive(shown);
}

// _draggedObject is set before PlaceAvatar, which moves whatever it points to. It refers to the
// avatar, not to the row or slot the player came from.
void Tactics_Slide::ShowAvatar(const PlayerPtr& player, platform::Vec2 screen) {
    if (!flyingMan)
        return;
    flyingMan->GetSceneObject().SetActive(true);
    flyingMan->SetPicture(player);
    _draggedObject = &flyingMan->GetSceneObject();
    PlaceAvatar(screen);
}

void Tactics_Slide::PlaceAvatar(platform::Vec2 screen) {
    PlacementPointer::Follow(_draggedObject, &GetSceneObject(), screen);
}

void Tactics_Slide::HideAvatar() {
    if (flyingMan)
        flyingMan->GetSceneObject().SetActive(false);
    _draggedObject = nullptr;
}

} // namespace Quorvela
