/*
 * Runs a booster card through two separate paths. SetCard prepares a card to choose: a tap raises
 * or lowers it, and its button sends it through Toggle and Move to the centre, then to the team's
 * slot, where the match bar takes over. SetActiveCard instead shows a card that is already in
 * play, flying it to a container or placing it there at once. Both paths share the card view and
 * the particle bursts, which are picked by cardType. Controller and containers are held weakly and
 * looked up again when a delayed step needs them.
 */
#include "presentation/matchcards/BoosterCard.h"

#include "core/Config.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "match/controller/MatchController.h"
#include "match/page/MatchBar.h"
#include "match/page/Match_Slide.h"
#include "model/Match.h"
#include "model/MatchCard.h"
#include "model/MatchClub.h"
#include "presentation/matchcards/MatchCard2D.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

using R = RarityConfig::Rarity;

} // namespace

// The card starts invisible. SetActiveCard raises the alpha to 1, whereas SetCard leaves it
// untouched.
void BoosterCard::Awake() {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
}

// The pair is the large burst first, then the small one. Card types without an effect give two
// nulls, which PlayBurst takes as nothing to play.
std::pair<ParticleEmitter*, ParticleEmitter*> BoosterCard::Bursts() const {
    switch (cardType) {
    case MatchCardType::CROSSHAIR:
        return {attSysm, miniAttSysm};
    case MatchCardType::BLITZ_ATTACK:
        return {midSysm, miniMidSysm};
    case MatchCardType::DEFENSIVE_WALL:
        return {defSysm, miniDdefSysm};
    default:
        return {nullptr, nullptr};
    }
}

void BoosterCard::PlayBurst(bool large) const {
    const auto [big, small] = Bursts();
    if (auto* burst = large ? big : small)
        burst->Play();
}

// The button turns grey but still reacts: a press explains through the assistant manager why the
// card can't be used. The message is moved into the callback because it is needed long after this
// call has returned.
void BoosterCard::Locked(const std::string& buttonText, std::string message) {
    if (!activateButton)
        return;
    activateButton->Setup(buttonText, MainButtonColorPreset::GREY_DISABLED, [message = std::move(message)] {
        auto* feedback = FeedbackModal::Instance();
        if (!feedback)
            return;
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"), message, StaffType::ASSISTANT_MANAGER,
                            false);
        // Replaces whatever handler the modal held before, so that closing this notice does not
        // set off an action meant for an earlier one.
        feedback->OnHide = [] {};
    });
}

void BoosterCard::SetCard(std::shared_ptr<MatchCard> matchCard, platform::SceneObject* centerContainer,
                          platform::SceneObject* targetContainer, MatchBarTeam team,
                          MatchController* controller) {
    if (!matchCard)
        return;
    thisCard = matchCard;
    _controller = controller ? controller->WeakThis<MatchController>() : platform::Weak<MatchController>();
    _centerContainer =
        centerContainer ? centerContainer->WeakThis() : platform::Weak<platform::SceneObject>();
    _teamContainer = targetContainer ? targetContainer->WeakThis() : platform::Weak<platform::SceneObject>();
    // The card as handed in is kept apart from thisCard, which may be swapped for a template
    // below. The match bar later receives this one, while the view and OnBoosterClick work with
    // thisCard.
    _matchCard = matchCard;
    _team = team;

    const MatchCardType type = matchCard->Type;
    // The debug club sees the cards as they are, and only in a debug build: in a release build its fixed
    // club id would unlock them for whoever holds it.
    const bool debugClub = Config::DEBUG() && DataManager::Instance().CurrentClubIsHalviks();
    // The tutorial is tested first and so overrides the club rules. Its cards are common templates
    // whatever rarity was passed in.
    if (controller && controller->isTut) {
        thisCard =
            MatchCard::CreateMatchCardTemplate(type, R::COMMON, type == MatchCardType::CROSSHAIR ? 1 : 0);
    } else if (!debugClub) {
        // Outside the tutorial and the debug club, only CROSSHAIR can be activated. The used flag
        // is set on the fresh template, not on the caller's card, and it keeps the Activate setup
        // further down from overwriting the locked button.
        thisCard = MatchCard::CreateMatchCardTemplate(type, R::COMMON, 1);
        if (type != MatchCardType::CROSSHAIR) {
            thisCard->UsedInMatch = true;
            Locked(LocalizeHelper::Get("Misc/Coming soon"), "Locked");
        }
    } else if (type == MatchCardType::NONE) {
        // Here no used flag is needed: the type NONE alone fails the Activate condition below, so
        // the locked button stays.
        thisCard = MatchCard::CreateMatchCardTemplate(MatchCardType::NONE, R::COMMON, 0);
        Locked(LocalizeHelper::Get("Matches/Undiscovered"),
               LocalizeHelper::Get("Staff/Staff_modals/matchcardslocked"));
    }
    // Must come after the branches above, since they decide which card is displayed.
    if (matchCard2D)
        matchCard2D->Setup(thisCard, false);
    if (boosterClick)
        boosterClick->OnButtonClick = [this] {
            // The flag is read at each tap, so disabling the boosters later also affects cards
            // that are already set up.
            if (!boostersDisabled)
                Toggle(false);
        };
    if (!thisCard->UsedInMatch && thisCard->Type != MatchCardType::NONE && activateButton)
        activateButton->Setup(LocalizeHelper::Get("Misc/Activate"), MainButtonColorPreset::ORANGE_IMPORTANT,
                              [this] {
                                  if (TutorialManager::IsNotComplete(TutorialState::MATCH_BOOSTER_USED))
                                      TutorialManager::MarkComplete(TutorialState::MATCH_BOOSTER_USED);
                                  Toggle(true);
                              });
}

// Handles both the tap that selects a card and the press that activates it. While the controller
// has the match buttons locked, neither changes any state or reaches OnBoosterClick.
void BoosterCard::Toggle(bool activate) {
    auto* controller = _controller.Get();
    if (controller && controller->MatchButtonsLocked())
        return;
    if (activate) {
        // Both controls disappear before the flight begins, so the card can't be activated a
        // second time or lowered on its way.
        if (activateButton)
            activateButton->GetSceneObject().SetActive(false);
        if (boosterClick)
            boosterClick->GetSceneObject().SetActive(false);
        Move();
    } else {
        boosterSelected = !boosterSelected;
        platform::Tweens::MoveLocalY(&GetSceneObject(), boosterSelected ? RAISED_Y : LOWERED_Y, 0.2f)
            .SetEase(platform::Ease::InCubic);
    }
    // A tap reports false whether the card went up or down, so a listener that needs the direction
    // has to look at boosterSelected, which has already been flipped.
    if (OnBoosterClick)
        OnBoosterClick(thisCard, activate);
}

void BoosterCard::Move() {
    auto* object = &GetSceneObject();
    auto owner = platform::Weak<void>(WeakThis<BoosterCard>());
    // Without a centre container the card stays where it is, and burst and sound start
    // immediately.
    if (auto* centre = _centerContainer.Get())
        platform::Tweens::Move(object, centre->GetTransform().Position(), 0.2f)
            .SetEase(platform::Ease::InCubic)
            .OnComplete([this] { CardAnimation(); })
            .SetOwner(owner);
    else
        CardAnimation();
    platform::Tweens3D::RotateAround(object, {0, -1, 0}, -360, 1.0f,
                                     platform::Eases3D::Of(platform::Ease::InOutQuad))
        .SetDelay(0.1f)
        .SetOwner(owner);
    platform::Tweens::DelayedCall(
        2.5f,
        [this, object, owner] {
            // The slot is looked up only now, 2.5 after the start, as it may have gone in the
            // meantime. In that case the card just shrinks in place.
            if (auto* slot = _teamContainer.Get())
                platform::Tweens::Move(object, slot->GetTransform().Position(), 0.3f).SetOwner(owner);
            // The completion hangs on the scaling and not on the move, because the scaling runs
            // even when there is no slot. The hand-over to the match bar therefore does not depend
            // on the slot.
            platform::Tweens::Scale(object, {SLOT_SCALE, SLOT_SCALE, 1}, 0.3f)
                .OnComplete([this] {
                    OnBoosterAnimComplete();
                    GetSceneObject().SetActive(false);
                    auto* controller = _controller.Get();
                    // The current slide may be of another kind or missing. The cast then gives
                    // null and the bar is not told about the card.
                    auto* slide =
                        controller ? dynamic_cast<Match_Slide*>(controller->_matchSlide.Get()) : nullptr;
                    if (slide && slide->matchbar)
                        slide->matchbar->EnableActiveMatchCard(_team, _matchCard);
                })
                .SetOwner(owner);
        },
        owner);
}

void BoosterCard::CardAnimation() {
    PlayBurst(true);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.matchBooster.Play();
}

// Called at the end of the flight into the slot, so the scripted tutorial waits until the card has
// landed before it continues.
void BoosterCard::OnBoosterAnimComplete() {
    PlayBurst(false);
    auto* controller = _controller.Get();
    if (controller && controller->matchRunningType == MatchControllerData::MatchRunningType::TUTORIALMATCH)
        // The scripted tutorial match goes on.
        controller->OnContinue.Invoke();
}

void BoosterCard::SetActiveCard(MatchCardType type, platform::SceneObject* cont, bool topBarOnly,
                                MatchController* con, bool isHome, bool isTut) {
    std::shared_ptr<MatchCard> card;
    // In the tutorial the home side shows an uncommon CROSSHAIR whatever type was asked for. The
    // away side goes through the normal lookup.
    if (isHome && isTut) {
        card = MatchCard::CreateMatchCardTemplate(MatchCardType::CROSSHAIR, R::UNCOMMON, 1);
    } else {
        R rarity = R::COMMON;
        bool found = false;
        // The first held card of the type decides the rarity; further ones are ignored. With no
        // controller, no club or no such card, the rarity stays common and a warning is logged.
        if (auto club = con ? (isHome ? con->HomeClub() : con->AwayClub()) : nullptr)
            for (const auto& held : club->availableMatchCards)
                if (held && held->Type == type) {
                    rarity = held->Rarity;
                    found = true;
                    break;
                }
        if (!found)
            platform::Log::Warning("booster card: the club holds no card of type " +
                                   std::to_string(static_cast<int>(type)) + "; shown as common");
        card = MatchCard::CreateMatchCardTemplate(type, rarity, 1);
    }
    if (matchCard2D)
        matchCard2D->Setup(card, false);
    PlayBurst(false);
    auto* object = &GetSceneObject();
    // Without a container the target is the card's own position, so the moves below leave it in
    // place.
    const platform::Vec3 target = cont ? cont->GetTransform().Position() : object->GetTransform().Position();
    auto owner = platform::Weak<void>(WeakThis<BoosterCard>());
    if (topBarOnly) {
        object->GetTransform().SetLocalScale({SLOT_SCALE, SLOT_SCALE, SLOT_SCALE});
        // The alpha goes up only once the zero-length move has completed, so the card is not seen
        // at its old position first.
        platform::Tweens::Move(object, target, 0)
            .OnComplete([this] {
                if (canvasGroup)
                    canvasGroup->SetAlpha(1);
            })
            .SetOwner(owner);
        return;
    }
    // Two ping-pong loops of 0.8 turn the card to 170 degrees and back, ending at 1.6. Meanwhile
    // it shrinks to slot size in one step at 0.5, halfway through the flight of 1.0.
    platform::Tweens3D::RotateLocal(object, {0, 170, 0}, 0.8f,
                                    platform::Eases3D::Of(platform::Ease::InOutSine))
        .SetLoops(2, platform::LoopType::PingPong)
        .SetOwner(owner);
    platform::Tweens::DelayedCall(
        0.5f,
        [object] {
            object->GetTransform().SetLocalScale({SLOT_SCALE, SLOT_SCALE, 1});
        },
        owner);
    platform::Tweens::Move(object, target, 1.0f).SetOwner(owner);
    if (canvasGroup)
        canvasGroup->SetAlpha(1);
}

void BoosterCard::CancelTween() {
    platform::Tweens::CancelAll(&GetSceneObject());
}

BoosterCard* BoosterCard::Build(platform::SceneObject* parent, const std::string& name) {
    using P = TemplateBlocks;
    auto* object = &P::Child(parent, name, {200, 320}, {0, LOWERED_Y})->GetSceneObject();
    // Woken once its parts are wired.
    object->SetActive(false);
    auto* booster = object->AddComponent<BoosterCard>();
    booster->canvasGroup = object->AddComponent<platform::FadeGroup>();
    booster->matchCard2D = MatchCard2D::Build(object, "matchCard2D", 1.4f);
    booster->matchCard2D->GetSceneObject().GetTransform().SetLocalPosition({0, 40, 0});
    booster->matchCard2D->ToggleInteractivity(false);
    auto* click = &P::Child(object, "boosterClick", {190, 250}, {0, 40})->GetSceneObject();
    // The picture is fully transparent: it gives the click object an area of 190 by 250 over the
    // card without drawing anything.
    P::Picture(click, "area", {190, 250}, nullptr, {0, 0, 0, 0});
    booster->boosterClick = P::Input(click);
    booster->activateButton = P::Child(object, "activateButton", {200, 70}, {0, -125})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButton>();
    // This array and the names below run in parallel, so a new emitter has to go in at the same
    // index in both and the loop's count must grow with them.
    ParticleEmitter** emitters[] = {&booster->defSysm,      &booster->midSysm,     &booster->attSysm,
                                    &booster->miniDdefSysm, &booster->miniMidSysm, &booster->miniAttSysm};
    const char* names[] = {"defSysm", "midSysm", "attSysm", "miniDdefSysm", "miniMidSysm", "miniAttSysm"};
    for (int i = 0; i < 6; ++i)
        *emitters[i] = platform::SceneObject::Create(names[i], object)->AddComponent<ParticleEmitter>();
    // Awake runs from here, when canvasGroup is already set. Had the object been active from the
    // start, the null check in Awake would have skipped hiding the card.
    object->SetActive(true);
    return booster;
}

} // namespace Quorvela
