/*
 * Runs the scouting slide from request to visible cards. Enabling it hides the views and posts for
 * the free agents; OnFreeAgents stores the batch, starts the countdowns and picks a view. A batch
 * with a new player goes through the search button, the laser scan and EndScan before
 * SetupPlayersView, while a known batch goes there directly. doAnimateSearchLabel is the shared
 * flag that keeps the dots and the scan sounds going, and clearing it lets both tasks run out.
 * When a countdown ends, a page reload is requested, which starts the cycle again.
 */
#include "squad/scouting/PlayersScouting_Slide.h"

#include "client/CountdownReload.h"
#include "squad/scouting/PlayersScouting_CardInfo.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <exception>

namespace Quorvela {
namespace {

using platform::Json;

// The object is activated before the fade because HideGroup and ResetViewHolders leave it
// inactive. A view missing from the layout is passed over.
void ShowGroup(platform::FadeGroup* group) {
    if (!group)
        return;
    group->GetSceneObject().SetActive(true);
    LeanTweenHelper::FadeInContent(group);
}

// Hides at once, without a fade, and leaves the alpha as it is.
void HideGroup(platform::FadeGroup* group) {
    if (group)
        group->GetSceneObject().SetActive(false);
}

// A free function without captures, so the countdown callbacks can pass it on without tying it to
// the slide.
void Reload() {
    if (auto* pages = PageManager::Instance())
        pages->ReloadPage();
}

} // namespace

std::string PlayersScouting_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Scouting");
}

void PlayersScouting_Slide::OnEnable() {
    Slide::OnEnable();
    // No view is visible until the reply arrives, because only the batch tells whether the search
    // button or the cards come first.
    ResetViewHolders();
    if (labelProperty)
        labelProperty->SetText(LocalizeHelper::Get("Misc/Property of QuorCorp"));
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::TRANSFER, {});
    // The callback captures this, so the subscription is kept in bought_ and dropped in OnDisable;
    // purchases are followed only while the slide is enabled.
    bought_ = GameCardManager::OnPlayerBought().Subscribe(
        [this](std::shared_ptr<Player> player) { CheckForFirstPlayerBought(player); });
    // Not a reload, so a new batch waits behind the search button instead of being scanned for at
    // once.
    LoadData(false, false);
}

void PlayersScouting_Slide::OnDisable() {
    bought_.Reset();
    countdownEnd_.Reset();
    offerEnd_.Reset();
    // PlayScanSounds sees this after its current wait, AnimateDots after its current round of four
    // steps.
    doAnimateSearchLabel = false;
}

// Zeroes the alpha as well as deactivating, so that a view shown later fades in from nothing.
void PlayersScouting_Slide::ResetViewHolders() {
    for (auto* group : {canvasGroupScanForNew, canvasGroupAnimation, canvasGroupPlayers})
        if (group) {
            group->SetAlpha(0);
            group->GetSceneObject().SetActive(false);
        }
}

// isReload does not change the request. It travels with the reply and decides whether a new batch
// starts its scan without a tap. The force_new field is sent only when asked for.
void PlayersScouting_Slide::LoadData(bool isReload, bool forceNewPlayers) {
    ShowLoadingOverlay();
    platform::HttpFields form;
    if (forceNewPlayers)
        form.emplace_back("force_new", "1");
    // The slide's weak handle goes along with the callback, since the callback captures this and
    // the reply comes later.
    APICallManager::Instance().Post(std::move(form), FREE_AGENTS_CALL,
                                    {WeakThis<PlayersScouting_Slide>(),
                                     [this, isReload](const Json& reply) { OnFreeAgents(reply, isReload); }},
                                    nullptr);
}

// A reply with an error or without a data object changes neither players nor views, but the
// first-visit message, the alert removal and the end of the loading overlay still follow.
void PlayersScouting_Slide::OnFreeAgents(const Json& reply, bool isReload) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (data && data->is_object() && !JsonRead::Present(reply, "error")) {
        try {
            // If parsing throws, the assignment never happens, and the countdown below is skipped
            // too because it shares the try block. A reply without "players" also keeps the old
            // list.
            if (const Json* list = JsonRead::Present(*data, "players"))
                players = Player::PlayersFromToken(*list);
            if (JsonRead::Field(*data, "reset_countdown", resetCountDownValue))
                SetCountdownTimer(resetCountDownValue);
        } catch (const std::exception& failure) {
            // The previous batch stays.
            platform::Log::Warning(std::string("scouting: unreadable batch: ") + failure.what());
        }
        // Evaluated even after an unreadable batch, and then on the players already held.
        if (CheckForNewPlayers())
            SetupScanForNewView(isReload);
        else
            SetupPlayersView(false);
    }
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SCOUTING_FIRST_VISIT)) {
        // Marked before the message is shown, so it comes up on one visit only, even if no modal
        // is available at that moment.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SCOUTING_FIRST_VISIT);
        if (auto* overlay = FeedbackModal::Instance())
            overlay->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                               LocalizeHelper::Get("Staff/Staff_modals/transfer1"),
                               StaffType::FINANCIAL_DIRECTOR, true);
    }
    Alerts::ForcedAlertRemove(Alerts::AlertType::SCOUTING);
    for (const auto& player : players)
        if (player && player->ScoutingData && player->ScoutingData->discount != 0) {
            SetTimerSeconds(player->ScoutingData->offerExpiresIn);
            if (timerHolder)
                timerHolder->SetActive(true);
            if (labelTimer) {
                auto position = labelTimer->GetSceneObject().GetTransform().LocalPosition();
                // An absolute height, not an offset, so a second discounted player puts the label
                // in the same place again. x and z are kept.
                position.y = -234;
                labelTimer->GetSceneObject().GetTransform().SetLocalPosition(position);
            }
        }
    // Ends the overlay that LoadData started. It stands outside the branches so that a failed
    // reply does not leave the slide covered.
    HideLoadingOverlay();
}

void PlayersScouting_Slide::SetCountdownTimer(std::int64_t seconds) {
    // A countdown of nothing starts none: reloading at once would fetch the same batch for ever.
    if (!countdownComponent || seconds <= 0)
        return;
    // The localized sentence marks where the time goes; the marker is cut out because the
    // countdown writes the time itself, after this text.
    const std::string pre =
        Extensions::ReplaceAll(LocalizeHelper::Get("Players/transfer_txt1"), "[countdown]", "");
    countdownComponent->LeadingZeroExceptOnDays = true;
    countdownComponent->ResetSeconds(static_cast<float>(seconds)).SetPreText(pre).Play();
    countdownComponent->HideSeconds = true;
    // Assigning replaces the subscription of an earlier load, so one expiry does not ask for two
    // reloads. The key "scouting" differs from the offer countdown's "scouting_offer".
    countdownEnd_ = countdownComponent->OnCountdownEnd.Subscribe([this](float) {
        CountdownReload::Later("scouting", platform::Weak<void>(WeakThis<PlayersScouting_Slide>()), Reload);
    });
}

// Zero or negative seconds start nothing, for the same reason as in SetCountdownTimer: an offer
// that has already run out would ask for a reload at once.
void PlayersScouting_Slide::SetTimerSeconds(std::int64_t secondsLeft) {
    if (secondsLeft <= 0 || !countdownOffer)
        return;
    countdownOffer->Reset();
    countdownOffer->LeadingZeros = true;
    // Only the first splitter is replaced, by "d "; the other three are passed back with their
    // current values.
    countdownOffer->SetSplitterText("d ", countdownOffer->splitterHours, countdownOffer->splitterMinutes,
                                    countdownOffer->splitterSeconds);
    countdownOffer->SetSeconds(static_cast<float>(secondsLeft))
        .SetPreText(LocalizeHelper::Get("Game/Shop/Offer expires in") + ": ")
        .Play();
    offerEnd_ = countdownOffer->OnCountdownEnd.Subscribe([this](float) {
        CountdownReload::Later("scouting_offer", platform::Weak<void>(WeakThis<PlayersScouting_Slide>()),
                               Reload);
    });
}

// One new player is enough. Null players and those without scouting data do not count, and an
// empty batch gives false, which leads to the cards view with its slots switched off.
bool PlayersScouting_Slide::CheckForNewPlayers() const {
    for (const auto& player : players)
        if (player && player->ScoutingData && player->ScoutingData->IsNew)
            return true;
    return false;
}

// The duration and the moment are stored as a pair, since neither alone tells when the countdown
// ends. Search calls this while it still counts searches.
void PlayersScouting_Slide::SaveScoutingSearchTimeStamp() {
    auto& session = DataManager::Instance();
    session.SetScoutingSearchCountDownValue(static_cast<int>(resetCountDownValue));
    session.SetScoutingSearchTimeStamp(DateAndTimeHelper::UtcTimeToText(platform::Clock::Current().UtcNow()));
}

void PlayersScouting_Slide::SetupScanForNewView(bool playAnimationInstantly) {
    // On a reload the scan starts straight away and the button is not set up at all.
    if (playAnimationInstantly) {
        SetupAnimationView();
        return;
    }
    if (buttonScanForNew) {
        // The slide owns its button, which owns this callback.
        buttonScanForNew->Setup(LocalizeHelper::Get("Players/Transfer/Search"), [this] { Search(); });
        // Looked up after Setup, and the font limit is applied only if the button has a placed
        // prefab with a label.
        if (auto* placed = buttonScanForNew->PlacedPrefab(); placed && placed->buttonLabel)
            placed->buttonLabel->SetFontSizeMax(40);
    }
    ShowGroup(canvasGroupScanForNew);
}

// The very first search only sets its own mark. With a counter starting at 0, searches two to six
// each save the time and raise it, up to 5; the seventh finds 5 > 4 and sets the completed mark,
// after which neither branch does anything.
void PlayersScouting_Slide::Search() {
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SCOUTING_FIRST_SEARCH)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SCOUTING_FIRST_SEARCH);
    } else if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::SCOUTING_SEARCH_5_TIMES_COMPLETED)) {
        auto& session = DataManager::Instance();
        if (session.SCOUTINGSEARCHES() > 4) {
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SCOUTING_SEARCH_5_TIMES_COMPLETED);
        } else {
            SaveScoutingSearchTimeStamp();
            session.SetScoutingSearches(session.SCOUTINGSEARCHES() + 1);
        }
    }
    // The two views overlap, so the search button has to go before the scan appears.
    HideGroup(canvasGroupScanForNew);
    SetupAnimationView();
}

void PlayersScouting_Slide::SetupAnimationView() {
    // Both lasers go back to their start points first, because the tweens below run from wherever
    // the lasers are.
    if (laserLeft)
        laserLeft->GetTransform().SetLocalPosition(laserLeftStart);
    if (laserRight)
        laserRight->GetTransform().SetLocalPosition(laserRightStart);
    // Must be set before the tasks start: both check it before their first step and would
    // otherwise end at once.
    doAnimateSearchLabel = true;
    if (labelAnimationScanning)
        labelAnimationScanning->SetText(LocalizeHelper::Get("Players/Searching for players"));
    if (labelAnimationScanningDots) {
        // Measured after the text is set, as the width depends on the language. A text 400 wide
        // puts the dots at 200 + 15 = 215; without a label they sit at 15.
        const float half = labelAnimationScanning ? labelAnimationScanning->PreferredWidth() / 2 : 0;
        auto position = labelAnimationScanningDots->GetSceneObject().GetTransform().LocalPosition();
        labelAnimationScanningDots->GetSceneObject().GetTransform().SetLocalPosition(
            {half + 15, position.y, 0});
        StartTask(AnimateDots());
    }
    // One ping-pong loop is there and back: two passes.
    const int passes = ANIMATION_SCAN_LOOPS * 2;
    if (laserLeft)
        platform::Tweens::MoveLocal(laserLeft, laserLeftEnd, ANIMATION_SCAN_SPEED)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(passes, platform::LoopType::PingPong)
            .SetOwner(WeakThis<PlayersScouting_Slide>());
    StartTask(PlayScanSounds());
    if (laserRight)
        platform::Tweens::MoveLocal(laserRight, laserRightEnd, ANIMATION_SCAN_SPEED)
            .SetEase(platform::Ease::InOutQuad)
            .SetLoops(passes, platform::LoopType::PingPong)
            .SetOwner(WeakThis<PlayersScouting_Slide>())
            .OnComplete([this] { EndScan(); });
    else
        EndScan();
    ShowGroup(canvasGroupAnimation);
}

platform::Task PlayersScouting_Slide::PlayScanSounds() {
    // At the start and at every turn of the left laser, six times a scan at most.
    for (int played = 0; played < ANIMATION_SCAN_LOOPS * 2 && doAnimateSearchLabel; ++played) {
        WidgetSound::Play(&SoundConfig::transferMarketScanning);
        // The wait equals one laser pass, which puts the sounds at about 0, 0.75, 1.5, 2.25, 3 and
        // 3.75 seconds. A different scan speed keeps them in step.
        co_await platform::Seconds(ANIMATION_SCAN_SPEED);
    }
}

void PlayersScouting_Slide::EndScan() {
    // Cleared first, so that the dots and sounds stop before the results appear.
    doAnimateSearchLabel = false;
    HideGroup(canvasGroupAnimation);
    SetupPlayersView(true);
    WidgetSound::Play(&SoundConfig::transferMarketResults);
}

// The flag is checked between rounds, not between steps. A round takes 4 * 0.55 = 2.2 seconds, so
// the loop can write to the hidden label for up to that long after the scan.
platform::Task PlayersScouting_Slide::AnimateDots() {
    static const char* const steps[] = {".", "..", "...", ""};
    while (GetSceneObject().ActiveInHierarchy() && doAnimateSearchLabel) {
        for (const char* step : steps) {
            if (labelAnimationScanningDots)
                labelAnimationScanningDots->SetText(step);
            co_await platform::Seconds(ANIMATION_DOTS_UPDATE_TIME);
        }
    }
}

void PlayersScouting_Slide::SetupPlayersView(bool animateCardsIn) {
    for (std::size_t i = 0; i < playerCards.size(); ++i) {
        auto* card = playerCards[i];
        if (!card)
            continue;
        // A batch of fewer players leaves the other slots out, not an empty price tag.
        card->GetSceneObject().SetActive(i < players.size());
        // Keeps players[i] in range. Players beyond the number of slots are not shown.
        if (i >= players.size())
            continue;
        card->Setup(players[i]);
        if (!animateCardsIn)
            continue;
        auto* object = &card->GetSceneObject();
        // Read before the shift, as it is the point the card flies back to. The layout's leftmost
        // slot, at -360, starts from 1040, beyond the right edge of a view 1080 wide.
        const auto home = object->GetTransform().LocalPosition();
        object->GetTransform().SetLocalPosition({home.x + 1400, home.y, 0});
        platform::Tweens::MoveLocalX(object, home.x, 0.5f)
            .SetDelay(0.2f + 0.14f * static_cast<float>(i))
            .SetEase(platform::Ease::InExpo)
            .SetOwner(WeakThis<PlayersScouting_Slide>())
            .OnComplete([] { WidgetSound::Play(&SoundConfig::transferMarketCardAppear); });
    }
    // Shown after the shift, so the cards are not seen in their final places before they fly in.
    ShowGroup(canvasGroupPlayers);
}

// Acts on the first purchase only, whichever player it was. The mark persists, so later purchases
// return early, and the transfer market alert is not added when it is already there.
void PlayersScouting_Slide::CheckForFirstPlayerBought(const std::shared_ptr<Player>&) {
    if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::SCOUTING_FIRST_PLAYER_BUY))
        return;
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::SCOUTING_FIRST_PLAYER_BUY);
    if (!Alerts::ForcedAlertExist(Alerts::AlertType::TRANSFER_MARKET))
        Alerts::ForcedAlertAdd(Alerts::AlertType::TRANSFER_MARKET);
}

} // namespace Quorvela
