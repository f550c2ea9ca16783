/*
 * Picks one player of a side and shows that player on an animated card for a few seconds. Each
 * LoadData settles the side and the player at once, then waits 0.1 s before the card is created
 * and the stop is scheduled. The choice is made among non-substitutes, by condition or by quality.
 * The weak handle obj links the created card to its two ways out, the timed stop and OnDisable.
 */
#include "presentation/matchcards/MatchCardPlayerCardEffects.h"

#include "model/MatchCard.h"
#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "session/DataManager.h"
#include "ui/displays/FadeTween.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

// Takes a member pointer instead of a sound, so the slot is looked up only once a SoundManager is
// known to exist.
void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* sound = SoundManager::Instance())
        (sound->soundConfig.*slot).Play();
}

// A player without a status counts as condition 0 and so ranks among the worst.
double ConditionOf(const MatchPlayer& player) {
    return player.status ? player.status->condition : 0;
}

} // namespace

// Uses the home club if its ID is the current CLUBID, otherwise the away club. The first card of
// the type decides, with its fraction dropped (12.9 gives 12); no club or no such card gives 0.
int MatchCardPlayerCardEffect::OwnCardValue(MatchCardType type) const {
    const auto home = ClubHome();
    const auto club = home && home->ID == DataManager::Instance().CLUBID() ? home : ClubAway();
    if (!club)
        return 0;
    for (const auto& card : club->availableMatchCards)
        if (card && card->Type == type)
            return static_cast<int>(std::trunc(card->Value));
    return 0;
}

// Keeps the list order and drops null entries, which lets the sort comparisons dereference without
// a check.
std::vector<std::shared_ptr<MatchPlayer>> MatchCardPlayerCardEffect::NonSubstitutes(
    const std::vector<std::shared_ptr<MatchPlayer>>& players) {
    std::vector<std::shared_ptr<MatchPlayer>> out;
    for (const auto& player : players)
        if (player && !player->IsSub(true))
            out.push_back(player);
    return out;
}

std::shared_ptr<MatchPlayer> MatchCardPlayerCardEffect::WorstCondition(
    const std::vector<std::shared_ptr<MatchPlayer>>& players) {
    auto sorted = NonSubstitutes(players);
    // Sorted from best to worst, so the last entry is the answer. The sort is stable, so of equals
    // the one listed last wins: with 80, 40, 40 it is the third player.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return ConditionOf(*a) > ConditionOf(*b); });
    return sorted.empty() ? nullptr : sorted.back();
}

std::shared_ptr<MatchPlayer> MatchCardPlayerCardEffect::BestQuality(
    const std::vector<std::shared_ptr<MatchPlayer>>& players, bool outfieldOnly) {
    auto sorted = NonSubstitutes(players);
    // Here the front is taken, so of equal qualities the player listed first wins.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->GetBestQualityVal() > b->GetBestQualityVal(); });
    // With outfieldOnly, a goalkeeper of 90 is passed over for an outfield player of 85; a list of
    // goalkeepers alone gives null.
    for (const auto& player : sorted)
        if (!outfieldOnly || !player->isGoalkeeper)
            return player;
    return nullptr;
}

std::vector<std::shared_ptr<MatchPlayer>> MatchCardPlayerCardEffect::SideList(bool otherSide) const {
    // The inequality flips the side when otherSide is set: owner AWAY gives the away list, or the
    // home list with otherSide; owner HOME the reverse.
    const bool away = (MatchCardOwnerTeam == MatchBar::Team::AWAY) != otherSide;
    const auto club = away ? ClubAway() : ClubHome();
    return club ? club->players : std::vector<std::shared_ptr<MatchPlayer>>{};
}

MatchEffectAnimatedPlayerCard* MatchCardPlayerCardEffect::InstantiateAnimatedPlayerCard(
    std::shared_ptr<MatchPlayer> cardInfo, PlayerAnimation playerAnimation, Alignment alignment) {
    // A side without a choosable player shows no card; the effect still ends on time.
    if (!cardInfo)
        return nullptr;
    auto* object = platform::Resources::Instantiate(animatedPlayerCardNew, &GetSceneObject());
    auto* card = object ? object->GetComponent<MatchEffectAnimatedPlayerCard>() : nullptr;
    if (!card) {
        if (object)
            object->Destroy();
        return nullptr;
    }
    object->GetTransform().SetLocalPosition({2000, -1.35f, 0});
    card->GenerateCard(std::move(cardInfo), alignment, playerAnimation);
    // Only one card is tracked; a second call would overwrite the handle, and clean-up would no
    // longer reach the first card.
    obj = card->WeakThis<MatchEffectAnimatedPlayerCard>();
    return card;
}

// The time counts from this call. The effects call it after their 0.1 s wait, so a value of 3 ends
// them about 3.1 s after PlayEffect.
void MatchCardPlayerCardEffect::ScheduleStop(float after) {
    platform::Tweens::DelayedCall(
        after,
        [this] {
            if (!Alive())
                return;
            if (auto* card = obj.Get())
                card->GetSceneObject().Destroy();
            StopAllEffects();
        },
        Owner());
}

// Covers an effect disabled before its timed stop; if the card is already gone, the handle gives
// null.
void MatchCardPlayerCardEffect::OnDisable() {
    if (auto* card = obj.Get())
        card->GetSceneObject().Destroy();
}

void MatchCardEffect_AchillesHealer::PlayEffect() {
    MatchCardEffect::PlayEffect();
    LoadData();
}

// Value and player are stored in members now, and the callback reads them 0.1 s later.
void MatchCardEffect_AchillesHealer::LoadData() {
    healAmount = OwnCardValue(MatchCardType::ACHILLES_HEALER);
    listOfPlayers = SideList(false);
    worstCondition = WorstCondition(listOfPlayers);
    platform::Tweens::DelayedCall(
        0.1f,
        [this] {
            if (!Alive())
                return;
            PlaySound(&SoundConfig::matchCardEffectAchillesHealer);
            if (auto* card = InstantiateAnimatedPlayerCard(worstCondition, PlayerAnimation::NO_ANIMATION,
                                                           Alignment::MIDDLE))
                card->HealEffect(static_cast<float>(healAmount));
            // Stands outside the card check, so the effect also ends when no player could be
            // chosen.
            ScheduleStop(3);
        },
        Owner());
}

void MatchCardEffect_Antiserum::PlayEffect() {
    MatchCardEffect::PlayEffect();
    LoadData();
}

void MatchCardEffect_Antiserum::LoadData() {
    healAmount = OwnCardValue(MatchCardType::ANTISERUM);
    listOfPlayers = SideList(false);
    // Chooses by quality, not by condition as the Achilles healer does.
    bestPlayer = BestQuality(listOfPlayers);
    platform::Tweens::DelayedCall(
        0.1f,
        [this] {
            if (!Alive())
                return;
            auto* card = InstantiateAnimatedPlayerCard(bestPlayer, PlayerAnimation::NO_ANIMATION, Alignment::MIDDLE);
            PlaySound(&SoundConfig::matchCardEffectAntiserum);
            if (card)
                card->HealEffect(static_cast<float>(healAmount));
            ScheduleStop(3);
        },
        Owner());
}

void MatchCardEffect_ForceField::PlayEffect() {
    MatchCardEffect::PlayEffect();
    LoadData();
}

void MatchCardEffect_ForceField::LoadData() {
    listOfPlayers = SideList(false);
    bestPlayer = BestQuality(listOfPlayers);
    platform::Tweens::DelayedCall(
        0.1f,
        [this] {
            if (!Alive())
                return;
            PlaySound(&SoundConfig::matchCardEffectForceField);
            InstantiateAnimatedPlayerCard(bestPlayer, PlayerAnimation::NO_ANIMATION, Alignment::MIDDLE);
            // No amount is shown on this card, and it stops a second earlier than the other player
            // card effects.
            ScheduleStop(2);
        },
        Owner());
}

void MatchCardEffect_CryoCube::PlayEffect() {
    MatchCardEffect::PlayEffect();
    LoadData();
}

// The sound starts at once here, ahead of the 0.1 s wait. The target is the other side's best
// outfield player.
void MatchCardEffect_CryoCube::LoadData() {
    PlaySound(&SoundConfig::matchCardEffectCryoCube);
    listOfPlayers = SideList(true);
    bestPlayerOpponent = BestQuality(listOfPlayers, true);
    platform::Tweens::DelayedCall(
        0.1f,
        [this] {
            if (Alive())
                StartAnimation();
        },
        Owner());
}

void MatchCardEffect_CryoCube::StartAnimation() {
    InstantiateAnimatedPlayerCard(bestPlayerOpponent, PlayerAnimation::NO_ANIMATION, Alignment::MIDDLE);
    // Scheduled before the check for the ice parts, so the effect ends even if one of them is
    // absent.
    ScheduleStop(3);
    if (!iceUnderlay || !iceOverlay || !finishedBoc)
        return;
    auto* overlay = iceOverlay;
    auto* block = finishedBoc;
    // Each step starts when the one before completes: underlay 0.5 s, overlay 0.5 s, block 0.7 s.
    // The 1.7 s in total fit within the 3 s before the stop.
    FadeTween::To(iceUnderlay, 1, 0.5f).SetEase(platform::Ease::InOutSine).SetOwner(Owner()).OnComplete([overlay, block, this] {
        FadeTween::To(overlay, 0.8f, 0.5f).SetEase(platform::Ease::InOutSine).SetOwner(Owner()).OnComplete([block, this] {
            FadeTween::To(block, 1, 0.7f).SetOwner(Owner());
            auto* object = &block->GetSceneObject();
            // Read when the last step starts, so x and y keep their current scale and only z moves
            // to 1.7.
            const auto scale = object->GetTransform().LocalScale();
            platform::Tweens::Scale(object, {scale.x, scale.y, 1.7f}, 0.7f).SetOwner(Owner());
        });
    });
}

} // namespace Quorvela
