/*
 * Plays the overlay for a match event from slide-in to slide-out. ShowMatchEffect stores the
 * length and the live-clip flag, resets the holders and picks a show method; that method fills the
 * holders, makes any cards and ends in StartEffect. StartEffect slides everything in and sets
 * timers for the sound callback and for EndEffect, which slides it out and removes the cards.
 * Cards stand outside the presenter's object tree and are reached through weak handles, so they
 * have to be destroyed explicitly, after their cameras are unassigned.
 */
#include "presentation/effects/MatchEffectsPresenter.h"

#include "core/DebugLog.h"
#include "model/MatchPlayer.h"
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/CameraDepthAssigner.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

namespace {

using P = TemplateBlocks;
using CardAnimation = MatchEffectAnimatedPlayerCard::PlayerAnimation;

// Holders are moved in interface pixels and cards in scene units, hence 650 for one and 20 for the
// other.
constexpr float kOffScreen = 650;
constexpr float kCardsOut = 20;
constexpr float kExchangeTime = 1.5f;

// With no page manager this is false, which EndEffect treats like being on another page.
bool OnMatchPage() {
    const auto* pages = PageManager::Instance();
    return pages && pages->CurrentPageInfo().PageState == PageState::MATCHES_NEXTMATCH_MATCH_CENTER;
}

// Keeps the height but sets the depth to 0.
void SetLocalX(platform::SceneObject* object, float x) {
    if (!object)
        return;
    auto position = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({x, position.y, 0});
}

// The pointer leads into the sound manager, so callers fetch it anew each time, also inside
// delayed callbacks, and do not keep it.
SoundConfig* Sounds() {
    auto* sound = SoundManager::Instance();
    return sound ? &sound->soundConfig : nullptr;
}

platform::SceneObject* BuildEffectObject(platform::SceneObject* parent, const char* name, platform::Vec2 size,
                                         platform::Color colour) {
    auto* rect = P::Child(parent, name, size);
    P::Picture(&rect->GetSceneObject(), "Picture", size,
               ShapeSprites::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 12), colour);
    // The fade group has two uses: the substitution fades its arrows through it, and ClearDummies
    // recognises effect objects by it.
    rect->GetSceneObject().AddComponent<platform::FadeGroup>();
    return &rect->GetSceneObject();
}

} // namespace

void MatchEffectsPresenter::RegisterTemplate() {
    MatchEffectAnimatedPlayerCard::RegisterTemplate();
    platform::Resources::Register(WHISTLE_PREFAB, [](platform::SceneObject* parent) {
        return BuildEffectObject(parent, "AnimatedWhistle", {160, 160}, {0.95f, 0.95f, 0.95f, 1});
    });
    platform::Resources::Register(ARROW_DOWN_PREFAB, [](platform::SceneObject* parent) {
        return BuildEffectObject(parent, "SubArrowDown", {80, 120}, platform::Color::FromBytes(220, 40, 40));
    });
    platform::Resources::Register(ARROW_UP_PREFAB, [](platform::SceneObject* parent) {
        return BuildEffectObject(parent, "SubArrowUp", {80, 120}, platform::Color::FromBytes(40, 200, 60));
    });
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = platform::RectTransform::Create("MatchEffectsPresenter", parent);
        root->Stretch();
        auto* object = &root->GetSceneObject();
        auto* presenter = object->AddComponent<MatchEffectsPresenter>();
        presenter->effectPanelCanvasGroup = object->AddComponent<platform::FadeGroup>();
        // The panel starts invisible and lets input through to whatever lies below; StartEffect
        // fades it in.
        presenter->effectPanelCanvasGroup->SetAlpha(0);
        presenter->effectPanelCanvasGroup->SetBlocksInput(false);
        // Each holder is a moving frame with one picture inside. The picture stays inactive until
        // SetSprite gives it something to show, so an unused holder slides in empty.
        auto holder = [object](const char* name, const char* image, platform::Image** element) {
            auto* rect = P::Child(object, name, {500, 300}, {0, 250});
            *element = P::Picture(&rect->GetSceneObject(), image, {300, 300}, nullptr);
            (*element)->SetRaycastTarget(false);
            (*element)->GetSceneObject().SetActive(false);
            return &rect->GetSceneObject();
        };
        presenter->leftHolder = holder("leftHolder", "leftImageComponent", &presenter->leftImageComponent);
        presenter->centerHolder =
            holder("centerHolder", "centerImageComponent", &presenter->centerImageComponent);
        presenter->rightHolder =
            holder("rightHolder", "rightImageComponent", &presenter->rightImageComponent);
        presenter->spriteGoal = P::BuiltIn("pictures/matcheffects/goal.png");
        presenter->spritePenaltyGiven = P::BuiltIn("pictures/matcheffects/penalty_given.png");
        presenter->spritePenaltyMiss = P::BuiltIn("pictures/matcheffects/penalty_miss.png");
        presenter->spriteInjury = P::BuiltIn("pictures/matcheffects/injury.png");
        presenter->spriteTactics = P::BuiltIn("pictures/matcheffects/tactics.png");
        presenter->spriteCardYellow = P::BuiltIn("pictures/matcheffects/card_yellow.png");
        presenter->spriteCardYellowRed = P::BuiltIn("pictures/matcheffects/card_yellowred.png");
        presenter->spriteCardRed = P::BuiltIn("pictures/matcheffects/card_red.png");
        presenter->spriteBrutality = P::BuiltIn("pictures/matcheffects/brutality.png");
        // This is a resource name, not an object: InstantiateAnimatedPlayerCard makes a fresh card
        // from it each time.
        presenter->animatedPlayerCardNew = MatchEffectAnimatedPlayerCard::PREFAB;
        presenter->PrepareHolders();
        return object;
    });
}

void MatchEffectsPresenter::OnEnable() {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The cards' cameras give up their depth slots as soon as a modal starts to show.
    modalShows_ = modals->BeforeAnyShow.Subscribe([this] { UnassignPlayerCardCams(); });
}

void MatchEffectsPresenter::OnDisable() {
    // Dropping the subscription keeps the lambda, which uses this presenter, from being called
    // while it is disabled or after it is gone.
    modalShows_.Reset();
    UnassignPlayerCardCams();
}

void MatchEffectsPresenter::OnDestroy() {
    UnassignPlayerCardCams();
    // The cards have no parent, so destroying the presenter's object would not take them along.
    DestroyAnimatedPlayerCards();
}

void MatchEffectsPresenter::ShowMatchEffect(bool matchHasLiveClips, const MatchAction& matchAction,
                                            float timeDurationInSeconds, bool matchHasEndedInfo) {
    // Set before the callbacks run, so that a listener which asks the presenter already sees the
    // new value.
    hasLiveClips = matchHasLiveClips;
    Call(OnEffectStart);
    if (hasLiveClips)
        Call(OnEffectWithMatchClipStart);
    const auto& p1 = matchAction.p1;
    const auto& p2 = matchAction.p2;
    PrepareHolders();
    // StartEffect computes the end time from this, so it must be set before one of the show
    // methods is called.
    totalAnimationLength = timeDurationInSeconds;
    // For a match that has ended, the start callbacks have run and the holders are reset, but no
    // effect is shown.
    if (matchHasEndedInfo)
        return;
    switch (matchAction.effect) {
    case MatchEffect::GOAL:
        if (p1)
            ShowGoalEffect(p1);
        break;
    case MatchEffect::SUBSTITUTION:
        // A substitution needs both players: p1 goes to the left card and p2 to the right one.
        if (p1 && p2)
            ShowSubCardEffect(p1, p2);
        break;
    case MatchEffect::PENALTYGIVEN:
        ShowPenaltyGivenEffect();
        break;
    case MatchEffect::PENALTYMISS:
        if (p1)
            ShowPenaltyMissEffect(p1);
        break;
    case MatchEffect::INJURY:
        if (p1)
            ShowInjuryEffect(p1);
        break;
    case MatchEffect::YELLOW:
        if (p1)
            ShowYellowCardEffect(p1);
        break;
    case MatchEffect::YELLOWRED:
        if (p1)
            ShowYellowRedCardEffect(p1);
        break;
    case MatchEffect::RED:
        if (p1)
            ShowRedCardEffect(p1);
        break;
    case MatchEffect::TACTICSCHANGE:
        // The tactics picture is left out while live clips run; the start callbacks above have
        // still been called.
        if (!hasLiveClips)
            ShowChangeTacticsEffect();
        break;
    case MatchEffect::BRUT:
        if (p1) {
            // The damage takes a side route to the card: InstantiateAnimatedPlayerCard reads these
            // two fields once the card is made and clears them, so they must be set before the
            // show method is called.
            setBrutality = true;
            brutalityDamage = matchAction.amount;
            ShowBrutalityEffect(p1);
        }
        break;
    default:
        break;
    }
}

// Puts the holders at their starting points. The centre holder starts on the left at -650, stops
// at 0 and leaves to the right at 650, so without this reset a second centre effect would come in
// from the wrong side.
void MatchEffectsPresenter::PrepareHolders() {
    SetLocalX(leftHolder, -kOffScreen);
    SetLocalX(centerHolder, -kOffScreen);
    SetLocalX(rightHolder, kOffScreen);
    if (effectPanelCanvasGroup)
        effectPanelCanvasGroup->SetAlpha(0);
}

// Shared form of the one-player effects: picture on the left, card on the right. The card must
// exist before StartEffect, which slides whatever the card handles refer to at that moment. The
// pose is a PlayerAnimation value passed as an int; the card's header includes the presenter's, so
// the presenter's header could not name that nested enum without a circular include.
void MatchEffectsPresenter::ShowRightCardEffect(std::shared_ptr<MatchPlayer> player,
                                                const platform::SpritePtr& sprite, int pose,
                                                std::function<void()> onAnimationInComplete) {
    SetSprite(leftImageComponent, sprite);
    DestroyAnimatedPlayerCards();
    InstantiateAnimatedPlayerCard(std::move(player), Alignment::RIGHT, pose);
    StartEffect(AnimationType::SIDES, std::move(onAnimationInComplete));
}

void MatchEffectsPresenter::ShowGoalEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    ShowRightCardEffect(std::move(rightPlayer), spriteGoal, static_cast<int>(CardAnimation::GOAL), [this] {
        // Checked when the slide-in ends, not when the effect is requested. With live clips the
        // overlay adds no cheering of its own.
        if (auto* sounds = Sounds(); sounds && !hasLiveClips)
            sounds->matchGoalCheering.Play();
    });
}

void MatchEffectsPresenter::ShowPenaltyGivenEffect() {
    SetSprite(leftImageComponent, spritePenaltyGiven);
    // No player is involved here, so a whistle takes the place of the card on the right.
    InstantiateEffect(animatedWhistle, rightHolder);
    StartEffect(AnimationType::SIDES, [this] {
        if (auto* sounds = Sounds(); sounds && !hasLiveClips) {
            sounds->matchPenaltyGiven.Play();
            sounds->matchHalfTimeWhistle.Play();
        }
    });
}

void MatchEffectsPresenter::ShowPenaltyMissEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    ShowRightCardEffect(std::move(rightPlayer), spritePenaltyMiss,
                        static_cast<int>(CardAnimation::PENALTY_MISS), [this] {
                            if (auto* sounds = Sounds(); sounds && !hasLiveClips)
                                sounds->matchPenaltyMiss.Play();
                        });
}

void MatchEffectsPresenter::ClappingThenAnnouncer() {
    auto* sounds = Sounds();
    if (!sounds)
        return;
    sounds->matchSubstitutionsClappingForInjuries.Play();
    // The clapping plays with or without live clips; the announcer is for matches without them.
    if (hasLiveClips)
        return;
    // The announcer speaks even when the overlay has gone by then.
    platform::Tweens::DelayedCall(3, [] {
        // Looked up again because the sound manager may be gone three seconds later. The lambda
        // captures nothing, so it needs no owner.
        if (auto* later = Sounds())
            later->matchStadiumAnnouncer.Play();
    });
}

void MatchEffectsPresenter::ShowInjuryEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    ShowRightCardEffect(std::move(rightPlayer), spriteInjury, static_cast<int>(CardAnimation::NO_ANIMATION),
                        [this] { ClappingThenAnnouncer(); });
}

void MatchEffectsPresenter::ShowBrutalityEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    ShowRightCardEffect(std::move(rightPlayer), spriteBrutality,
                        static_cast<int>(CardAnimation::NO_ANIMATION), [this] { ClappingThenAnnouncer(); });
}

void MatchEffectsPresenter::ShowYellowCardEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    ShowRightCardEffect(std::move(rightPlayer), spriteCardYellow,
                        static_cast<int>(CardAnimation::YELLOW_CARD), [this] {
                            if (auto* sounds = Sounds(); sounds && !hasLiveClips)
                                sounds->matchBooing.Play();
                        });
}

void MatchEffectsPresenter::ShowRedCardEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    // A straight red and a second yellow use the same pose and sound and differ in the picture.
    ShowRightCardEffect(std::move(rightPlayer), spriteCardRed, static_cast<int>(CardAnimation::RED_CARD),
                        [this] {
                            if (auto* sounds = Sounds(); sounds && !hasLiveClips)
                                sounds->matchBooing.Play();
                        });
}

void MatchEffectsPresenter::ShowYellowRedCardEffect(std::shared_ptr<MatchPlayer> rightPlayer) {
    ShowRightCardEffect(std::move(rightPlayer), spriteCardYellowRed,
                        static_cast<int>(CardAnimation::RED_CARD), [this] {
                            if (auto* sounds = Sounds(); sounds && !hasLiveClips)
                                sounds->matchBooing.Play();
                        });
}

void MatchEffectsPresenter::ShowSubCardEffect(std::shared_ptr<MatchPlayer> leftPlayer,
                                              std::shared_ptr<MatchPlayer> rightPlayer) {
    DestroyAnimatedPlayerCards();
    const int still = static_cast<int>(CardAnimation::NO_ANIMATION);
    InstantiateAnimatedPlayerCard(std::move(leftPlayer), Alignment::LEFT, still);
    InstantiateAnimatedPlayerCard(std::move(rightPlayer), Alignment::RIGHT, still);
    // Both cards start at half size, the midpoint from which SubstitutionExchange shrinks one and
    // enlarges the other.
    for (const auto& side : {spawnedAnimatedPlayerCardLeft, spawnedAnimatedPlayerCardRight})
        if (auto* anchor = side.Get())
            anchor->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    arrowDown_ = InstantiateEffect(subArrowDown, leftHolder);
    arrowUp_ = InstantiateEffect(subArrowUp, rightHolder);
    if (arrowDown_)
        arrowDown_->GetTransform().SetLocalPosition({20, 40, 0});
    if (arrowUp_)
        arrowUp_->GetTransform().SetLocalPosition({-20, -40, 0});
    // The arrows slide in with their holders but stay invisible until the exchange fades them in.
    for (auto* arrow : {arrowDown_, arrowUp_})
        if (auto* group = arrow ? arrow->GetComponent<platform::FadeGroup>() : nullptr)
            group->SetAlpha(0);
    StartEffect(AnimationType::SIDES, [this] {
        ClappingThenAnnouncer();
        // The exchange starts a quarter of a second after the slide-in has ended. It takes the
        // cards' current positions as its starting points, so it must not run while they are still
        // being moved in.
        platform::Tweens::DelayedCall(
            0.25f, [this] { SubstitutionExchange(); },
            platform::Weak<void>(WeakThis<MatchEffectsPresenter>()));
    });
}

// Shows the change: the left card shrinks from 0.5 to 0.4 and fades to 0.3, while the right one
// grows from 0.5 to 0.6. Both shift 0.35 to the right, so without live clips they go from -3.65 to
// -3.3 and from 3.65 to 4.
void MatchEffectsPresenter::SubstitutionExchange() {
    const auto owner = platform::Weak<void>(WeakThis<MatchEffectsPresenter>());
    auto exchange = [&owner](platform::SceneObject* anchor, float scale) {
        if (!anchor)
            return;
        auto p = anchor->GetTransform().LocalPosition();
        platform::Tweens::Scale(anchor, scale, kExchangeTime)
            .SetEase(platform::Ease::InOutQuad)
            .SetOwner(owner);
        platform::Tweens::MoveLocal(anchor, {p.x + 0.35f, p.y, p.z}, kExchangeTime)
            .SetEase(platform::Ease::InOutQuad)
            .SetOwner(owner);
    };
    exchange(spawnedAnimatedPlayerCardLeft.Get(), 0.4f);
    exchange(spawnedAnimatedPlayerCardRight.Get(), 0.6f);
    if (auto* left = matchEffectAnimatedPlayerCardLeft.Get(); left && left->canvasGroup) {
        // These tweens belong to the presenter, and the card may be destroyed before they finish,
        // so the fade checks a weak handle on every step instead of trusting a plain pointer.
        auto group = left->canvasGroup->WeakThis<platform::FadeGroup>();
        platform::Tweens::Value(left->canvasGroup->Alpha(), 0.3f, kExchangeTime,
                                [group](float a) {
                                    if (auto* g = group.Get())
                                        g->SetAlpha(a);
                                })
            .SetEase(platform::Ease::InOutQuad)
            .SetOwner(owner);
    }
    for (auto* arrow : {arrowDown_, arrowUp_}) {
        auto* group = arrow ? arrow->GetComponent<platform::FadeGroup>() : nullptr;
        if (!group)
            continue;
        // Here the group is held by a plain pointer, and the tween is therefore also given the
        // arrow as its target.
        platform::Tweens::Value(group->Alpha(), 1.0f, 0.2f, [group](float a) { group->SetAlpha(a); })
            .SetTarget(arrow)
            .SetOwner(owner);
    }
    // The arrows cross half-way: the down arrow falls from 40 to -20 and the up arrow climbs from
    // -40 to 20, 60 pixels each.
    if (arrowDown_)
        platform::Tweens::MoveLocalY(arrowDown_, -20, kExchangeTime)
            .SetEase(platform::Ease::InOutQuad)
            .SetOwner(owner);
    if (arrowUp_)
        platform::Tweens::MoveLocalY(arrowUp_, 20, kExchangeTime)
            .SetEase(platform::Ease::InOutQuad)
            .SetOwner(owner);
}

void MatchEffectsPresenter::ShowChangeTacticsEffect() {
    SetSprite(centerImageComponent, spriteTactics);
    StartEffect(AnimationType::CENTER, nullptr);
}

// Every effect passes through here last, with its cards and pictures ready. It moves in the centre
// holder or both sides, fades in the panel, and sets up to two timers: one for the callback when
// the slide-in ends and one for EndEffect. Centre effects leave the cards alone.
void MatchEffectsPresenter::StartEffect(AnimationType animationType,
                                        std::function<void()> onAnimationInComplete) {
    activeEffectType = animationType;
    // Makes EndEffect ready again after the previous effect set the flag.
    effectIsEnding = false;
    const auto owner = platform::Weak<void>(WeakThis<MatchEffectsPresenter>());
    if (animationType == AnimationType::CENTER) {
        if (centerHolder)
            platform::Tweens::MoveLocalX(centerHolder, 0, animationInTime)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
    } else {
        auto slideCard = [&](platform::SceneObject* anchor, float side) {
            if (!anchor)
                return;
            auto p = anchor->GetTransform().LocalPosition();
            // With live clips the cards go further out and lower, at half size, to 6.5 units from
            // the centre instead of 3.65, which leaves the middle free. Without clips they keep
            // their height.
            platform::Vec3 to =
                hasLiveClips ? platform::Vec3{6.5f * side, -2.1f, 0} : platform::Vec3{3.65f * side, p.y, 0};
            if (hasLiveClips)
                anchor->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
            platform::Tweens::MoveLocal(anchor, to, animationInTime)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
        };
        slideCard(spawnedAnimatedPlayerCardLeft.Get(), -1);
        slideCard(spawnedAnimatedPlayerCardRight.Get(), 1);
        // The holders follow the same idea in pixels: 200 to each side with live clips, 75
        // without.
        const float sideX = hasLiveClips ? 200.0f : 75.0f;
        if (leftHolder)
            platform::Tweens::MoveLocalX(leftHolder, -sideX, animationInTime)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
        if (rightHolder)
            platform::Tweens::MoveLocalX(rightHolder, sideX, animationInTime)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
    }
    // In the template the panel's fade group sits on the presenter's own object, so a tween owned
    // by the presenter can hold it by plain pointer.
    if (auto* panel = effectPanelCanvasGroup)
        platform::Tweens::Value(panel->Alpha(), 1, animationInTime, [panel](float a) {
            panel->SetAlpha(a);
        }).SetOwner(owner);
    if (onAnimationInComplete)
        platform::Tweens::DelayedCall(animationInTime, std::move(onAnimationInComplete), owner);
    // The end is timed so that the slide-out finishes at the full length: with a total of 5
    // seconds and slides of 0.5 each, EndEffect runs at 4 and the overlay is out at 5. The total
    // has to exceed both slides together for this delay to be positive.
    platform::Tweens::DelayedCall(
        totalAnimationLength - animationInTime - animationOutTime, [this] { EndEffect(); }, owner);
}

// Moves out the same parts that StartEffect moved in, chosen by activeEffectType, and fades the
// panel to 0. EndEffectInstant passes a time of 0. The cards are moved but not destroyed here;
// that is left to the caller.
void MatchEffectsPresenter::SlideOut(float time) {
    const auto owner = platform::Weak<void>(WeakThis<MatchEffectsPresenter>());
    if (activeEffectType == AnimationType::CENTER) {
        if (centerHolder)
            platform::Tweens::MoveLocalX(centerHolder, kOffScreen, time)
                .SetEase(animationOutEaseType)
                .SetOwner(owner);
    } else {
        // The sides slide out with the in-ease.
        auto slideCard = [&](platform::SceneObject* anchor, float x) {
            if (!anchor)
                return;
            auto p = anchor->GetTransform().LocalPosition();
            platform::Tweens::MoveLocal(anchor, {x, p.y, 0}, time)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
        };
        slideCard(spawnedAnimatedPlayerCardLeft.Get(), -kCardsOut);
        slideCard(spawnedAnimatedPlayerCardRight.Get(), kCardsOut);
        if (leftHolder)
            platform::Tweens::MoveLocalX(leftHolder, -kOffScreen, time)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
        if (rightHolder)
            platform::Tweens::MoveLocalX(rightHolder, kOffScreen, time)
                .SetEase(animationInEaseType)
                .SetOwner(owner);
    }
    if (auto* panel = effectPanelCanvasGroup)
        platform::Tweens::Value(panel->Alpha(), 0, time, [panel](float a) {
            panel->SetAlpha(a);
        }).SetOwner(owner);
}

void MatchEffectsPresenter::EndEffect() {
    // Once the flag is set, further calls stop here until StartEffect clears it.
    if (effectIsEnding)
        return;
    Call(OnEffectEnd);
    effectIsEnding = true;
    // Away from the match page nothing on screen changes and the cards stay until the overlay goes.
    if (!OnMatchPage())
        return;
    SlideOut(animationOutTime);
    // The weak handle stands in for an owner: the call still comes and writes its log line if the
    // presenter is gone, but then touches no cards.
    const auto self = WeakThis<MatchEffectsPresenter>();
    platform::Tweens::DelayedCall(animationOutTime, [self] {
        if (auto* presenter = self.Get()) {
            // The cameras go first, since destroying the cards also clears the handles through
            // which they are found.
            presenter->UnassignPlayerCardCams();
            presenter->DestroyAnimatedPlayerCards();
        }
        DebugLog::Log("On Effect END");
    });
}

// Ends the effect without a wait. Unlike EndEffect it removes the cards on any page, not just the
// match page, and does not look at effectIsEnding.
void MatchEffectsPresenter::EndEffectInstant() {
    Call(OnEffectEnd);
    if (OnMatchPage())
        SlideOut(0);
    UnassignPlayerCardCams();
    DestroyAnimatedPlayerCards();
}

// Counts left and right cards. A middle card is not recorded in these handles, so it does not show
// up here.
bool MatchEffectsPresenter::hasCardSpawned() const {
    return spawnedAnimatedPlayerCardLeft.Alive() || spawnedAnimatedPlayerCardRight.Alive();
}

// Does nothing for a side whose card or anchor is gone, so it can be called with one card, both or
// none.
void MatchEffectsPresenter::UnassignPlayerCardCams() {
    auto unassign = [](const platform::Weak<MatchEffectAnimatedPlayerCard>& card,
                       const platform::Weak<platform::SceneObject>& anchor) {
        auto* c = card.Get();
        if (c && anchor.Alive() && c->cardCameraAssigner)
            c->cardCameraAssigner->UnassignCamera();
    };
    unassign(matchEffectAnimatedPlayerCardLeft, spawnedAnimatedPlayerCardLeft);
    unassign(matchEffectAnimatedPlayerCardRight, spawnedAnimatedPlayerCardRight);
}

MatchEffectAnimatedPlayerCard*
MatchEffectsPresenter::InstantiateAnimatedPlayerCard(std::shared_ptr<MatchPlayer> cardInfo,
                                                     Alignment alignment, int playerAnimation) {
    // Created without a parent, so the card does not move or fade with the overlay panel.
    auto* object = platform::Resources::Instantiate(animatedPlayerCardNew, nullptr);
    auto* card = object ? object->GetComponent<MatchEffectAnimatedPlayerCard>() : nullptr;
    // A template without the card component gives no usable card, so its object is removed again
    // instead of being left in the scene.
    if (!card) {
        if (object)
            object->Destroy();
        return nullptr;
    }
    card->GenerateCard(std::move(cardInfo), alignment, static_cast<CardAnimation>(playerAnimation));
    // Must follow GenerateCard, because the hit is worked out from the player stored there.
    // Clearing the flag makes it a one-time order, so in an effect with two cards the first would
    // use it up.
    if (setBrutality) {
        setBrutality = false;
        card->BrutalityEffect(static_cast<float>(brutalityDamage));
        brutalityDamage = 0;
    }
    // Roots at 2000 and -2000 keep the cards of the two sides out of each other's card cameras.
    // The model holder is a child of the root and moves along, and since all cards of a side shift
    // equally, the spacing of their models stays. A card still shown on that side is destroyed
    // before its handle is replaced.
    auto remember = [&](float x, platform::Weak<MatchEffectAnimatedPlayerCard>& shown,
                        platform::Weak<platform::SceneObject>& anchor) {
        object->GetTransform().SetPosition({x, -1.35f, 0});
        if (auto* old = shown.Get())
            old->GetSceneObject().Destroy();
        shown = card->WeakThis<MatchEffectAnimatedPlayerCard>();
        anchor = card->cardAnchor ? card->cardAnchor->WeakThis() : platform::Weak<platform::SceneObject>{};
    };
    // A middle card matches neither case: it stays where it was made, and the caller has to
    // destroy it through the returned pointer.
    if (alignment == Alignment::RIGHT)
        remember(2000, matchEffectAnimatedPlayerCardRight, spawnedAnimatedPlayerCardRight);
    else if (alignment == Alignment::LEFT)
        remember(-2000, matchEffectAnimatedPlayerCardLeft, spawnedAnimatedPlayerCardLeft);
    return card;
}

void MatchEffectsPresenter::DestroyAnimatedPlayerCards() {
    for (auto* shown : {&matchEffectAnimatedPlayerCardLeft, &matchEffectAnimatedPlayerCardRight}) {
        if (auto* card = shown->Get())
            card->GetSceneObject().Destroy();
        // Cleared here so that hasCardSpawned turns false at once, whenever the objects themselves
        // are taken down.
        shown->Reset();
    }
    spawnedAnimatedPlayerCardLeft.Reset();
    spawnedAnimatedPlayerCardRight.Reset();
}

// Takes a resource name and gives null when the parent, the name or the template is missing, so
// callers check before they place the result. The new object sits centred in its holder at full
// size.
platform::SceneObject* MatchEffectsPresenter::InstantiateEffect(const std::string& obj,
                                                                platform::SceneObject* parent) {
    if (!parent || obj.empty())
        return nullptr;
    auto* made = platform::Resources::Instantiate(obj, parent);
    if (!made)
        return nullptr;
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalEulerAngles({0, 0, 0});
    made->GetTransform().SetLocalScale({1, 1, 1});
    return made;
}

void MatchEffectsPresenter::SetSprite(platform::Image* element, const platform::SpritePtr& picture) {
    if (!element)
        return;
    // Needed because the template and ClearDummies leave the pictures inactive.
    element->GetSceneObject().SetActive(true);
    element->SetSprite(picture);
}

// Sets neither the holders' starting points nor hasLiveClips nor totalAnimationLength, so the
// caller needs these in place beforehand. The whistle is shown for any effect passed in, but its
// sound is played for HALFTIME.
void MatchEffectsPresenter::ShowWhistleEffect(MatchEffect effect) {
    InstantiateEffect(animatedWhistle, centerHolder);
    StartEffect(AnimationType::CENTER, [this, effect] {
        if (auto* sounds = Sounds(); sounds && !hasLiveClips && effect == MatchEffect::HALFTIME)
            sounds->matchHalfTimeWhistle.Play();
    });
}

// Brings the overlay back to its empty state: no cards, holders off screen, pictures hidden and
// effect objects removed.
void MatchEffectsPresenter::ClearDummies() {
    DestroyAnimatedPlayerCards();
    PrepareHolders();
    for (auto* element : {leftImageComponent, centerImageComponent, rightImageComponent})
        if (element)
            element->GetSceneObject().SetActive(false);
    for (auto* holder : {leftHolder, centerHolder, rightHolder}) {
        if (!holder)
            continue;
        // A fade group marks the whistles and arrows made by BuildEffectObject. The holders' own
        // pictures are created without one, so they stay for the next effect.
        for (auto& child : holder->Children())
            if (child->GetComponent<platform::FadeGroup>())
                child->Destroy();
    }
    // The arrows were children of the holders and have just been destroyed; these plain pointers
    // would not notice that by themselves.
    arrowDown_ = arrowUp_ = nullptr;
}

} // namespace Quorvela
