/*
 * Fetches the world tour state from the server and turns each reply into what the slide shows.
 * Enabling wires the buttons and swipes, then either shows the start screen or posts a request;
 * both the plain load and the start button end in OnDataSuccess. That method copies the parsed
 * reply into the slide's fields in a fixed order, because the points, tickets, intro, banner and
 * next-screen choices read fields set earlier in the same pass. Points are compared with the total
 * kept in the session, so a gain since the last visit can be presented.
 */
#include "competitions/worldtour/WorldTourNew_Slide.h"

#include "competitions/worldtour/WorldTourTickets_Modal.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/topbar/TopBar.h"

#include "model/LiveMatch.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;

// Both keys must stay equal to the option strings of WorldTourNew_Page, since callers set the
// options through those and this slide reads them back by these.
constexpr char kFirstWorldTour[] = "first_world_tour";
constexpr char kWorldTourIsStarted[] = "world_tour_is_started";

void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// Reads as false when there is no page manager or the page was opened without options, so a plain
// visit takes the ordinary loading path.
bool Option(const char* key) {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    return options && options->GetBool(key);
}

} // namespace

std::string WorldTourNew_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/World Tour");
}

bool WorldTourNew_Slide::arrowShown() const {
    return static_cast<bool>(effect_);
}

void WorldTourNew_Slide::OnEnable() {
    Slide::OnEnable();
    isExpanded = false;
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::WORLD_TOUR_HAS_BEEN_VISITED);
    // The buttons are in this slide's subtree, which owns their callbacks.
    if (buttonSeasonScore) {
        buttonSeasonScore->Setup(LocalizeHelper::Get("Season Score"), MainButtonColorPreset::WHITE_STANDARD,
                                 [this] { SeasonButtonClick(); });
        buttonSeasonScore->GetSceneObject().SetActive(false);
    }
    // Stays hidden until a reply with data arrives; OnDataSuccess shows it again and makes it
    // interactable.
    if (buttonGetTickets) {
        buttonGetTickets->Setup(LocalizeHelper::Get("Tournaments/Tickets"), "+",
                                MainButtonColorPreset::WHITE_STANDARD,
                                [this] { CallApiAndSetupWorldTourTicketsModal(); });
        buttonGetTickets->GetSceneObject().SetActive(false);
    }
    // Old handlers are cleared first because enabling can run again, and a second handler would
    // turn two pages on one swipe. Swipes count only while the rewards are expanded and no page
    // change is running.
    if (customSwipe) {
        // A finger moving right swipes left, back to the lower marks.
        customSwipe->OnSwipeLeft.Clear();
        customSwipe->OnSwipeRight.Clear();
        customSwipe->OnSwipeLeft.Add([this] {
            if (isExpanded && !switchingPage)
                PreviousPage();
        });
        customSwipe->OnSwipeRight.Add([this] {
            if (isExpanded && !switchingPage)
                NextPage();
        });
    }
    // On the first tour nothing is requested here; the request waits until the player presses the
    // start button.
    if (Option(kFirstWorldTour))
        SetupStartWorldTour();
    else
        Load();
}

void WorldTourNew_Slide::OnDisable() {
    HideArrowEffect();
}

void WorldTourNew_Slide::Load() {
    // The start field is sent in both cases: "1" asks the server to start a tour, an empty value
    // only loads the current state.
    platform::HttpFields fields{{"start", Option(kWorldTourIsStarted) ? "1" : ""}};
    APICallManager::Instance().Post(
        std::move(fields), GET_CALL,
        APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Hides what OnDataSuccess will show again, except the ticket holder, which StartNewWorldTour
// brings back itself.
void WorldTourNew_Slide::SetupStartWorldTour() {
    Show(holderStartWorldTour, true);
    Show(pointScore, false);
    Show(buttonExpandRewards, false);
    if (buttonGetTickets && buttonGetTickets->PlacedPrefab())
        buttonGetTickets->PlacedPrefab()->SetIsInteractable(false);
    Show(objTicketButtonHolder, false);
    if (startWorldTourHeaderText)
        startWorldTourHeaderText->SetText(LocalizeHelper::Get("Tournaments/Tour the world"));
    if (StartWorldTourDescriptionText)
        StartWorldTourDescriptionText->SetText(LocalizeHelper::Get("Tournaments/worldtourquor_text3"));
    if (buttonStartWorldTour) {
        buttonStartWorldTour->Setup(LocalizeHelper::Get("Tournaments/Start tour"),
                                    MainButtonColorPreset::ORANGE_IMPORTANT, [this] { StartNewWorldTour(); });
        // The label belongs to the placed prefab, so it is reached after Setup and only when a
        // prefab is there.
        if (auto* button = buttonStartWorldTour->PlacedPrefab(); button && button->buttonLabel)
            button->buttonLabel->SetFontSizeMax(99);
    }
}

// Sends start as "1" whatever the page options say, unlike Load. The first-tour option is still
// set when the reply arrives, which OnDataSuccess relies on to choose the points baseline.
void WorldTourNew_Slide::StartNewWorldTour() {
    APICallManager::Instance().Post(platform::HttpFields{{"start", "1"}}, GET_CALL,
                                    APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                                                    [this](const Json& reply) {
                                                                        OnDataSuccess(reply);
                                                                        // OnDataSuccess does not touch this holder, so it
                                                                        // has to be shown here after SetupStartWorldTour hid
                                                                        // it.
                                                                        Show(objTicketButtonHolder, true);
                                                                    }),
                                    nullptr);
}

// Writes the caption and number on two lines, for example "Season Score:<br>500". Without a placed
// prefab nothing is written.
void WorldTourNew_Slide::SetSeasonLabel(int season) {
    if (buttonSeasonScore && buttonSeasonScore->PlacedPrefab())
        buttonSeasonScore->PlacedPrefab()->UpdateLabel(LocalizeHelper::Get("Tournaments/Season Score") +
                                                       ":<br>" + std::to_string(season));
}

void WorldTourNew_Slide::SetPointsLabel(int points) {
    if (labelSeasonPoints)
        labelSeasonPoints->SetText(std::to_string(points) + " " + LocalizeHelper::Get("Tournaments/Points"));
}

void WorldTourNew_Slide::OnDataSuccess(const Json& reply) {
    // The whole reply is kept because the campaign check further down searches it again for
    // claimable rewards.
    pageData = reply;
    Show(holderStartWorldTour, false);
    const auto read = WorldTourNewData::Read(reply);
    if (read.noMatches)
        // Through the debug log, which masks a token the server may echo.
        DebugLog::Log("NO MATCHES:", reply.dump());
    // The reply's live matches were collected into the session before this callback.
    if (const auto& live = DataManager::Instance().LiveMatches)
        for (const auto& match : *live)
            if (match)
                liveMatchesFromData.push_back(match->MatchID);
    // A reply without data still closes the start screen, but leaves tickets, points and the rest
    // of the state as they were.
    if (!read.hasData)
        return;

    if (buttonGetTickets) {
        buttonGetTickets->GetSceneObject().SetActive(true);
        if (auto* button = buttonGetTickets->PlacedPrefab())
            button->SetIsInteractable(true);
    }
    Show(pointScore, true);
    Show(buttonExpandRewards, true);
    // Both numbers are needed. If either is absent the fields keep their values, 0 and 0 on a
    // fresh slide, and the ticket countdown below does not start because 0 < 0 is false.
    if (read.tickets && read.ticketsMax) {
        availableTickets = *read.tickets;
        maxTickets = *read.ticketsMax;
        if (auto* button = buttonGetTickets ? buttonGetTickets->PlacedPrefab() : nullptr) {
            const std::string current = button->buttonLabelLeft ? button->buttonLabelLeft->GetText() : "";
            button->UpdateLabelLeft(current + " " + std::to_string(availableTickets) + "/" +
                                    std::to_string(maxTickets));
            if (availableTickets == 0)
                button->UpdateButtonColorLeft(MainButtonColorPreset::ORANGE_IMPORTANT);
        }
    }
    intWorldTourIntroAmount = read.introAmount;
    currentLeagueStatus = read.leagueStatus;

    auto& session = DataManager::Instance();
    // On a first tour that was not started through the option, the session is seeded with the
    // current total before the baseline is worked out, so the baseline does not rest on an older
    // session value.
    if (read.pointsTotal) {
        pointsTotal = *read.pointsTotal;
        const bool first = Option(kFirstWorldTour);
        if (!Option(kWorldTourIsStarted) && first)
            session.SetWorldTourPoints(pointsTotal);
        // The session's points must be read before the next statement replaces them, or the
        // previous total would be lost.
        intWorldTourPointsAtLastVisit = WorldTourPointsAtLastVisit(pointsTotal, Option(kWorldTourIsStarted),
                                                                   first, session.WorldTourPoints());
        session.SetWorldTourPoints(pointsTotal);
        // With a total of 130 and a baseline of 100 the gain is 30, and the label starts at 100 so
        // the gain can be shown on top.
        worldtourPointDifference = pointsTotal - intWorldTourPointsAtLastVisit;
        SetPointsLabel(intWorldTourPointsAtLastVisit);
    }
    pointsSeason = read.pointsSeason;
    // Shows the season score as it was before the gain: 530 season points with a gain of 30 read
    // as 500. If the reply had no total, the difference is still 0 on a fresh slide.
    SetSeasonLabel(pointsSeason - worldtourPointDifference);

    // Runs only below the ticket limit: 2 of 5 starts it, 5 of 5 does not. The end handler is
    // cleared and added anew so that a later reply does not leave two of them.
    if (read.nextTicketIn && availableTickets < maxTickets && countdownTickets) {
        countdownTickets->GetSceneObject().SetActive(true);
        countdownTickets->LeadingZeros = true;
        countdownTickets->OnCountdownEnd.Clear();
        countdownTickets->OnCountdownEnd.Add(platform::OwnedCallback<float>(
            WeakThis<WorldTourNew_Slide>(), [this](float) { ActivateRefreshButton(); }));
        countdownTickets->ResetSeconds(static_cast<float>(*read.nextTicketIn))
            .SetPreText(
                Extensions::ReplaceAll(LocalizeHelper::Get("Tournaments/New ticket in"), "[countdown]", ""))
            .Play();
    }
    if (!read.lifetimeRewards.empty())
        SetupLifetimeRewards(read.lifetimeRewards);
    if (!read.seasonRewards.empty()) {
        seasonRewardsToken = read.seasonRewards;
        if (auto* button = buttonSeasonScore ? buttonSeasonScore->PlacedPrefab() : nullptr)
            button->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
    }

    // The bonus is held only for a completed tour, so on a fresh slide it stays 0 otherwise and
    // can be added to the total without a further check.
    if (read.tourIsComplete && read.bonusPoints != 0)
        tourBonusPoints = read.bonusPoints;
    // This flag differs from tourIsComplete: it only centres and spaces the club row, while
    // tourIsComplete decides the bonus and the next screen.
    if (read.isComplete && horizontalLayoutGroupClubHolder) {
        horizontalLayoutGroupClubHolder->SetChildAlignment(platform::TextAlignment::Center);
        horizontalLayoutGroupClubHolder->SetSpacing(80);
    }
    tourIsComplete = read.tourIsComplete;
    intWorldTourNumber = read.tourNumber;
    if (read.startIn)
        SetupCountDownTravel(*read.startIn);
    // The region is stored before EnableCountry writes it into the label at the end of this
    // method.
    if (read.hasTour) {
        stringRegion = read.region;
        if (read.hasMatches)
            LayOutRow(read.matches);
    }
    // The intro covers the first tour only, up to and including 4 matches played, and is skipped
    // once the league status is ENTERED. Four matches in tour 1 still qualify; five, or any match
    // in tour 2, do not.
    if (intWorldTourMatchesPlayed <= 4 && intWorldTourNumber == 1 &&
        currentLeagueStatus != LeagueStatus::ENTERED)
        SetupWorldTourIntroLayout();
    // A claimable lifetime reward takes precedence over the campaign banner. The check also sets
    // UserCanClaimReward, and runs only when the reply has a campaign.
    if (read.hasCampaign && !CanUserClaimReward(pageData))
        ShowCampaignBanner(true, read.campaignExpiresIn, read.campaignMultiplier);

    // Needs the points difference, bonus and completion flag from this reply, so it must stay
    // below the code that sets them.
    shownNext = WorldTourNextState(worldtourPointDifference, tourBonusPoints, tourIsComplete);
    switch (*shownNext) {
    case WorldTourNext::GAIN:
        GainGoodwill();
        break;
    case WorldTourNext::TRAVEL:
        SetupTravelScreen();
        break;
    case WorldTourNext::SHOW_TOTAL:
        // A total of 130 with a bonus of 20 is shown as 150.
        SetPointsLabel(pointsTotal + tourBonusPoints);
        break;
    }
    // Runs after the switch, so an unfinished tour ends on the baseline points. With no gain and
    // no bonus that equals the total, so the label reads the same either way.
    if (!tourIsComplete) {
        SetPointsLabel(intWorldTourPointsAtLastVisit);
        UpdateRank(pointsTotal, imageRankBackground, imageRankHeader, labelRank, false);
        EnableCountry(true);
    }
}

// The label is written even when the country is being hidden, from the region last stored by
// OnDataSuccess.
void WorldTourNew_Slide::EnableCountry(bool show) {
    Show(objectCountry, show);
    if (labelCountry)
        labelCountry->SetText(LocalizeHelper::RegionNameHelper(stringRegion));
}

void WorldTourNew_Slide::SetupWorldTourIntroLayout() {
    for (auto& slot : slots)
        Show(slot.activeBG, false);
    // The guard avoids dividing by zero, and the casts keep the fraction: 3 of 5 matches fills
    // 0.6, where integer division would give 0.
    if (introProgressFill && intWorldTourIntroAmount > 0)
        introProgressFill->SetFillAmount(static_cast<float>(intWorldTourMatchesPlayed) /
                                         static_cast<float>(intWorldTourIntroAmount));
    // Sets a fixed local position instead of moving by an offset, so repeating the layout does not
    // push the clubs further down.
    if (clubHolderCanvas)
        clubHolderCanvas->GetTransform().SetLocalPosition({0, -125, 0});
    Show(objectIntroLayout, true);
    if (labelIntroProgressBar)
        labelIntroProgressBar->SetText(std::to_string(intWorldTourMatchesPlayed) + " / " +
                                       std::to_string(intWorldTourIntroAmount));
    if (labelIntroText)
        labelIntroText->SetText(
            Extensions::ReplaceAll(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext1"), "[amount]",
                                   std::to_string(intWorldTourIntroAmount)));
}

// The modal is filled from a new reply, not from pageData, and this also serves as the modal's own
// countdown handler to refresh it.
void WorldTourNew_Slide::CallApiAndSetupWorldTourTicketsModal() {
    // As the page always has: opening the modal also asks for a tour to start.
    APICallManager::Instance().Post(
        platform::HttpFields{{"start", "1"}}, GET_CALL,
        APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                        [this](const Json& reply) { SetupWorldTourTicketsModal(reply); }),
        nullptr);
}

// Marks the modal as visited and removes the arrow first, so both happen even if the modal cannot
// be obtained.
void WorldTourNew_Slide::SetupWorldTourTicketsModal(const Json& newPageData) {
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::WORLD_TOUR_TICKET_MODAL_HAS_BEEN_VISITED);
    HideArrowEffect();
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    auto* modal = dynamic_cast<WorldTourTickets_Modal*>(modals->SetModal(ModalType::WORLD_TOUR_TICKETS));
    if (!modal)
        return;
    modal->onGlobetrotterCountdownFinished = platform::OwnedCallback<>(
        WeakThis<WorldTourNew_Slide>(), [this] { CallApiAndSetupWorldTourTicketsModal(); });
    modal->reloadAfterLostReply = {WeakThis<WorldTourNew_Slide>(), [this] { Load(); }};
    const auto weakModal = modal->WeakThis<WorldTourTickets_Modal>();
    // The reply is captured by value because the reference ends with the request callback, and the
    // modal is held weakly so this hook does not keep it alive. It must be set before Show.
    modals->OnBeforeShow = [weakModal, newPageData] {
        if (auto* shown = weakModal.Get())
            shown->Setup(newPageData);
    };
    modals->Show();
}

// The arrow and the menu subscription belong together: opening the main menu removes the arrow,
// and HideArrowEffect releases both.
void WorldTourNew_Slide::ShowClickOnWorldTourTicketsModal() {
    EffectTutorialArrow::ShowIn(effect_, {0, 120}, 0);
    menuOpen_ = TopBar::OnMainMenuOpen().Subscribe([this] { HideArrowEffect(); });
}

void WorldTourNew_Slide::HideArrowEffect() {
    EffectTutorialArrow::HideIn(effect_);
    menuOpen_ = {};
}

// Called when the ticket countdown ends. The refresh button replaces the ticket button and reloads
// the whole page instead of calling Load; its handler captures nothing from the slide.
void WorldTourNew_Slide::ActivateRefreshButton() {
    if (buttonGetTickets)
        buttonGetTickets->GetSceneObject().SetActive(false);
    if (buttonRefreshPage) {
        buttonRefreshPage->GetSceneObject().SetActive(true);
        buttonRefreshPage->Setup(LocalizeHelper::Get("Misc/Refresh"), MainButtonColorPreset::ORANGE_IMPORTANT,
                                 [] {
                                     if (auto* pages = PageManager::Instance())
                                         pages->ReloadPage();
                                 });
    }
}

// With val false it only hides the banner and ignores the other arguments. The time placeholder is
// removed from the text because the countdown puts the running time after it.
void WorldTourNew_Slide::ShowCampaignBanner(bool val, std::int64_t timeLeft, int multiplier) {
    Show(campaignObject, val);
    if (!val || !campaignLabel)
        return;
    std::string text = LocalizeHelper::Get("Tournaments/worldtour_pointscampaigntxt");
    text = Extensions::ReplaceAll(text, "[amount]", std::to_string(multiplier));
    text = Extensions::ReplaceAll(text, "[countdown]", "");
    campaignLabel->SetText(text);
    if (!countdownCampaign)
        return;
    countdownCampaign->LeadingZeros = true;
    countdownCampaign->OnCountdownEnd.Clear();
    // Hides the banner when the campaign runs out while the slide is open, without asking the
    // server.
    countdownCampaign->OnCountdownEnd.Add(platform::OwnedCallback<float>(
        WeakThis<WorldTourNew_Slide>(), [this](float) { Show(campaignObject, false); }));
    countdownCampaign->ResetSeconds(static_cast<float>(timeLeft)).SetPreText(text).Play();
}

// Expects the full reply and looks under its "data" object. A missing or non-array reward list
// gives false, entries that are not objects are skipped, and the search stops at the first
// claimable one. UserCanClaimReward is set on success only; a false result leaves it as it was.
bool WorldTourNew_Slide::CanUserClaimReward(const Json& data) {
    const Json* body = data.is_object() ? JsonRead::Present(data, "data") : nullptr;
    const Json* rewards = body && body->is_object() ? JsonRead::Present(*body, "lifetime_rewards") : nullptr;
    if (!rewards || !rewards->is_array())
        return false;
    for (const auto& reward : *rewards) {
        const Json* claimable = reward.is_object() ? JsonRead::Present(reward, "claimable") : nullptr;
        if (claimable && JsonRead::Flag(*claimable)) {
            UserCanClaimReward = true;
            return true;
        }
    }
    return false;
}

} // namespace Quorvela
