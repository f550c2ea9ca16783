/*
 * Plays a cannon strike as one timeline of tweens and delayed calls, all counted from PlayEffect.
 * The flashes grow and die within 0.55 s, smoke takes over from the lightning at 0.5 s, the player
 * cards come at 0.7 s and their damage at 1.0 s. The players and amounts must be looked up before
 * the animation starts, because the later callbacks read them from the members. Tweens that pass
 * through Record leave their ids in tweenIDs, which the closing callback at STOP_TIME cancels.
 */
#include "presentation/matchcards/MatchCardEffect_IonCannon.h"

#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "ui/displays/FadeTween.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Tweens;

// A null club and null list entries count as no match; of several players with the same id, the
// first listed wins.
std::shared_ptr<MatchPlayer> FirstWithId(const std::shared_ptr<MatchClub>& club, std::int64_t id) {
    if (!club)
        return nullptr;
    for (const auto& player : club->players)
        if (player && player->id == id)
            return player;
    return nullptr;
}

} // namespace

// Callers finish the delay, ease and loops before handing the tween over; only the owner is set
// here. Ids stay in the list after their tween ends.
platform::TweenHandle MatchCardEffect_IonCannon::Record(platform::TweenHandle handle) {
    handle.SetOwner(Owner());
    tweenIDs.push_back(handle.Id());
    return handle;
}

std::shared_ptr<MatchPlayer> MatchCardEffect_IonCannon::FindPlayer(std::int64_t playerID) const {
    if (auto home = FirstWithId(ClubHome(), playerID))
        return home;
    return FirstWithId(ClubAway(), playerID);
}

void MatchCardEffect_IonCannon::PlayEffect() {
    MatchCardEffect::PlayEffect();
    PlayFieldEffectInMiddle = true;
    SetFieldEffect(fieldEffectHolder);
    SetPlayerCards();
    StartAnimation();
}

// The first condition feeds the left card, the second the right one. A missing entry leaves its
// player and amount untouched, so with a single condition player2 stays at its null default and no
// right card appears.
void MatchCardEffect_IonCannon::SetPlayerCards() {
    const auto& conditions = MatchCardPlayerConditions;
    if (!conditions.empty() && conditions[0]) {
        player1 = FindPlayer(conditions[0]->playerID);
        amountPlayer1 = conditions[0]->amount;
    }
    if (conditions.size() > 1 && conditions[1]) {
        player2 = FindPlayer(conditions[1]->playerID);
        amountPlayer2 = conditions[1]->amount;
    }
}

void MatchCardEffect_IonCannon::StartAnimation() {
    if (auto* sound = SoundManager::Instance()) {
        sound->soundConfig.matchCardEffectIonCannon.Play();
        // The hit sounds 0.1 s after the cards are created and 0.2 s before their damage shows.
        sound->soundConfig.brutalityHit.PlayWithDelay(0.8f);
    }
    struct Flash {
        platform::SceneObject* object;
        float size;
    };
    const Flash flashes[] = {{fireEffectRed, 15}, {fireEffectYellow, 7}, {fireEffectWhite, 3}};
    // Collapses the flashes first, since their growth below waits 0.1 s and has to start from
    // nothing.
    for (const auto& flash : flashes)
        if (flash.object)
            Record(Tweens::Scale(flash.object, 0, 0));
    for (const auto& flash : flashes) {
        if (!flash.object)
            continue;
        if (auto* group = flash.object->GetComponent<platform::FadeGroup>()) {
            // Fades in from 0.1 to 0.3 s, in step with the growth, holds, then is gone between 0.5
            // and 0.55 s.
            Record(FadeTween::To(group, 1, 0.2f).SetDelay(0.1f));
            Record(FadeTween::To(group, 0, 0.05f).SetDelay(0.5f));
        }
        Record(Tweens::Scale(flash.object, flash.size, 0.2f).SetDelay(0.1f).SetEase(Ease::OutQuad));
    }
    Record(Tweens::DelayedCall(
        0.5f,
        [this] {
            if (!Alive())
                return;
            if (lightning)
                lightning->Stop(false);
            if (smokeParticles)
                smokeParticles->Play();
            if (blackSpot) {
                Record(FadeTween::To(blackSpot, 0.5f, 0.1f));
                // Counted from this callback at 0.5 s, the fade runs from 2.5 to 3.0 s and so ends
                // just at STOP_TIME; a longer delay would be cut off.
                Record(FadeTween::To(blackSpot, 0, 0.5f).SetDelay(2));
            }
        },
        Owner()));
    Record(Tweens::DelayedCall(
        0.7f,
        [this] {
            if (Alive())
                InstantiatePlayercards();
        },
        Owner()));
    // The random peak and duration are drawn once per strike, so all ten loops share them.
    if (darknessEffect)
        Record(FadeTween::To(darknessEffect, platform::Random::Range(0.7f, 0.9f), platform::Random::Range(0.1f, 0.15f))
                   .SetDelay(0.8f)
                   .SetLoops(10, platform::LoopType::PingPong));
    // This call is not recorded, so the loop over tweenIDs cannot cancel the very call it runs in.
    Tweens::DelayedCall(
        STOP_TIME,
        [this] {
            if (!Running())
                return;
            // The emitter and the holder live in the field object, which may have gone with the slide.
            const bool fieldThere = Alive();
            if (fieldThere && smokeParticles)
                smokeParticles->Stop(false);
            StopAllEffects();
            for (const auto id : tweenIDs)
                Tweens::Cancel(id);
            if (fieldThere && fieldEffectHolder)
                fieldEffectHolder->SetActive(false);
        },
        Owner());
}

void MatchCardEffect_IonCannon::InstantiatePlayercards() {
    using Animation = MatchEffectAnimatedPlayerCard::PlayerAnimation;
    using Alignment = MatchEffectAnimatedPlayerCard::Alignment;
    InstantiateAnimatedPlayerCard(player1, Animation::NO_ANIMATION, Alignment::MIDDLE, true);
    InstantiateAnimatedPlayerCard(player2, Animation::NO_ANIMATION, Alignment::MIDDLE, false);
}

void MatchCardEffect_IonCannon::InstantiateAnimatedPlayerCard(
    std::shared_ptr<MatchPlayer> cardInfo, MatchEffectAnimatedPlayerCard::PlayerAnimation playerAnimation,
    MatchEffectAnimatedPlayerCard::Alignment alignment, bool isLeft) {
    // A reported player found in neither club gets no card; the strike still ends on time.
    if (!cardInfo)
        return;
    auto* object = platform::Resources::Instantiate(isLeft ? player1CardHolder : player2CardHolder, &GetSceneObject());
    auto* card = object ? object->GetComponent<MatchEffectAnimatedPlayerCard>() : nullptr;
    if (!card) {
        // A template without the card component is destroyed again, or it would stay in the scene
        // with no handle to it.
        if (object)
            object->Destroy();
        return;
    }
    card->GenerateCard(std::move(cardInfo), alignment, playerAnimation);
    // Left and right mirror each other: the left card sits at x -2000 with its anchor at +5, the
    // right one at 2000 with -5.
    if (card->cardAnchor)
        card->cardAnchor->GetTransform().SetLocalPosition({isLeft ? 5.0f : -5.0f, -2.5f, 0});
    object->GetTransform().SetLocalPosition({isLeft ? -2000.0f : 2000.0f, -1.35f, 0});
    (isLeft ? obj1 : obj2) = card->WeakThis<MatchEffectAnimatedPlayerCard>();
    const int amount = isLeft ? amountPlayer1 : amountPlayer2;
    // The card may be gone before the 0.3 s pass, so the callback holds it weakly and takes the
    // amount by value.
    auto shown = card->WeakThis<MatchEffectAnimatedPlayerCard>();
    Record(Tweens::DelayedCall(
        0.3f,
        [this, shown, amount] {
            if (!Alive())
                return;
            if (auto* c = shown.Get())
                c->BrutalityEffect(static_cast<float>(amount));
        },
        Owner()));
}

// Removes the cards when the effect is disabled; a card already gone gives null and is skipped.
void MatchCardEffect_IonCannon::OnDisable() {
    for (auto* card : {obj1.Get(), obj2.Get()})
        if (card)
            card->GetSceneObject().Destroy();
}

} // namespace Quorvela
