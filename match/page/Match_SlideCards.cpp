// The live slide's match cards: the button, the order, the pending card, the cards of both sides as the
// minutes report them, and the timers of cards that last several minutes.
#include "match/page/Match_Slide.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "match/controller/MatchController.h"
#include "match/page/LiveOrderForm.h"
#include "match/page/MatchCardsLiveMatch_Modal.h"
#include "match/page/MatchEnumNames.h"
#include "core/JsonRead.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCardEffect.h"
#include "presentation/matchcards/MatchSlideMatchCard.h"
#include "session/DataManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/GameCardManager.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using RunningType = MatchControllerData::MatchRunningType;

namespace {

// A term without a translation gives an empty string, as the callee's name says, so a label stays
// blank instead of showing its key.
std::string Tr(std::string_view term) {
    return platform::Localization::Instance().TranslateOrEmpty(term);
}

// Takes null, so callers can pass the object of a widget the slide may lack.
void Show(platform::SceneObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

} // namespace

// Null comes back without a controller or when the chosen side has no club. A home club that isn't
// the user's leads to the away club unchecked, so a non-null result doesn't prove that the user
// plays in this match.
std::shared_ptr<MatchClub> Match_Slide::OwnClub() const {
    const auto* c = Controller();
    if (!c)
        return nullptr;
    const auto home = c->HomeClub();
    if (home && home->ID == DataManager::Instance().CLUBID())
        return home;
    return c->AwayClub();
}

// Wires the button and then brings both match buttons and the waiting label to their starting
// state. Without the club or the button it returns early and leaves the label untouched.
void Match_Slide::SetupMatchCards() {
    const auto own = OwnClub();
    if (!own || !cardsModalButton)
        return;
    // Taken once from the length of the list at setup. UpdateHelpMessageCardsLeft later subtracts
    // matchCardUsed from it, so it must stay the starting count and not be lowered when a card is
    // played.
    amountOfUniqueCardsOwned = static_cast<int>(own->availableMatchCards.size());
    cardsModalButton->Setup(
        Tr("Matches/Match cards"), platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] {
            // Controller and club are fetched again at the click, because the state may have
            // changed since setup.
            auto* c = Controller();
            const auto club = OwnClub();
            // The same limit as the button's outside the tutorial: with one card used the chooser
            // still opens, with two it doesn't. A long-running card of the user's own blocks it as
            // well.
            if (!c || !club || c->matchCardUsed > 1 || OwnBoosterActive())
                return;
            const auto owner = WeakThis<Match_Slide>();
            // The handlers are attached at each opening, so cards that joined the list since the
            // last one get them too. Activation records the pending card; the end of the animation
            // then submits it.
            for (const auto& card : club->availableMatchCards) {
                if (!card)
                    continue;
                card->OnMatchActivate =
                    platform::OwnedCallback<MatchCard&>(owner, [this](MatchCard& played) { OnMatchCardActivation(played); });
                card->OnMatchActivationAnimationDone =
                    platform::OwnedCallback<MatchCard&>(owner, [this](MatchCard& played) { OnMatchCardAnimationDone(played); });
                card->IsLiveMatch = true;
            }
            auto* modals = ModalManager::Instance();
            if (!modals)
                return;
            // The cast gives null both when no modal came back and when it is of another type, so
            // one test covers both.
            auto* chooser =
                dynamic_cast<MatchCardsLiveMatch_Modal*>(modals->SetModal(ModalType::MATCH_CARDS_LIVE_MATCH));
            if (!chooser) {
                platform::Log::Error("the match-card chooser could not be opened");
                return;
            }
            // A copy of the list goes into the callback, so a later change to the club's list
            // doesn't alter what the chooser is given.
            const auto cards = club->availableMatchCards;
            // Has to be in place before Show, or the chooser would open without its cards.
            modals->OnBeforeShow = [chooser, cards] { chooser->Setup(cards); };
            modals->Show();
        }));
    UpdateMatchCardsButton();
    UpdatetacticsButton();
    if (labelCardPending)
        labelCardPending->SetText(Tr("Matches/Waiting for next stoppage of play"));
}

// Derives visibility and interactivity afresh from the current state, so it can be called after
// any change. Without a controller or a placed button nothing is updated, the count of cards left
// included.
void Match_Slide::UpdateMatchCardsButton() {
    auto* c = Controller();
    auto* placed = cardsModalButton ? cardsModalButton->PlacedPrefab() : nullptr;
    if (!c || !placed)
        return;
    // While a card waits for its stoppage of play, the button and its icon give way to the waiting
    // label.
    Show(&cardsModalButton->GetSceneObject(), !matchCardIsPending);
    if (imageCardsLeft)
        Show(&imageCardsLeft->GetSceneObject(), !matchCardIsPending);
    // The test below is "more than allowed": the tutorial goes dead after one card (1 > 0), an
    // ordinary match after two (2 > 1, while 1 > 1 still leaves it usable).
    const int allowed = c->isTut ? 0 : 1;
    // One of these conditions is enough to disable the button: penalties, a replay, the limit of
    // cards, a running card of the user's own, or the controller's lock.
    placed->SetIsInteractable(!(c->matchState == MatchControllerData::MatchState::PENALTIES ||
                                c->matchRunningType == RunningType::RELIVE || c->matchCardUsed > allowed ||
                                OwnBoosterActive() || c->MatchButtonsLocked()));
    UpdateHelpMessageCardsLeft();
}

void Match_Slide::UpdateHelpMessageCardsLeft() {
    const auto* c = Controller();
    if (!c)
        return;
    // A match allows two cards however many are owned: 5 owned and 1 used gives min(5, 2) - 1 = 1,
    // while 1 owned and none used also gives 1.
    const int left = std::min(amountOfUniqueCardsOwned, 2) - c->matchCardUsed;
    if (labelCardsLeft) {
        std::string text = Tr("Matches/Amount left");
        const std::string mark = "[amount]";
        // A translation that lacks the mark is shown as it stands, without a number.
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), std::to_string(left));
        labelCardsLeft->SetText(text);
    }
    // Grey from zero downwards, white while at least one card is left.
    if (imageCardsLeft)
        imageCardsLeft->SetColor(left < 1 ? platform::Color{0.33f, 0.33f, 0.33f, 1}
                                          : platform::Color{1, 1, 1, 1});
}

void Match_Slide::UpdateMatchButtons() {
    UpdateMatchCardsButton();
    UpdatetacticsButton();
}

// First step of playing a card: it is remembered, swiping is blocked and the buttons change, but
// nothing is sent yet. The order goes out from OnMatchCardAnimationDone.
void Match_Slide::OnMatchCardActivation(MatchCard& card) {
    const auto own = OwnClub();
    // Cleared first, because the test after the loop takes an empty pointer to mean that the card
    // wasn't found.
    pendingMatchCard.reset();
    // Matches by address, not by type, to get the shared pointer that already owns this card. A
    // card from outside the list is copied instead, since a bare reference can't be kept.
    if (own)
        for (const auto& candidate : own->availableMatchCards)
            if (candidate.get() == &card)
                pendingMatchCard = candidate;
    if (!pendingMatchCard)
        pendingMatchCard = std::make_shared<MatchCard>(card);
    // Ended by the release of the pitch effect, by the card's arrival if it has no effect, or by
    // WithdrawPendingCard.
    ToggleSlideLock(true);
    // Must be set before the buttons are updated, because the update reads it to hide the card
    // button.
    matchCardIsPending = true;
    UpdateMatchButtons();
    if (auto* c = Controller())
        c->SetMatchButtonsLocked(true);
}

// Second step: the chosen card moves from the overlay to the slide's own widget and the order is
// submitted. The card's use begins later, when a minute's report brings it to OnBoostUsed.
void Match_Slide::OnMatchCardAnimationDone(MatchCard& card) {
    auto* c = Controller();
    if (!c)
        return;
    GameCardManager::Hide();
    // Reuses the stored pointer when it is this very card; otherwise the widget gets a copy, which
    // doesn't depend on the lifetime of the reference.
    const auto face = pendingMatchCard && pendingMatchCard.get() == &card ? pendingMatchCard
                                                                          : std::make_shared<MatchCard>(card);
    if (matchSlideMatchCardPlayer)
        matchSlideMatchCardPlayer->Setup(face, c, true);
    Show(labelCardPending ? &labelCardPending->GetSceneObject() : nullptr, true);
    // An ordinary match asks the server and stops here. The rest is for the tutorial, which sends
    // nothing.
    if (!c->isTut) {
        PostSubmitChanges(static_cast<int>(card.Type), c->currentMinute);
        return;
    }
    // The tutorial plays the exchange itself: the card is used a second later and the tutorial goes on
    // two seconds after that.
    c->matchCardUsed = 1;
    // Shaped like an entry of a minute's report, so the tutorial's card goes through OnBoostUsed
    // like any other. The type is fixed, whichever card was played.
    auto use = std::make_shared<MatchReport::MatchCardParams>();
    use->team = DataManager::Instance().CLUBID();
    use->type = MatchCardType::CROSSHAIR;
    // OnBoostUsed adds this to the start minute, so a card used at minute 20 runs until 40. At
    // minute 0 it would count as instant and get no timer.
    use->mins = c->currentMinute;
    // Captured now, because the match minute may have moved on by the time the delayed call runs.
    const int minute = c->currentMinute;
    const auto owner = platform::Weak<void>(WeakThis<Match_Slide>());
    platform::Tweens::DelayedCall(
        1, [this, minute, use] { OnBoostUsed(minute, use, false); }, owner);
    platform::Tweens::DelayedCall(
        3,
        [this] {
            if (auto* controller = Controller())
                controller->OnContinue.Invoke();
        },
        owner);
    // Runs at once, ahead of both delayed calls.
    c->OnHideTutorialOverlay.Invoke(false);
}

// Sends one card order for the given minute. Type 0 stands for no card and sends nothing.
void Match_Slide::PostSubmitChanges(int card, int min) {
    auto* c = Controller();
    if (card == 0 || !c)
        return;
    const auto form = LiveOrderForm::Build(c->matchId, min, {LiveOrderForm::MatchCard(card)});
    LiveOrderForm::Log(form);
    // A weak owner, so the request doesn't keep the slide alive while the reply is on its way.
    const auto owner = WeakThis<Match_Slide>();
    APICallManager::Instance().Post(
        form, LiveOrderForm::ENDPOINT,
        APICallManager::SuccessCallback(owner,
                                        [this](const platform::Json& reply) { OnLiveChangeSuccess(reply); }),
        APICallManager::FailCallback(owner, [this](const std::string& error) { OnLiveChangeFailed(error); }));
}

// Undoes what activation and the end of the animation set up on the slide. It doesn't refresh the
// buttons, so a caller must run UpdateMatchButtons afterwards, as both reply handlers do.
void Match_Slide::WithdrawPendingCard() {
    if (matchSlideMatchCardPlayer)
        matchSlideMatchCardPlayer->ResetState();
    Show(labelCardPending ? &labelCardPending->GetSceneObject() : nullptr, false);
    pendingMatchCard.reset();
    matchCardIsPending = false;
    // Nothing else would lift the block set when the card was activated.
    ToggleSlideLock(false);
}

// A reply that arrives may still refuse the order. If it is accepted the card simply stays
// pending, until OnBoostUsed plays it.
void Match_Slide::OnLiveChangeSuccess(const platform::Json& reply) {
    if (DebugLog::DEBUG())
        DebugLog::Log("live change: " + reply.dump());
    // Acceptance is the default: a reply without a data object, or without the field in it, leaves
    // the card pending.
    bool success = true;
    if (const auto* data = JsonRead::Member(reply, "data"); data && data->is_object())
        JsonRead::Field(*data, "success", success);
    if (!success) {
        if (auto* c = Controller())
            c->OnLiveActionError.Invoke(MatchControllerData::MatchSkip::ORDERINPROGRESS);
        // Comes before the button update, which would otherwise still see a pending card and keep
        // the button hidden.
        WithdrawPendingCard();
    }
    UpdateMatchButtons();
}

// The request itself failed, so the card is taken back as after a refusal, but without raising
// OnLiveActionError.
void Match_Slide::OnLiveChangeFailed(const std::string& error) {
    DebugLog::Log("live change failed: " + error);
    WithdrawPendingCard();
    UpdateMatchButtons();
}

// A report names the type of a card but not its rarity, so the rarity is looked up in the list of
// the club that played it. The result is a new card from the template, not the object in the
// club's list.
std::shared_ptr<MatchCard> Match_Slide::CardFace(const MatchReport::MatchCardParams& params, bool own) const {
    const auto* c = Controller();
    const auto home = c ? c->HomeClub() : nullptr;
    const auto away = c ? c->AwayClub() : nullptr;
    std::shared_ptr<MatchClub> from;
    if (own)
        from = OwnClub();
    else
        from = home && home->ID == DataManager::Instance().CLUBID() ? away : home;
    // A type missing from the list (a replay between two other clubs) shows as common.
    RarityConfig::Rarity rarity = RarityConfig::Rarity::COMMON;
    if (from)
        for (const auto& card : from->availableMatchCards)
            if (card && card->Type == params.type) {
                // The first card of the type decides, should the club hold several with different
                // rarities.
                rarity = card->Rarity;
                break;
            }
    return MatchCard::CreateMatchCardTemplate(params.type, rarity);
}

// Plays a reported card in one of four ways: at once when catching up, as a replay of the user's
// own card, as the user's waiting card, or as the opponent's. Cards that last then get an entry
// that CheckCardTimers ends.
void Match_Slide::OnBoostUsed(int startMin, std::shared_ptr<MatchReport::MatchCardParams> params,
                              bool catchup) {
    auto* c = Controller();
    // Tested before the log line, which reads the type.
    if (!params)
        return;
    DebugLog::Log("OnBoostUsed:" + std::string(EnumName(params->type)));
    if (!c || c->_matchEnded || !c->matchActive)
        return;
    const auto home = c->HomeClub();
    MatchCardUsedInfo info;
    // A team other than the home club counts as away; without a home club the card goes to the
    // home side.
    info.MatchCardOwnerTeam = home && params->team != home->ID ? MatchBar::Team::AWAY : MatchBar::Team::HOME;
    info.Conditions = params->conditions;
    // A duration of 0 means the card acts once: no badge on the match bar, no timer and no running
    // booster.
    const bool instant = params->mins == 0;
    const bool own = params->team == DataManager::Instance().CLUBID();
    // Holds back further cards of the user's until CheckCardTimers ends this one.
    if (own && !instant)
        ownBoosterActive_ = true;
    const auto face = CardFace(*params, own);
    const MatchBar::Team owner = info.MatchCardOwnerTeam;
    const auto self = WeakThis<Match_Slide>();

    // The callback gives a bare reference, so the match bar gets its own copy to hold.
    auto badge = [this, owner, instant](MatchCard& card) {
        if (!instant && matchbar)
            matchbar->EnableActiveMatchCard(owner, std::make_shared<MatchCard>(card));
    };
    // For cards that didn't block swiping, the opponent's and replayed ones: the effect is stored
    // and the slide lock left alone.
    auto keep = platform::OwnedCallback<MatchCardEffect*>(
        self, [this, owner](MatchCardEffect* effect) { SetActiveMatchCardEffect(owner, effect); });
    // Where swiping was blocked for the card, the effect's release lifts the block.
    auto keepAndUnblock = platform::OwnedCallback<MatchCardEffect*>(self, [this, owner](MatchCardEffect* effect) {
        if (effect)
            effect->OnEffectLockStop =
                platform::OwnedCallback<>(WeakThis<Match_Slide>(), [this] { ToggleSlideLock(false); });
        SetActiveMatchCardEffect(owner, effect);
    });
    // Skips the card's flight and goes straight to badge and effect. It captures locals by
    // reference, so it may only be called within this function and must not be stored.
    auto instantiateAtOnce = [&] {
        matchSlideMatchCardPlayer->Setup(face, c, false);
        if (!instant && matchbar)
            matchbar->EnableActiveMatchCard(owner, face);
        matchSlideMatchCardPlayer->InstantiateMatchEffect(owner, c, info.Conditions, keepAndUnblock);
    };

    // Tested first, so a card met while catching up skips its animation whichever side played it.
    if (catchup) {
        if (matchSlideMatchCardPlayer)
            instantiateAtOnce();
    } else if (own && c->matchRunningType == RunningType::RELIVE) {
        // In a replay no card of the user's is waiting on the slide, so it is played in the
        // opponent's manner, on a widget of its own.
        if (auto* widget = matchSlideMatchCardPlayerRelive) {
            widget->Setup(face, c, false);
            widget->PlayOpponentCard(info, platform::OwnedCallback<MatchCard&>(self, badge), keep);
        }
    } else if (own) {
        // Whether this play made an effect, whose release then lifts the block.
        auto effectMade = std::make_shared<bool>(false);
        // No Setup here: OnMatchCardAnimationDone already gave this widget its card, and that
        // waiting card now plays.
        if (auto* widget = matchSlideMatchCardPlayer)
            widget->PlayPendingCard(info,
                                    platform::OwnedCallback<MatchCard&>(self,
                                                     [this, badge, effectMade](MatchCard& card) {
                                                         // The pending state ends when the card reports back,
                                                         // not when the minute's report arrives, so the
                                                         // button stays hidden during the animation.
                                                         matchCardIsPending = false;
                                                         UpdateMatchButtons();
                                                         badge(card);
                                                         // A card without a pitch effect has no lock to
                                                         // release.
                                                         if (!*effectMade)
                                                             ToggleSlideLock(false);
                                                     }),
                                    platform::OwnedCallback<MatchCardEffect*>(
                                        self, [keepAndUnblock, effectMade](MatchCardEffect* effect) {
                                            *effectMade = effect != nullptr;
                                            // The flag is shared because both callbacks outlive
                                            // this call. It must be set before the card callback
                                            // reads it, or swiping would be freed while the effect
                                            // still holds the block.
                                            keepAndUnblock(effect);
                                        }));
    } else if (auto* widget = matchSlideMatchCardOpponent) {
        widget->Setup(face, c, false);
        widget->PlayOpponentCard(info, platform::OwnedCallback<MatchCard&>(self, badge), keep);
    }

    if (!instant) {
        // The effect callback may have created this entry already, so an existing one is filled in
        // rather than replaced; replacing it would lose the stored effect.
        auto& entry = SideInfo(owner);
        if (!entry)
            entry = ActiveCardInfo{};
        entry->OwnCard = own;
        // A card of 15 minutes starting at 30 ends at 45. A second card on the same side
        // overwrites the end of the first.
        entry->TimerEnd = startMin + params->mins;
        // Points into the entry itself, so it must be cleared before that entry is reset.
        if (own)
            activeCardInfoUser = &*entry;
    }
    Show(labelCardPending ? &labelCardPending->GetSceneObject() : nullptr, false);
    UpdateMatchButtons();
}

// Keeps a weak reference, as the effect may be gone before the card's time is up. A null effect
// clears the reference but leaves the entry in place.
void Match_Slide::SetActiveMatchCardEffect(MatchBar::Team team, MatchCardEffect* effect) {
    auto& entry = SideInfo(team);
    if (!entry)
        entry = ActiveCardInfo{};
    entry->ActiveEffect = effect ? effect->WeakThis<MatchCardEffect>() : platform::Weak<MatchCardEffect>();
}

// Ignores the minute passed in and reads the controller's.
void Match_Slide::CheckCardTimers(int) {
    const auto* c = Controller();
    if (!c)
        return;
    for (MatchBar::Team team : {MatchBar::Team::HOME, MatchBar::Team::AWAY}) {
        auto& entry = SideInfo(team);
        // Ends at the final minute or later: with TimerEnd 45, a jump from 44 to 46 still ends the
        // card.
        if (!entry || c->currentMinute < entry->TimerEnd)
            continue;
        if (matchbar)
            matchbar->DisableActiveMatchCard(team);
        // The booster flag falls before the button update below, so that update can offer the next
        // card.
        if (entry->OwnCard) {
            ownBoosterActive_ = false;
            activeCardInfoUser = nullptr;
        }
        if (auto* effect = entry->ActiveEffect.Get())
            effect->StopAllEffects();
        // Resetting the entry destroys what this pointer refers to, so it is dropped first, also
        // where the entry isn't marked as the user's own.
        if (activeCardInfoUser == &*entry)
            activeCardInfoUser = nullptr;
        entry.reset();
        UpdateMatchButtons();
    }
}

// Stops the effects but keeps the entries with their end minutes, so CheckCardTimers can still
// take down the badges. The loop goes over addresses in order to change the entries themselves
// rather than copies.
void Match_Slide::HideFieldEffect() {
    for (auto* entry : {&activeCardInfoHome, &activeCardInfoAway})
        if (*entry) {
            if (auto* effect = (*entry)->ActiveEffect.Get())
                effect->StopAllEffects();
            (*entry)->ActiveEffect.Reset();
        }
}

// Removes the two match buttons and the pitch effects; the timers of running cards are left alone.
void Match_Slide::OnPenaltiesStarted() {
    Show(tacticsButton ? &tacticsButton->GetSceneObject() : nullptr, false);
    Show(cardsModalButton ? &cardsModalButton->GetSceneObject() : nullptr, false);
    HideFieldEffect();
}

} // namespace Quorvela
