/*
 * Places up to eleven starters on the pitch, then runs the timed intro and the strength count.
 * InitField comes first: it fills fieldPositions, which the later steps walk, and settles each
 * starter's onField flag and position, which CalculateStrength reads. SetTopPlayers records the
 * best tokens in bestPlayerField, and MoveObjectsIn leaves out a card whose entry there is null.
 * From MoveObjectsIn on, delays chain the steps: the cards arrive, the pitch slides in and starts
 * the count, and BestPlayerPlacement sends the cards to their tokens.
 */
#include "match/before/MatchField.h"

#include "core/DebugLog.h"
#include "session/DataManager.h"
#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "ui/buttons/CustomButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/displays/FadeTween.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {

namespace {
using platform::Ease;
using platform::SceneObject;
using platform::Tweens;
using P = MatchPlayer::FieldPositions;

constexpr float kTokenScale = 0.53f;
constexpr platform::Color kStarGold{1, 0.92156863f, 0.015686275f, 1};

// Takes a pointer to the member instead of the sound itself, so that soundConfig is touched only
// once a manager is known to exist; without one the call is silent.
void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* sound = SoundManager::Instance())
        (sound->soundConfig.*slot).Play();
}

platform::FadeGroup* FadeOf(SceneObject* object) {
    return object ? object->GetComponent<platform::FadeGroup>() : nullptr;
}

void SetLocalXY(SceneObject* object, float x, float y) {
    if (!object)
        return;
    auto& transform = object->GetTransform();
    const auto at = transform.LocalPosition();
    transform.SetLocalPosition({x, y, at.z});
}

void SetLocalX(SceneObject* object, float x) {
    if (object)
        SetLocalXY(object, x, object->GetTransform().LocalPosition().y);
}
} // namespace

const std::array<P, 22>& MatchField::SlotOrder() {
    static const std::array<P, 22> order = {P::FCL, P::FCR, P::FC, P::OML, P::OMCL, P::OMCR, P::OMR,  P::ML,
                                            P::MCL, P::MCR, P::MC, P::MR,  P::DML,  P::DMCL, P::DMCR, P::DMR,
                                            P::DL,  P::DCL, P::DC, P::DCR, P::DR,   P::GK};
    return order;
}

void MatchField::Awake() {
    if (alertFieldOutLine)
        alertFieldOutLine->SetActive(false);
}

// Searches what InitField has appended, so before that call the result is null for any position.
FieldPositionBox* MatchField::FindSlot(FieldPositions position) const {
    for (auto* slot : fieldPositions)
        if (slot->GetBoxPosition() == position)
            return slot;
    return nullptr;
}

// Takes the players in list order and stops placing after eleven. A player counts only once a slot
// was found, so one with an unmapped position does not use up a place. attackStyle has to be set
// beforehand, because the style label is written here.
void MatchField::InitField(std::vector<PlayerPtr> playersList, std::int64_t clubID, bool isMatchIntro) {
    // Slots the layout lacks are left out, so fieldPositions may hold fewer than 22 entries but no
    // null ones; the loops over it rely on that.
    for (P position : SlotOrder()) {
        auto* slot = rows.Slot(position);
        if (!slot)
            continue;
        slot->SetBoxPosition(position);
        fieldPositions.push_back(slot);
    }
    const std::int64_t own = DataManager::Instance().CLUBID();
    int placed = 0;
    for (const auto& player : playersList) {
        if (!player)
            continue;
        if (player->fieldPositionEnum == P::NONE) {
            player->onField = false;
            continue;
        }
        // With eleven placed, a twelfth starter loses his position here just as a substitute does.
        if (placed >= 11 || player->IsSub(false)) {
            player->fieldPositionEnum = P::NONE;
            player->fieldPosition = "";
            continue;
        }
        auto* slot = FindSlot(player->fieldPositionEnum);
        if (!slot) {
            // SUBOUT or a value the line-up parser did not map: such a player stands nowhere.
            player->onField = false;
            DebugLog::Log("MatchField: no slot for position",
                          std::to_string(static_cast<int>(player->fieldPositionEnum)));
            continue;
        }
        // Only the own club's line-up raises the alert: here for a placed player whose status says
        // he cannot play, and after the loop for a line-up with fewer than eleven placed.
        if (player->clubID == own && player->status && !player->status->canPlay)
            turnOnTacticsAlert = true;
        player->onField = true;
        SetPlayerFieldBox(slot, player, false, isMatchIntro);
        ++placed;
    }
    if (clubID == own && placed < 11)
        turnOnTacticsAlert = true;
    // Empty slots get the callback too; it ignores a null player.
    for (auto* slot : fieldPositions)
        AddButtonClick(slot);
    SetAttackStyle();
    // Must follow the placing, because the spacing is worked out from the boxSet flags set there.
    SetMidAndDefSpacing(false);
}

// Builds the token as a child of the slot and links both ways: the player takes over the slot's
// position as enum and text, and the slot keeps the token. boxSet marks the slot as filled for
// FixPaddingForCenterPlayers and HidePositions.
void MatchField::SetPlayerFieldBox(FieldPositionBox* fieldBox, const PlayerPtr& player, bool,
                                   bool isMatchIntro) {
    auto* token = TacticsPlayerBox::Build(&fieldBox->GetSceneObject());
    auto& transform = token->GetSceneObject().GetTransform();
    transform.SetLocalScale({kTokenScale, kTokenScale, kTokenScale});
    transform.SetLocalPosition({0, 10, 0});
    player->onField = true;
    player->fieldPosition = MatchPlayer::FieldPositionText(fieldBox->GetBoxPosition());
    player->fieldPositionEnum = fieldBox->GetBoxPosition();
    token->SetPlayerBox(player, false);
    fieldBox->playerbox = token;
    fieldBox->boxSet = true;
    if (isMatchIntro && token->skillCircle)
        token->skillCircle->GetSceneObject().SetActive(false);
}

// A slot without a Button component stays without a reaction. The player arrives with the tap, and
// one whose clubID is 0 is only logged, with no card shown.
void MatchField::AddButtonClick(FieldPositionBox* box) {
    if (!box->GetSceneObject().GetComponent<platform::Button>())
        return;
    box->AddCallback([](const std::shared_ptr<MatchPlayer>& player) {
        if (!player)
            return;
        if (player->clubID == 0) {
            DebugLog::Log("BOT");
            return;
        }
        GameCardManager::ShowPlayerCard(std::to_string(player->id));
    });
}

void MatchField::SetAttackStyle() {
    if (!tacticsPreviewLabel)
        return;
    // The default for style values without a case, such as 0 or 1; style 4 gives the "Direct"
    // term.
    const char* term = "Matches/Balanced";
    switch (attackStyle) {
    case 2:
        term = "Matches/AttackStyle/Wing";
        break;
    case 3:
        term = "Matches/AttackStyle/ThroughBalls";
        break;
    case 4:
        term = "Matches/AttackStyle/Direct";
        break;
    case 5:
        term = "Matches/AttackStyle/LongBalls";
        break;
    case 6:
        term = "Matches/AttackStyle/Shortpassing";
        break;
    default:
        break;
    }
    tacticsPreviewLabel->SetText(platform::Localization::Instance().TranslateOrEmpty(term));
}

// With placingNew the four centre rows close up to spacing 0. Otherwise the spacing follows the
// slots filled at this moment, so it has to be called again after a slot is filled or emptied.
void MatchField::SetMidAndDefSpacing(bool placingNew) {
    if (placingNew) {
        for (auto* row : {rows.row_OffensiveMids_Center, rows.row_Midfielders_Center,
                          rows.row_Defenders_Center, rows.row_DefensiveMids_Center})
            PitchRows::SetSpacing(row, 0);
        return;
    }
    // This row and the defensive midfield have two central slots, hence the null third argument.
    PitchRows::SetSpacing(rows.row_OffensiveMids_Center,
                          FixPaddingForCenterPlayers(FindSlot(P::OMCL), FindSlot(P::OMCR), nullptr,
                                                     PaddingFixEnumRow::OFFENSIVE_MID));
    PitchRows::SetSpacing(rows.row_Midfielders_Center,
                          FixPaddingForCenterPlayers(FindSlot(P::MCL), FindSlot(P::MC), FindSlot(P::MCR),
                                                     PaddingFixEnumRow::MIDFIELD));
    PitchRows::SetSpacing(rows.row_Defenders_Center,
                          FixPaddingForCenterPlayers(FindSlot(P::DCL), FindSlot(P::DC), FindSlot(P::DCR),
                                                     PaddingFixEnumRow::DEFENSIVE));
    PitchRows::SetSpacing(rows.row_DefensiveMids_Center,
                          FixPaddingForCenterPlayers(FindSlot(P::DMCL), FindSlot(P::DMCR), nullptr,
                                                     PaddingFixEnumRow::DEFENSIVE_MID));
}

// Only the number of filled slots matters, not which ones. In MIDFIELD, row 2, MCL and MCR without
// MC make two and give 30, while all three give 0. Three central defenders give 8. None or one
// filled gives 0.
int MatchField::FixPaddingForCenterPlayers(FieldPositionBox* cl, FieldPositionBox* c, FieldPositionBox* cr,
                                           PaddingFixEnumRow rowType) {
    int filled = 0;
    for (auto* slot : {cl, c, cr})
        if (slot && slot->boxSet)
            ++filled;
    // Spacing with two and with three filled central slots, by row type.
    static constexpr int kTwo[4] = {44, 34, 30, 15};
    static constexpr int kThree[4] = {8, 0, 0, 0};
    // The enum's value is the index into both tables, so its numbering and their column order must
    // change together; a value outside 0 to 3 is turned away before the lookup.
    const int row = static_cast<int>(rowType);
    if (row < 0 || row > 3)
        return 0;
    if (filled == 2)
        return kTwo[row];
    if (filled == 3)
        return kThree[row];
    return 0;
}

// A filled slot loses just its highlight and keeps its token, while an empty slot is switched off
// as a whole.
void MatchField::HidePositions() {
    for (auto* slot : fieldPositions) {
        if (slot->boxSet) {
            if (slot->positionHighlight)
                slot->positionHighlight->GetSceneObject().SetActive(false);
        } else {
            slot->GetSceneObject().SetActive(false);
        }
    }
}

// Tokens are children of their slots, so they vanish with them; fieldPositions keeps its entries.
void MatchField::HidePlayers() {
    for (auto* slot : fieldPositions)
        slot->GetSceneObject().SetActive(false);
}

void MatchField::SetFieldStance(int stance) {
    rows.ApplyStance(stance);
}

// Adds to teamStrength without clearing it, so it is meant for one run per line-up, after
// InitField. Two starters with circle values 70 and 80 raise it from 0 to 150, while the label
// stays at "0" until the count-up.
void MatchField::CalculateStrength(const std::vector<PlayerPtr>& playersList) {
    for (const auto& player : playersList) {
        if (!player || !player->onField || player->IsSub(false))
            continue;
        teamStrength +=
            TacticsPlayerBox::CircleValue(*player, TacticsPlayerBox::CircleFor(player->fieldPositionEnum));
    }
    if (strength)
        strength->SetText("0");
}

void MatchField::SetButtonClicks(bool amPlaying, bool homeField, bool amHomeTeam, std::int64_t clubId) {
    // Comparing the two flags covers both sides: a user of the away team on the away pitch has
    // false == false, which is true, whereas the home pitch then gives false and leads to the club
    // button.
    const bool ownPitch = amPlaying && homeField == amHomeTeam;
    if (ownPitch && gotoTactics) {
        gotoTactics->GetSceneObject().SetActive(true);
        gotoTactics->Setup("", MainButtonColorPreset::ORANGE_IMPORTANT, [] {
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::MATCHES_TACTICS, true);
        });
        if (turnOnTacticsAlert)
            gotoTactics->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        // Shows or hides the outline according to the alert, so InitField must have run before
        // this.
        if (alertFieldOutLine)
            alertFieldOutLine->SetActive(turnOnTacticsAlert);
        return;
    }
    if (!gotoClub)
        return;
    gotoClub->GetSceneObject().SetActive(true);
    gotoClub->Setup("", MainButtonColorPreset::GREY_DISABLED, [clubId] {
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", std::to_string(clubId)),
                            true);
    });
}

// Ranks start at 1 and array indexes at 0; a rank outside 1 to 3 gives null here and in Holder.
PPPlayerCard2D* MatchField::Card(int rank) const {
    PPPlayerCard2D* const cards[3] = {bestPlayer1Card, bestPlayer2Card, bestPlayer3Card};
    return rank >= 1 && rank <= 3 ? cards[rank - 1] : nullptr;
}

SceneObject* MatchField::Holder(int rank) const {
    SceneObject* const holders[3] = {bestPlayer1, bestPlayer2, bestPlayer3};
    return rank >= 1 && rank <= 3 ? holders[rank - 1] : nullptr;
}

// Takes the first three of RankedStarters, or fewer if the line-up has fewer, and matches them to
// the slots by player id. Players with id 0 are passed over.
void MatchField::SetTopPlayers() {
    const std::vector<PlayerPtr> candidates = PitchRows::RankedStarters(fieldPositions);
    const std::size_t ranked = std::min<std::size_t>(3, candidates.size());
    for (auto* slot : fieldPositions) {
        auto player = slot->Player();
        if (!player || player->id == 0)
            continue;
        // Cleared before the match, so a second call does not leave a star on a player who has
        // dropped out of the three.
        slot->playerbox->DeactivateStar();
        for (std::size_t k = 0; k < ranked; ++k) {
            if (candidates[k]->id != player->id)
                continue;
            slot->playerbox->ActivateStar();
            const int rank = static_cast<int>(k) + 1;
            bestPlayerField[k] = &slot->playerbox->GetSceneObject();
            if (auto* card = Card(rank))
                card->Setup(player);
            // The token stays transparent until its card has landed; BestPlayerPlacement fades it
            // back in, so the intro has to follow this call.
            if (slot->playerbox->fader)
                slot->playerbox->fader->SetAlpha(0);
        }
    }
}

// Side 1 puts things out to the left and -1 to the right: with -1 the pitch goes to x 400 and the
// cards to x 500. The third card and the pitch keep their y.
void MatchField::MoveObjectsOut(float side) {
    SetLocalX(innerField, -400 * side);
    SetLocalXY(bestPlayer1, -500 * side, 400);
    SetLocalXY(bestPlayer2, -500 * side, -400);
    SetLocalX(bestPlayer3, -500 * side);
}

void MatchField::HomeMoveObjectsOut() {
    MoveObjectsOut(1);
}

void MatchField::AwayMoveObjectsOut() {
    MoveObjectsOut(-1);
}

// Starts the whole intro at once and orders it by delays. The third card moves last, from 0.75 to
// 0.95 seconds; the pitch slides from 2.2 to 2.45, and the cards leave for their tokens at 3.2.
// Changing one delay means checking those after it.
void MatchField::MoveObjectsIn() {
    PlaySound(&SoundConfig::preMatchThreeBestPlayersAppear);
    // Handed to the tweens and the delayed call as their owner, because their callbacks capture a
    // raw this and may come due seconds later.
    const platform::Weak<void> owner = WeakThis<MatchField>();
    constexpr float kFadeDelays[3] = {0.2f, 0.3f, 0.4f};
    constexpr float kMoveDelays[3] = {0.55f, 0.65f, 0.75f};
    constexpr platform::Vec3 kTargets[3] = {{0, 152, 0}, {-119, -99, 0}, {119, -99, 0}};
    for (int rank = 1; rank <= 3; ++rank) {
        auto* holder = Holder(rank);
        // A rank without a player keeps its empty card where it was put out.
        if (!holder || !bestPlayerField[rank - 1])
            continue;
        if (auto* fade = FadeOf(holder))
            FadeTween::To(fade, 1, 0.1f).SetDelay(kFadeDelays[rank - 1]).SetOwner(owner);
        Tweens::MoveLocal(holder, kTargets[rank - 1], 0.2f)
            .SetEase(Ease::OutCubic)
            .SetDelay(kMoveDelays[rank - 1])
            .SetOwner(owner);
    }
    if (innerField) {
        if (auto* fade = FadeOf(innerField))
            FadeTween::To(fade, 1, 0.1f).SetDelay(2.2f).SetOwner(owner);
        // The count-up hangs on the end of this slide, so it does not start when innerField is
        // null.
        Tweens::MoveLocalX(innerField, 0, 0.25f)
            .SetEase(Ease::OutCubic)
            .SetDelay(2.2f)
            .SetOwner(owner)
            .OnComplete([this] { ActivateCountUp(); });
    }
    if (auto* fade = FadeOf(tacticsPreview))
        FadeTween::To(fade, 1, 0.2f).SetDelay(3.2f).SetOwner(owner);
    Tweens::DelayedCall(
        3.2f, [this] { BestPlayerPlacement(); }, owner);
}

// Sends the cards to their tokens 0.2 seconds apart. The shrink begins 0.1 seconds before the move
// and both take 0.3, so the first card is gone at 0.3 while its move would end at 0.4; the token's
// entrance hangs on the end of the shrink.
void MatchField::BestPlayerPlacement() {
    const platform::Weak<void> owner = WeakThis<MatchField>();
    constexpr float kMoveDelays[3] = {0.1f, 0.3f, 0.5f};
    constexpr float kShrinkDelays[3] = {0, 0.2f, 0.4f};
    for (int rank = 1; rank <= 3; ++rank) {
        auto* tokenObject = bestPlayerField[rank - 1];
        auto* holder = Holder(rank);
        auto* token = tokenObject ? tokenObject->GetComponent<TacticsPlayerBox>() : nullptr;
        if (!token || !holder)
            continue;
        const float delay = kMoveDelays[rank - 1];
        // A world position, since the card and the token sit under different parents. It is read
        // once here, so the pitch has to be at rest by now.
        Tweens::Move(holder, tokenObject->GetTransform().Position(), 0.3f)
            .SetEase(Ease::OutCubic)
            .SetDelay(delay)
            .SetOwner(owner);
        auto turn = Tweens::RotateAroundZ(holder, 400, 0.2f).SetDelay(delay).SetOwner(owner);
        if (rank == 1)
            turn.OnStart([] { PlaySound(&SoundConfig::preMatchBlueBoxEntryAndRollOutAnimation); });
        // The token is held weakly because the shrink ends later, and the callback gives up if the
        // token is gone by then.
        const platform::Weak<TacticsPlayerBox> tokenHandle = token->template WeakThis<TacticsPlayerBox>();
        Tweens::Scale(holder, {0, 0, 0}, 0.3f)
            .SetEase(Ease::InQuad)
            .SetDelay(kShrinkDelays[rank - 1])
            .SetOwner(owner)
            .OnComplete([tokenHandle, rank] {
                auto* landed = tokenHandle.Get();
                if (!landed)
                    return;
                if (auto* sound = SoundManager::Instance())
                    sound->soundConfig.preMatchPlayersGetPlacedOnField.PlayWithDelay(0.15f);
                auto* object = &landed->GetSceneObject();
                // Only the best player's token turns gold, over one second.
                if (rank == 1)
                    if (auto* graphic = object->GetComponent<platform::Graphic>())
                        platform::Tweens::To([graphic] { return graphic->GetColor(); },
                                             [graphic](platform::Color c) { graphic->SetColor(c); },
                                             kStarGold, 1)
                            .SetTarget(object);
                landed->PreMatchSpawnEffect();
                if (landed->fader)
                    FadeTween::To(landed->fader, 1, 0.2f).SetEase(Ease::OutCubic).SetDelay(0.1f);
                Tweens::Scale(object, {0.53f, 0.53f, 0}, 0.7f).SetEase(Ease::Punch).SetTarget(object);
            });
    }
}

void MatchField::ActivateCountUp() {
    if (strenghtBox)
        strenghtBox->SetActive(true);
    // The target is passed by value because CountTo writes its running value into teamStrength.
    StartTask(CountTo(teamStrength));
}

std::string MatchField::CountUpText(int value, bool done) {
    if (done)
        return std::to_string(value);
    return platform::Localization::Instance().CurrentCulture().FormatNumber(value, "n0");
}

// Raises the number once per frame in proportion to the time passed: with a duration of 1 and a
// target of 800, a timer of 0.25 shows 200. A duration of 0 makes the fraction 1 and shows the
// target at once, without a division by zero.
platform::Task MatchField::CountTo(int target) {
    const int start = 0;
    float timer = 0;
    while (timer <= duration) {
        const float fraction = duration > 0 ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
        const int value = start + static_cast<int>(static_cast<float>(target - start) * fraction);
        teamStrength = value;
        if (strength)
            strength->SetText(CountUpText(value, false));
        co_await platform::NextFrame();
        timer += platform::Time::DeltaTime();
    }
    // The loop leaves when the timer passes the duration, usually without having hit it exactly,
    // so the last step is set here to end on the exact target.
    if (strength)
        strength->SetText(CountUpText(target, true));
    teamStrength = target;
}

// Shows the pitch at full alpha without the fade of MoveObjectsIn, and switches off its
// interaction.
void MatchField::PrepareForMatchIntroMode() {
    if (strenghtBox)
        strenghtBox->SetActive(false);
    if (auto* fade = FadeOf(innerField)) {
        fade->SetAlpha(1);
        fade->SetInteractable(false);
    }
}

} // namespace Quorvela
