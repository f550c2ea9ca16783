/*
 * Lets the user rearrange the own club's line-up, style, focus and mentality during a running
 * match and turns the result into orders for the server. OnData copies the players and wires the
 * pitch, list, chooser and slider to this object. Taps and drags both end in SetPlayerFieldBox on
 * the pitch, whose callbacks bring the change back to OnPlayerChange, which records it and charges
 * the budgets, and OnFieldChange, which rates the team. Those budgets live on the controller,
 * which is held weakly and looked up again in each method that needs it. OnDisable resets them at
 * closing, and the tutorial match adds its own rules at minutes 24 and 78.
 */
#include "tactics/live/Tactics.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "match/controller/MatchController.h"
#include "match/tutorial/MatchTutorialOverlay.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "tactics/PlacementPointer.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/TacticsSound.h"
#include "tactics/live/LiveTactics_Modal.h"
#include "tactics/pitch/CirclePlayer.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/SliderEvents.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

namespace {
using FieldPositions = MatchPlayer::FieldPositions;
using RunningType = MatchController::MatchRunningType;

bool IsSubstitute(const MatchPlayer& player) {
    return player.IsSub(false);
}

// The letter that picks the tutorial's targets: the second of the interview answers.
char TutorialLetter() {
    // With fewer than two answers the result is '\0', which matches neither 'a' nor 'b' in
    // SetUpTutorial.
    const std::string answers = DataManager::Instance().InterviewAnswers();
    return answers.size() >= 2 ? answers[1] : '\0';
}

void SetAlpha(platform::FadeGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

// Acts on filled slots alone, since the token's fader belongs to the player box inside the slot.
// SetSlotAlpha fades the slot object itself, empty or not.
void SetTokenAlpha(FieldPositionBox& slot, float alpha) {
    if (slot.boxSet && slot.playerbox && slot.playerbox->fader)
        slot.playerbox->fader->SetAlpha(alpha);
}

void SetSlotAlpha(FieldPositionBox& slot, float alpha) {
    // The fade group is added on first use, so slots whose layout carries none can still be
    // dimmed.
    auto* group = slot.GetSceneObject().GetComponent<platform::FadeGroup>();
    if (!group)
        group = slot.GetSceneObject().AddComponent<platform::FadeGroup>();
    group->SetAlpha(alpha);
}

void SetButtonUsable(CustomButton* button, platform::FadeGroup* title, bool usable) {
    const float alpha = usable ? 1.f : 0.5f;
    // The title is dimmed before the null test on the button, so a layout without the button still
    // shows the control as off.
    SetAlpha(title, alpha);
    if (!button)
        return;
    button->SetIsInteractable(usable);
    auto* group = button->GetSceneObject().GetComponent<platform::FadeGroup>();
    if (!group)
        group = button->GetSceneObject().AddComponent<platform::FadeGroup>();
    group->SetAlpha(alpha);
}

std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}
} // namespace

// --- Rules as values ---

std::shared_ptr<MatchClub> Tactics::OwnClub(const MatchController& controller) {
    // Null while the match or its clubs are not there. The away club is returned without an ID
    // check whenever home is not ours, so the caller must pass a match the own club plays in.
    if (!controller.match || !controller.match->clubs)
        return nullptr;
    const auto& clubs = *controller.match->clubs;
    if (clubs.home && clubs.home->ID == DataManager::Instance().CLUBID())
        return clubs.home;
    return clubs.away;
}

// Turns the recorded swaps plus the three controls into orders, swaps first and in list order. The
// control values are compared with the club's present values, so a setting put back to where it
// stood sends nothing.
std::vector<LiveOrderForm::Order> Tactics::OrdersOf(const std::vector<LiveOrder>& listData, int attack,
                                                    int focus, int mentality,
                                                    const MatchClub::MatchData* matchData) {
    using Type = LiveTacticsList::LiveOrderType;
    std::vector<LiveOrderForm::Order> orders;
    for (const auto& order : listData) {
        // An entry without a first player has nobody to act on and is skipped.
        if (!order.player1)
            continue;
        LiveOrderForm::Order out{.command = order.type == Type::SUBSTITUTION ? "sub" : "pos",
                                 .par1 = Decimal(order.player1->id)};
        // The second player wins over the position: par2 names the other half of a swap, while
        // par3 is filled for a move to a place without a second player. A position of NONE leaves
        // both unset.
        if (order.player2)
            out.par2 = Decimal(order.player2->id);
        else if (order.type == Type::POSITION_CHANGE && order.position1 != FieldPositions::NONE)
            out.par3 = std::string(MatchPlayer::FieldPositionName(order.position1));
        orders.push_back(std::move(out));
    }
    // Without match data the controls are compared with a default-constructed MatchData, so the
    // code below needs no null case.
    const MatchClub::MatchData unset;
    const MatchClub::MatchData& current = matchData ? *matchData : unset;
    const struct {
        const char* command;
        int value;
        int now;
    } controls[] = {{"att", attack, current.attackingStyle},
                    {"foc", focus, current.focus},
                    {"men", mentality, current.mentality}};
    for (const auto& control : controls)
        if (control.value > 0 && control.value != control.now)
            orders.push_back({.command = control.command, .par1 = Decimal(control.value)});
    return orders;
}

// Adds, for each starter on the pitch, the one skill sum that fits his present position, so moving
// a player changes the total even when the eleven stay the same. A goalkeeper with 80 and a DL
// with defense 70 give 150. Null players, substitutes and players without sums add nothing.
float Tactics::TeamStrength(const std::vector<PlayerPtr>& players) {
    float total = 0;
    for (const auto& player : players) {
        if (!player || !player->onField || IsSubstitute(*player) || !player->skillSum)
            continue;
        const int position = static_cast<int>(player->fieldPositionEnum);
        const auto& sums = *player->skillSum;
        if (position == static_cast<int>(FieldPositions::GK))
            total += static_cast<float>(sums.goalkeeper);
        else if (position >= static_cast<int>(FieldPositions::DL) &&
                 position <= static_cast<int>(FieldPositions::DR))
            total += static_cast<float>(sums.defense);
        else if (position >= static_cast<int>(FieldPositions::FCL) &&
                 position <= static_cast<int>(FieldPositions::FCR))
            total += static_cast<float>(sums.attack);
        else
            total += static_cast<float>(sums.midfield);
    }
    return total;
}

bool Tactics::CheckMousePos(platform::Vec2 a, platform::Vec2 b) {
    return std::abs(std::abs(a.x) - std::abs(b.x)) <= DRAG_STILL_DISTANCE &&
           std::abs(std::abs(a.y) - std::abs(b.y)) <= DRAG_STILL_DISTANCE;
}

// --- Opening ---

bool Tactics::Tutorial() const {
    // False once the controller is gone, so the tutorial branches drop out together with it.
    auto* c = Controller();
    return c && c->matchRunningType == RunningType::TUTORIALMATCH;
}

int Tactics::TutorialMentality() {
    const std::string answers = DataManager::Instance().InterviewAnswers();
    // The mentality the slider must reach at minute 24. Answers "bac" have 'a' in second place and
    // give 6, "bbc" gives 2.
    return answers.size() == 3 && answers[1] == 'a' ? 6 : 2;
}

int Tactics::TutorialMinute() const {
    auto* c = Controller();
    // Without a controller the minute is 0, which is neither of the tutorial's stops at 24 and 78.
    return c ? c->currentMinute : 0;
}

void Tactics::OnData(const std::vector<PlayerPtr>& players, MatchController* controller) {
    _controller = controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    opened_ = true;
    if (tacticsChangePanel)
        tacticsChangePanel->GetSceneObject().SetActive(false);
    _clonedFieldPlayersList.clear();
    for (const auto& player : players) {
        if (!player)
            continue;
        // Editing works on copies, so the position fields written here and later do not touch the
        // match's own player objects. The copy starts from matchPositionEnum, the place in the
        // match, and the text is derived from the same value to keep the two in step.
        auto copy = std::make_shared<MatchPlayer>(*player);
        copy->fieldPositionEnum = copy->matchPositionEnum;
        copy->fieldPosition = MatchPlayer::FieldPositionText(copy->matchPositionEnum);
        _clonedFieldPlayersList.push_back(std::move(copy));
    }
    // tempSubs is the budget this opening spends. subs keeps the confirmed number, which OnDisable
    // copies back if the changes are dropped. This has to come before WriteSubsLeft, which prints
    // tempSubs.
    if (controller)
        controller->tempSubs = controller->subs;
    WriteMovesLeft();
    WriteSubsLeft();

    const auto own = controller ? OwnClub(*controller) : nullptr;
    // Shared with the club rather than copied. The fallback object keeps the pointer non-null,
    // which the label and slider setup below depends on.
    _matchData = own && own->matchData ? own->matchData : std::make_shared<MatchClub::MatchData>();
    // The editor owns its pitch, lists and controls, and so every callback given to them here.
    if (tacticsField) {
        // The change callbacks are set before InitField, so a change reported while the pitch
        // fills is handled too. The first one only sets the strength baseline, see OnFieldChange.
        tacticsField->OnFieldChange = [this] { OnFieldChange(); };
        tacticsField->OnPlayerChange = [this](PlayerPtr moved, PlayerPtr displaced) {
            OnPlayerChange(moved, displaced);
        };
        tacticsField->InitField(_clonedFieldPlayersList, true);
        tacticsField->OnPositionClickedOnField = [this](FieldPositionBox* slot) { OnPositionClicked(slot); };
    }
    if (liveTacticsCanvas)
        liveTacticsCanvas->GetSceneObject().SetActive(true);
    if (liveTacticList) {
        liveTacticList->Init(controller);
        liveTacticList->OnSubmit = [this](const std::vector<LiveOrder>& orders) { OnSubmit(orders); };
    }
    if (tacticsChangePanel)
        tacticsChangePanel->OnChange = [this](int value, TacticsChangeType type) {
            OnChooserChange(value, type);
        };

    // The style and focus choosers open in a live match alone. In other match types the buttons
    // still show their labels, but a tap does nothing.
    const bool live = controller && controller->matchRunningType == RunningType::LIVEMATCH;
    auto opener = [this, live](TacticsChangeType type) {
        return [this, live, type] {
            if (live && _matchData)
                PopTacticsChangePanel(type, *_matchData);
        };
    };
    if (atackingStyle)
        atackingStyle->Setup(LocalizeHelper::AttackingStyle(_matchData->attackingStyle),
                             opener(TacticsChangeType::ATTACK));
    if (focusSide)
        focusSide->Setup(LocalizeHelper::FocusSide(_matchData->focus), opener(TacticsChangeType::FOCUS));

    if (tacticsSlider) {
        tacticsSlider->SetUpSlider(true);
        tacticsSlider->StartSliderValue(_matchData->mentality);
        // Registered after the start value, so that value records nothing.
        tacticsSlider->OnChange = [this](int value) { OnSliderChange(value); };
    }
    // The tutorial setup comes after the controls have been filled, because it dims and disables
    // what was just set up.
    if (Tutorial())
        SetUpTutorial();
    // Tokens exist once InitField has filled the slots, so an already exhausted bench can be
    // dimmed no earlier than this.
    if (controller && controller->subsDisabled)
        DimTokens(true, false);
    if (tacticsField)
        tacticsField->SetMidAndDefSpacing(false);
    HidePositions();
}

void Tactics::PopTacticsChangePanel(TacticsChangeType type, const MatchClub::MatchData& matchData) {
    if (!tacticsChangePanel)
        return;
    tacticsChangePanel->GetSceneObject().SetActive(true);
    // The order list is made invisible instead of inactive while the chooser is up.
    // OnChooserChange sets its alpha back to 1, so the two must be changed together.
    if (liveTacticList)
        if (auto* group = liveTacticList->GetSceneObject().GetComponent<platform::FadeGroup>())
            group->SetAlpha(0);
    tacticsChangePanel->SetData(type, matchData);
}

void Tactics::WriteMovesLeft() {
    auto* c = Controller();
    if (!movementsLeftText || !c)
        return;
    movementsLeftText->SetText(std::to_string(c->movesLeft) + "/" + std::to_string(MOVES_PER_OPENING));
    movementsLeftText->SetColor(c->movesLeft == 0 ? UIColorPresets::GetColorF(ColorPresets::RED)
                                                  : UIColorPresets::GetColorF(ColorPresets::WHITE));
}

void Tactics::WriteSubsLeft() {
    auto* c = Controller();
    if (!subsLeft || !c)
        return;
    // Shows tempSubs, not subs, so the number falls as soon as a substitution is recorded and
    // before it is submitted.
    subsLeft->SetText(LocalizeHelper::Get("Matches/Tactics/Subs Left") + " " +
                      UIColorPresets::ColorTextTMP(ColorPresets::RED, std::to_string(c->tempSubs)));
}

// The two flags narrow the choice: (true, false) dims the whole bench, (true, true) the bench
// players already taken off, (false, false) each filled slot. Nothing in this class raises a
// token's alpha again, so dimming lasts as long as the editor.
void Tactics::DimTokens(bool benchOnly, bool subbedOutOnly) {
    if (!tacticsField)
        return;
    for (auto* slot : tacticsField->fieldPositions) {
        if (!slot || (benchOnly && !slot->bench))
            continue;
        auto player = slot->Player();
        if (subbedOutOnly && !(player && player->subbedOut))
            continue;
        SetTokenAlpha(*slot, DIMMED);
    }
}

// --- Strength ---

void Tactics::OnFieldChange() {
    const float newStrength = TeamStrength(_clonedFieldPlayersList);
    if (strength)
        strength->SetText(platform::Localization::Instance().CurrentCulture().FormatNumber(
            static_cast<std::int64_t>(std::floor(newStrength)), "n0"));
    // The first report comes from the line-up as it was opened. It sets both baselines and stops
    // there, so opening plays no sound and shows no strength animation.
    if (ignoreFirstFieldChangeSound) {
        currentTeamStrength = newStrength;
        teamStrHolder = newStrength;
        ignoreFirstFieldChangeSound = false;
        return;
    }
    // Must run before currentTeamStrength is overwritten, as it needs the difference. Going from
    // 500 to 520 passes true and 20, going back passes false and -20.
    if (tacticsField)
        tacticsField->AnimateTeamStrength(newStrength > currentTeamStrength,
                                          newStrength - currentTeamStrength);
    currentTeamStrength = newStrength;
    // An unchanged strength counts as a rise.
    if (teamStrHolder != 0 && teamStrHolder <= newStrength)
        PlayTacticsSound(&SoundConfig::tacticsPlayerLineupStrengthIncreased);
    else
        PlayTacticsSound(&SoundConfig::tacticsPresetTacticsClickedNotBetter);
    teamStrHolder = newStrength;
}

// --- Recording ---

void Tactics::OnPlayerChange(const PlayerPtr& moved, const PlayerPtr& displaced) {
    // Runs once for each change the pitch reports and is the place where budgets are charged. With
    // 3 moves and 1 substitution left, bringing on a substitute leaves 2 moves and 0
    // substitutions, sets subsDisabled and dims the bench. A swap between two starters costs a
    // move alone.
    auto* c = Controller();
    if (!moved || !c)
        return;
    const bool substitution = IsSubstitute(*moved) || (displaced && IsSubstitute(*displaced));
    if (liveTacticList)
        liveTacticList->MakeListChange(moved, displaced);
    if (substitution) {
        DimTokens(true, true);
        --c->tempSubs;
        if (c->tempSubs <= 0) {
            c->subsDisabled = true;
            DimTokens(true, false);
        }
    }
    // A substitution costs a move as well. At zero, movesDepleted stops new picks by tap and by
    // drag, and every token is dimmed to show it.
    --c->movesLeft;
    if (c->movesLeft <= 0)
        c->movesDepleted = true;
    WriteMovesLeft();
    if (c->movesLeft == 0)
        DimTokens(false, false);
    WriteSubsLeft();
}

// --- Highlights ---

void Tactics::ShowPositions(bool alreadyOnfield) {
    if (!tacticsField)
        return;
    auto* c = Controller();
    const bool subsOff = c && c->subsDisabled;
    for (auto* slot : tacticsField->fieldPositions) {
        if (!slot)
            continue;
        if (!slot->bench && !slot->boxSet && !alreadyOnfield) {
            // A substitute may only take the place of a player on the pitch.
            slot->GetSceneObject().SetActive(false);
            if (slot->positionHighlight)
                slot->positionHighlight->GetSceneObject().SetActive(false);
            continue;
        }
        slot->GetSceneObject().SetActive(true);
        auto player = slot->Player();
        // Pitch slots get the ring in any case. A bench slot loses it when substitutions are used
        // up or its player has already been taken off, in line with what TargetRefused turns down.
        const bool ring = !(slot->bench && (subsOff || (player && player->subbedOut)));
        if (slot->positionHighlight)
            slot->positionHighlight->GetSceneObject().SetActive(ring);
    }
    tacticsField->SetMidAndDefSpacing(true);
}

void Tactics::HidePositions() {
    if (!tacticsField)
        return;
    // The counterpart of ShowPositions: filled slots stay visible and lose their ring, empty ones
    // disappear altogether.
    for (auto* slot : tacticsField->fieldPositions) {
        if (!slot)
            continue;
        if (slot->boxSet) {
            if (slot->positionHighlight)
                slot->positionHighlight->GetSceneObject().SetActive(false);
        } else {
            slot->GetSceneObject().SetActive(false);
        }
    }
    tacticsField->SetProtLines();
}

// --- Taps ---

bool Tactics::TargetRefused(const FieldPositionBox& target, const MatchPlayer& mover) const {
    // The shared rule for dropping by tap and by drag. It refuses a bench slot once substitutions
    // are used up, a player already taken off, and a swap of two substitutes, which would spend
    // budget without changing the team. An empty pitch slot is accepted.
    auto* c = Controller();
    if (target.bench && c && c->subsDisabled)
        return true;
    auto occupant = target.Player();
    if (occupant && occupant->subbedOut)
        return true;
    return occupant && IsSubstitute(*occupant) && IsSubstitute(mover);
}

void Tactics::OnPositionClicked(FieldPositionBox* slot) {
    if (!slot)
        return;
    // Taps work in pairs: the first picks a player, the second drops him on the tapped slot. The
    // test comes first because the limits below apply to picking; the target has its own check.
    if (_clickPlayerPicked) {
        PlayerDropByClickOnField(slot);
        return;
    }
    auto player = slot->Player();
    auto* c = Controller();
    if (!player || !c)
        return;
    if ((slot->bench && c->subsDisabled) || c->movesDepleted || player->subbedOut)
        return;
    PlayTacticsSound(&SoundConfig::tacticsTabPlayerSelected);
    _clickPlayerPicked = player;
    ShowPositions(player->onField && !IsSubstitute(*player));
    if (tacticsField) {
        tacticsField->SetMidAndDefSpacing(true);
        tacticsField->ColorForPlayerPositions(player, slot);
    }
}

void Tactics::PlayerDropByClickOnField(FieldPositionBox* target) {
    // Copied, because the member is cleared below. The pick ends whether or not the target was
    // accepted, so a refused tap simply deselects.
    const PlayerPtr player = _clickPlayerPicked;
    if (target && player && !TargetRefused(*target, *player) && tacticsField) {
        tacticsField->SetPlayerFieldBox(target, player, false, true);
        if (Tutorial())
            TutorialSubstitutionDone();
    }
    _clickPlayerPicked = nullptr;
    HidePositions();
    if (tacticsField) {
        tacticsField->SetMidAndDefSpacing(false);
        tacticsField->ColorAllHighlightsNormal();
    }
    PlayTacticsSound(&SoundConfig::tacticsTabPlayerTabPlayerDeselected);
}

// Cancels a tap pick and a drag alike without moving anyone, and lets the page slide again.
void Tactics::DeselectPlayer() {
    _clickPlayerPicked = nullptr;
    HideFlyingMan();
    _dragFrom = nullptr;
    HidePositions();
    PageManager::UnblockSliding();
}

// --- Drag ---

void Tactics::Update() {
    if (!opened_ || !Controller())
        return;
    // In the tutorial match dragging belongs to the substitution step at minute 78. At other
    // minutes the pointer is not even read.
    if (Tutorial() && TutorialMinute() != 78)
        return;
    DragPointer();
}

// A small state machine run once per frame. A press on a slot starts a timer, holding still for
// longer than DRAG_HOLD_SECONDS picks the player up, and release drops him. A shorter press just
// clears the timer and is left to the slot's own tap handling.
void Tactics::DragPointer() {
    const PlacementPointer pointer = PlacementPointer::Primary();
    // The last known position is kept when no pointer is present, so the hold test below still has
    // a point to compare with.
    if (pointer.present)
        pointerPos_ = pointer.position;
    auto hitUnder = [](platform::Vec2 at) {
        return platform::EventSystem::RaycastTagged(at, {FieldPositionBox::TAG});
    };
    if (_draggedObject && pointer.released) {
        DropPlayerToPosition(hitUnder(pointer.position));
        HidePositions();
        return;
    }
    if (_draggedObject && pointer.held) {
        PlaceFlyingMan(pointer.position);
        return;
    }
    // While a token is in the air, frames without hold or release change nothing, and no second
    // press can start.
    if (_draggedObject)
        return;
    const double now = platform::Time::TimeSinceStart();
    // A negative _clickTime means no press is pending. It is set only when the press lands on a
    // slot, so holding elsewhere never starts a drag.
    if (_clickTime < 0 && pointer.pressed) {
        auto* hit = hitUnder(pointer.position);
        if (hit && hit->Tag() == FieldPositionBox::TAG) {
            _clickTime = now;
            _mouseDown = true;
            _mousePos = pointer.position;
        }
    } else if (pointer.released) {
        _clickTime = -1;
        _mouseDown = false;
    } else if (_clickTime >= 0 && now - _clickTime > DRAG_HOLD_SECONDS &&
               CheckMousePos(_mousePos, pointerPos_)) {
        // A pointer that wandered off keeps the press pending until it comes back or lets go.
        _clickTime = -1;
        _mouseDown = false;
        // The slot is looked up again at the present position, since the pointer may have drifted
        // slightly since the press.
        auto* hit = hitUnder(pointerPos_);
        if (auto* slot = hit ? hit->GetComponent<FieldPositionBox>() : nullptr)
            PickPlayerToDrag(slot);
    }
}

void Tactics::PickPlayerToDrag(FieldPositionBox* slot) {
    auto* c = Controller();
    auto player = slot ? slot->Player() : nullptr;
    if (!player || !c)
        return;
    const bool sub = IsSubstitute(*player);
    // The same limits as for a tap: no moves left, no substitutions left for a bench player, or a
    // player already taken off.
    if (c->movesDepleted || (sub && c->subsDisabled) || (sub && player->subbedOut))
        return;
    if (Tutorial()) {
        // The tutorial lets a single slot be dragged, SUB5, and only until
        // TutorialSubstitutionDone sets TutorialSubsDisabled.
        if (slot->GetBoxPosition() != FieldPositions::SUB5 || c->TutorialSubsDisabled)
            return;
        if (auto* overlay = c->tutorialOverlay.Get())
            overlay->SetTutorialMoment78Part3();
    }
    PlayTacticsSound(&SoundConfig::tacticsTabPlayerSelected);
    _dragFrom = slot;
    if (flyingMan) {
        flyingMan->SetPicture(player);
        // _draggedObject is what DragPointer tests to know that a drag is running. The token is
        // placed before it is shown, so it does not flash at its old position.
        _draggedObject = &flyingMan->GetSceneObject();
        PlaceFlyingMan(pointerPos_);
        _draggedObject->SetActive(true);
    }
    ShowPositions(!sub);
    if (tacticsField) {
        tacticsField->SetMidAndDefSpacing(true);
        tacticsField->ColorForPlayerPositions(player, slot);
    }
}

void Tactics::DropPlayerToPosition(platform::SceneObject* hit) {
    // The player is read from the slot the drag began at, as the flying token is just a picture. A
    // null hit, meaning a release outside any slot, moves nobody.
    auto player = _dragFrom ? _dragFrom->Player() : nullptr;
    auto* target =
        hit && hit->Tag() == FieldPositionBox::TAG ? hit->GetComponent<FieldPositionBox>() : nullptr;
    if (target && player && !TargetRefused(*target, *player) && tacticsField) {
        const auto occupant = target->Player();
        const bool tutorialOk =
            !Tutorial() || (occupant && occupant->fieldPositionEnum == FieldPositions::FCR);
        if (tutorialOk) {
            tacticsField->SetPlayerFieldBox(target, player, false, true);
            if (Tutorial())
                TutorialSubstitutionDone();
        }
    }
    // The clean-up runs for accepted and refused drops alike, otherwise DragPointer would go on
    // treating the drag as running.
    HideFlyingMan();
    _dragFrom = nullptr;
    HidePositions();
}

void Tactics::PlaceFlyingMan(platform::Vec2 screen) {
    PlacementPointer::Follow(_draggedObject, _draggedObject ? _draggedObject->Parent() : nullptr, screen);
}

void Tactics::HideFlyingMan() {
    if (flyingMan)
        flyingMan->GetSceneObject().SetActive(false);
    _draggedObject = nullptr;
}

// --- Style, focus, mentality ---

void Tactics::OnChooserChange(int value, TacticsChangeType type) {
    // Closes the chooser, brings the list back and stores the choice. Nothing is sent yet: the
    // value waits for OrdersOf at submit, and any type other than FOCUS is taken as attacking
    // style.
    if (tacticsChangePanel)
        tacticsChangePanel->GetSceneObject().SetActive(false);
    if (liveTacticList)
        if (auto* group = liveTacticList->GetSceneObject().GetComponent<platform::FadeGroup>())
            group->SetAlpha(1);
    if (type == TacticsChangeType::FOCUS) {
        if (focusSide)
            focusSide->UpdateLabel(LocalizeHelper::FocusSide(value));
        focusSideValue = value;
    } else {
        if (atackingStyle)
            atackingStyle->UpdateLabel(LocalizeHelper::AttackingStyle(value));
        attackStyleValue = value;
    }
}

void Tactics::OnSliderChange(int value) {
    // Recorded in every match type. What follows is the tutorial step alone.
    mentalityValue = value;
    if (!Tutorial())
        return;
    if (TutorialMinute() != 24) {
        if (tacticsSlider)
            if (auto* group = tacticsSlider->GetSceneObject().GetComponent<platform::FadeGroup>())
                group->SetAlpha(TUTORIAL_DIMMED);
        return;
    }
    // At minute 24 the slider must stop exactly on the requested value. If that is 6, stopping at
    // 5 leaves it movable and Submit unchanged, while 6 locks the slider, enables Submit and
    // advances the overlay.
    if (value != TutorialMentality())
        return;
    if (tacticsSlider) {
        tacticsSlider->DisableSlider();
        tacticsSlider->ShowTooltip();
    }
    EnableSubmit();
    if (auto* c = Controller())
        if (auto* overlay = c->tutorialOverlay.Get())
            overlay->SetTutorialMoment24Part3();
}

// --- Submit and reply ---

void Tactics::OnSubmit(const std::vector<LiveOrder>& orders) {
    auto* c = Controller();
    // One order per tap: a second Submit while the first is under way would carry the swap out again.
    if (!c || submitUnderWay_)
        return;
    // The tutorial sends nothing to the server. Submit closes the modal at its two stops, and
    // OnDisable then marks the step as done.
    if (Tutorial()) {
        if (c->currentMinute == 24 || c->currentMinute == 78)
            HideModal();
        return;
    }
    PostSubmitChanges(orders, c->currentMinute);
    c->movesLeft = MOVES_PER_OPENING;
    c->movesDepleted = false;
    c->SetMatchButtonsLocked(true);
}

void Tactics::PostSubmitChanges(const std::vector<LiveOrder>& listData, int min) {
    auto* c = Controller();
    if (!c)
        return;
    const auto orders =
        OrdersOf(listData, attackStyleValue, focusSideValue, mentalityValue, _matchData.get());
    float clubStrength = 0;
    // Without a club or its strengths the sum stays 0, so any non-zero team strength then counts
    // as a change.
    if (auto club = DataManager::Instance().Club(); club && club->Strengths) {
        const auto& s = *club->Strengths;
        clubStrength = static_cast<float>(s.Goalkeeping + s.Defending + s.Midfielding + s.Attacking);
    }
    // An empty order list is still posted when the strength shown differs from the club's sum, for
    // example 310 against 300. With no orders and equal values the modal closes without a request.
    const bool send = !orders.empty() || currentTeamStrength != clubStrength;
    const auto form = LiveOrderForm::Build(c->matchId, min, orders);
    LiveOrderForm::Log(form);
    if (!send) {
        c->tacticsModalOpen = false;
        HideModal();
        return;
    }
    // Set before Post, so the guard in OnSubmit is already up when either callback clears it.
    SetSubmitUnderWay(true);
    APICallManager::Instance().Post(
        form, LiveOrderForm::ENDPOINT,
        APICallManager::SuccessCallback(WeakThis<Tactics>(),
                                        [this](const platform::Json& reply) {
                                            SetSubmitUnderWay(false);
                                            OnLiveChangeSuccess(reply);
                                        }),
        // The failure is already shown; the feed tells whether the server took the order.
        APICallManager::FailCallback(WeakThis<Tactics>(), [this](const std::string&) {
            SetSubmitUnderWay(false);
            HideModal();
            if (auto* controller = Controller())
                controller->tacticsModalOpen = false;
        }));
}

// Raises or clears the guard OnSubmit tests and mirrors it on the Submit button. A button that
// could not be pressed before the request stays that way afterwards. The flag is set even when the
// button is not there.
void Tactics::SetSubmitUnderWay(bool underWay) {
    submitUnderWay_ = underWay;
    auto* button =
        liveTacticList && liveTacticList->submit ? liveTacticList->submit->PlacedPrefab() : nullptr;
    if (!button)
        return;
    // The button is given back as it was before the tap.
    if (underWay)
        submitWasInteractable_ = button->IsInteractable();
    button->SetIsInteractable(!underWay && submitWasInteractable_);
}

void Tactics::OnLiveChangeSuccess(const platform::Json& data) {
    // Only a reply that says so is a success.
    bool success = false;
    // A reply without "data" or without "success" leaves the flag false and is reported like a
    // refusal. The modal closes in both cases.
    if (const platform::Json* body = JsonRead::Present(data, "data"))
        if (const platform::Json* flag = JsonRead::Present(*body, "success"))
            success = JsonRead::Flag(*flag);
    auto* c = Controller();
    if (!success && c)
        c->OnLiveActionError.Invoke(MatchController::MatchSkip::ORDERINPROGRESS);
    HideModal();
    if (c)
        c->tacticsModalOpen = false;
}

void Tactics::HideModal() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

// --- Tutorial match ---

void Tactics::EnableSubmit() {
    auto* button =
        liveTacticList && liveTacticList->submit ? liveTacticList->submit->PlacedPrefab() : nullptr;
    if (!button)
        return;
    button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    button->SetIsInteractable(true);
}

// Prepares the editor for the tutorial's two stops: minute 24 is about the mentality slider, so
// the pitch and bench are dimmed, and minute 78 is about a substitution, so the slider is locked.
void Tactics::SetUpTutorial() {
    if (movementsLeftText)
        movementsLeftText->GetSceneObject().SetActive(false);
    if (subsLeft)
        subsLeft->GetSceneObject().SetActive(false);
    SetButtonUsable(atackingStyle, attackingStyleTitle, false);
    SetButtonUsable(focusSide, focusSideTitle, false);
    const int minute = TutorialMinute();
    const char letter = TutorialLetter();
    if (tacticsField && (minute == 24 || (minute == 78 && (letter == 'a' || letter == 'b'))))
        for (auto* slot : tacticsField->fieldPositions) {
            if (!slot)
                continue;
            const auto position = slot->GetBoxPosition();
            // At minute 24 no slot is a target, so all are dimmed. At 78 letter 'a' keeps OML and
            // SUB4 bright and 'b' keeps OMCL and SUB3. With any other letter this loop is skipped
            // and no slot is dimmed.
            const bool target =
                minute == 78 &&
                (letter == 'a' ? position == FieldPositions::OML || position == FieldPositions::SUB4
                               : position == FieldPositions::OMCL || position == FieldPositions::SUB3);
            if (!target)
                SetSlotAlpha(*slot, TUTORIAL_DIMMED);
        }
    if (minute == 78) {
        if (tacticsSlider)
            tacticsSlider->DisableSlider();
        SetAlpha(sliderBG, 0.5f);
    } else {
        SetAlpha(field, TUTORIAL_DIMMED);
        SetAlpha(fieldimg, TUTORIAL_DIMMED);
        SetAlpha(bench, TUTORIAL_DIMMED);
    }
}

void Tactics::TutorialSubstitutionDone() {
    auto* c = Controller();
    if (!c)
        return;
    // Ends the substitution step after one swap. This flag stops further drags, clearing the click
    // handlers stops taps on the two slots, and movesDepleted below blocks picking any other
    // player.
    c->TutorialSubsDisabled = true;
    if (auto* modal = GetSceneObject().GetComponentInParent<LiveTactics_Modal>()) {
        for (auto* slot : {modal->fcr, modal->sub5})
            if (slot && slot->_boxButton)
                slot->_boxButton->OnClick.Clear();
        if (modal->glow)
            modal->glow->SetActive(false);
    }
    EnableSubmit();
    if (auto* overlay = c->tutorialOverlay.Get())
        overlay->SetTutorialMoment78Part4();
    c->movesDepleted = true;
    DimTokens(false, false);
}

// --- Closing ---

void Tactics::OnDisable() {
    // Does its work once per opening. Being disabled before OnData has run, or a second time, must
    // not reset budgets or complete a tutorial step.
    if (!opened_)
        return;
    opened_ = false;
    auto* c = Controller();
    if (!c)
        return;
    c->movesLeft = MOVES_PER_OPENING;
    c->movesDepleted = false;
    // Drops what this opening spent by going back to the confirmed count. If one of 2
    // substitutions was used here, tempSubs returns from 1 to 2. Substitutions are enabled again
    // only while subs is at least 1.
    c->tempSubs = c->subs;
    if (c->subs >= 1)
        c->subsDisabled = false;
    c->tacticsModalOpen = false;
    if (!Tutorial())
        return;
    auto* modals = ModalManager::Instance();
    auto* overlay = c->tutorialOverlay.Get();
    if (c->currentMinute == 78) {
        if (!TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION))
            TutorialManager::MarkComplete(TutorialState::MATCH_TACTICS_MAKE_SUBSTITUTION);
        if (overlay)
            overlay->Reset();
        if (modals)
            modals->SetBlockHide(false);
        // The match goes on each time the modal closes at minute 78, even when the step was
        // already complete. The minute 24 branch acts the first time only.
        c->OnContinue.Invoke();
    } else if (c->currentMinute == 24 &&
               !TutorialManager::IsComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED)) {
        TutorialManager::MarkComplete(TutorialState::MATCH_TACTICS_MENTALITY_CHANGED);
        if (modals)
            modals->SetBlockHide(false);
        if (overlay)
            overlay->SetTutorialMoment24Part4();
    }
}

} // namespace Quorvela
