// The world-tour slide's running tour: the match row and its kick-off, the points-gain animation and
// travel to the next region.
#include "competitions/worldtour/WorldTourNew_Slide.h"

#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/ClubLogoFrame_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/labels/Countdown.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;

// Null is accepted, so callers can pass scene objects that a layout may not have without checking
// each one first.
void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

// Switches the label's whole scene object on or off and leaves its text as it was, so a hidden
// label comes back with its last wording.
void ShowLabel(platform::Text* label, bool on) {
    if (label)
        label->GetSceneObject().SetActive(on);
}

// Both ways of kicking off end here: KickOff calls it directly for a slot that already has a
// match, and from the create reply for a new one.
void OpenMatch(std::int64_t matchId) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchId), true);
}

// Reached from StartNextTour when the player moves on, and from OnEndTour when the server answers
// with an error it can't recover from.
void OpenNextTour() {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR,
                        PageOptions::GetInstance("world_tour_is_started", true), true);
}

} // namespace

// Reads the row as a whole before any slot is touched, because the last outcome and the index of
// the next match come from all the matches together. The outcome is kept in
// stringLastMatchOutcome, which GainGoodwill later uses to choose its banner lines.
void WorldTourNew_Slide::LayOutRow(const Json& matches) {
    const auto row = WorldTourRow::Read(matches);
    stringLastMatchOutcome = row.lastOutcome;
    // The row has a fixed number of slots; a longer reply's surplus matches are not shown.
    const int shown = std::min<int>(static_cast<int>(matches.size()), static_cast<int>(slots.size()));
    // Runs over every slot, not just the filled ones, so slots left over from a longer row are
    // hidden. With 5 slots and 3 matches, 0 to 2 are shown and 3 and 4 are switched off.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        Show(slots[i].object, i < shown);
    for (int i = 0; i < shown; ++i) {
        // SetupMatches compares this last argument with the slot index, so -1 can't match any slot
        // and gives the compact, inactive look.
        SetupMatches(i, matches[i], i == row.nextMatch ? i : -1);
        if (i != row.nextMatch)
            continue;
        // The assistant's hint needs three things at once: the first tour, a loss in the last
        // match, and a flag that says it hasn't been shown yet.
        if (intWorldTourNumber == 1 && stringLastMatchOutcome == "loss" &&
            PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::WORLD_TOUR_FIRST_LOSS__STAFF_SHOWN)) {
            // Marked before the modal is requested, so laying the row out again doesn't bring the
            // hint back.
            PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::WORLD_TOUR_FIRST_LOSS__STAFF_SHOWN);
            if (auto* feedback = FeedbackModal::Instance())
                feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                    LocalizeHelper::Get("Tournaments/worldtour_buyplayerblock"),
                                    StaffType::ASSISTANT_MANAGER, true);
        }
    }
}

// A bad index, an empty logo slot or a logo without a club frame component each end quietly, and
// the slot keeps the logo it had.
void WorldTourNew_Slide::SetClubLogos(int val, std::int64_t franchiseID) {
    if (val < 0 || val >= static_cast<int>(slots.size()) || !slots[val].logo)
        return;
    if (auto* frame = slots[val].logo->GetSceneObject().GetComponent<PPClubLogoFrame>())
        frame->Setup(static_cast<int>(franchiseID), false);
}

// Every slot first gets the compact look with its score, points and status. Only the active slot
// goes on past the early return, where the second half undoes much of that and adds the kick-off.
// Keep that order, or the active slot would show both looks.
void WorldTourNew_Slide::SetupMatches(int i, const Json& matchInfo, int activeMatch) {
    if (i < 0 || i >= static_cast<int>(slots.size()))
        return;
    auto& slot = slots[i];
    const auto read = WorldTourSlot::Read(matchInfo);
    if (read.franchiseId)
        SetClubLogos(i, *read.franchiseId);
    // A reply without an id leaves the stored one alone, so an id that KickOff put there isn't
    // wiped.
    if (read.matchId)
        slot.matchId = read.matchId;
    if (slot.score) {
        slot.score->SetText(read.score);
        ShowLabel(slot.score, true);
    }
    // Loss is red, win is green and any other non-empty outcome is blue. An empty outcome keeps
    // the current colour.
    if (slot.status && !read.outcome.empty())
        slot.status->SetColor(read.outcome == "loss"  ? platform::Color{1, 0, 0, 1}
                              : read.outcome == "win" ? platform::Color{0, 1, 0, 1}
                                                      : platform::Color{0, 0, 1, 1});
    if (slot.points && read.points)
        slot.points->SetText(std::to_string(*read.points) + "pts");
    // Visibility depends on whether points are present, not on their value: a match worth 0 still
    // reads "0pts", while one without points hides both the label and the status.
    ShowLabel(slot.points, read.points.has_value());
    if (slot.status)
        slot.status->GetSceneObject().SetActive(read.points.has_value());
    if (slot.kickOff)
        slot.kickOff->GetSceneObject().SetActive(false);
    Show(slot.activeBG, false);
    if (activeMatch != i) {
        if (slot.layout)
            slot.layout->SetMinWidth(100);
        return;
    }

    // The index of the active slot doubles as the number of matches played: if the next match is
    // at index 3, slots 0, 1 and 2 lie behind it.
    intWorldTourMatchesPlayed = i;
    // A slot without an id can't be live. The result only changes the button's wording, not where
    // it leads.
    const bool live = slot.matchId && std::find(liveMatchesFromData.begin(), liveMatchesFromData.end(),
                                                *slot.matchId) != liveMatchesFromData.end();
    const bool claimable = CanUserClaimReward(pageData);
    // Two separate reasons block the kick-off. With 0 tickets, no match id and 50 credits it is
    // refused; give the same slot a match id and it goes through, since that match already exists.
    // A claimable reward refuses it whatever the tickets.
    slot.refused =
        (availableTickets == 0 && !slot.matchId && DataManager::Instance().Credits != 0) || claimable;
    if (slot.kickOff) {
        // A claimable lifetime reward leads on alone: the strip hides the kick-off, which the row lays out
        // after it.
        slot.kickOff->GetSceneObject().SetActive(!claimable);
        const std::string label =
            LocalizeHelper::Get(live ? "Matches/NextMatch/Watch" : "Matches/NextMatch/GoToMatch");
        slot.kickOff->Setup(label,
                            slot.refused ? MainButtonColorPreset::GREY_DISABLED
                                         : MainButtonColorPreset::ORANGE_IMPORTANT,
                            [this, i] { KickOff(i); });
        // The placed button may not be there, so this is only the visible half of the refusal.
        // KickOff checks slot.refused again itself.
        if (auto* button = slot.kickOff->PlacedPrefab(); button && slot.refused)
            button->SetIsInteractable(false);
    }
    // A refusal can also come from a claimable reward, so tickets and claimable are tested again
    // here: the ticket modal opens only when the lack of tickets is the reason.
    if (slot.refused &&
        PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::WORLD_TOUR_TICKET_MODAL_HAS_BEEN_VISITED) &&
        availableTickets == 0 && !claimable)
        ShowClickOnWorldTourTicketsModal();

    Show(slot.activeBG, true);
    if (slot.layout)
        slot.layout->SetMinWidth(500);
    if (slot.managerName) {
        // The sprite tag makes the label's text non-empty even without a name, so the next line
        // tests the name that was read instead of the label.
        slot.managerName->SetText("<sprite=10> " + read.managerName);
        ShowLabel(slot.managerName, !read.managerName.empty());
    }
    if (slot.clubName) {
        slot.clubName->SetText(read.clubName);
        ShowLabel(slot.clubName, !read.clubName.empty());
    }
    // These were switched on further up for every slot and must be hidden after that, as the wide
    // slot shows manager and club instead.
    ShowLabel(slot.points, false);
    ShowLabel(slot.score, false);
    if (slot.status)
        slot.status->GetSceneObject().SetActive(false);
    if (slot.logo)
        slot.logo->GetSceneObject().GetTransform().SetLocalPosition({-200, 0, 0});
}

// Opens the slot's match if it has one and otherwise asks the server to create it, so a request is
// sent only when no id is known. Refused slots stop here even if the button's callback runs.
void WorldTourNew_Slide::KickOff(int i) {
    if (i < 0 || i >= static_cast<int>(slots.size()) || slots[i].refused)
        return;
    if (slots[i].matchId) {
        OpenMatch(*slots[i].matchId);
        return;
    }
    APICallManager::Instance()
        .AfterLostReply({WeakThis<WorldTourNew_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{}, CREATE_CALL,
              APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                              [this, i](const Json& reply) {
                                                  // On an error the slot stays without an id, so
                                                  // another press sends the request again.
                                                  if (JsonRead::Present(reply, "error"))
                                                      return;
                                                  const Json* data = JsonRead::Present(reply, "data");
                                                  std::int64_t id = 0;
                                                  // Reading the id can throw when the field has the
                                                  // wrong type. That ends the same way as a missing
                                                  // id: nothing is stored and no page opens.
                                                  try {
                                                      if (!data || !JsonRead::Field(*data, "match_id", id))
                                                          return;
                                                  } catch (const std::exception&) {
                                                      return;
                                                  }
                                                  // Stored before the page opens, so a later press on
                                                  // this slot takes the direct path and doesn't create
                                                  // a second match.
                                                  slots[i].matchId = id;
                                                  OpenMatch(id);
                                              }),
              nullptr);
}

void WorldTourNew_Slide::GainGoodwill() {
    // The callbacks below capture this directly, and the owner is what ties them to the slide. A
    // tween or delayed call added here needs it too.
    const auto owner = WeakThis<WorldTourNew_Slide>();
    if (goodwillGainBannerHolder) {
        // Puts the banner back at its starting x and keeps y and z, because an earlier run leaves
        // it at 496.5.
        auto& transform = goodwillGainBannerHolder->GetTransform();
        const auto at = transform.LocalPosition();
        transform.SetLocalPosition({-130, at.y, at.z});
    }
    // Made transparent before it is switched on, so the banner doesn't appear for a moment at its
    // old opacity.
    if (goodwillGainBannerFade)
        goodwillGainBannerFade->SetAlpha(0);
    Show(goodwillHolder, true);
    Show(goodwillGainBannerHolder, true);
    if (goodwillGainTextLabel) {
        std::string text;
        // Each line has its own translated term and amount, and the lines are joined by breaks. If
        // there are none, the label keeps its text.
        for (const auto& line : WorldTourBanner(tourIsComplete, stringLastMatchOutcome,
                                                worldtourPointDifference, tourBonusPoints)) {
            if (!text.empty())
                text += "<br>";
            text += Extensions::ReplaceAll(LocalizeHelper::Get(line.term), "[amount]",
                                           std::to_string(line.amount));
        }
        if (!text.empty())
            goodwillGainTextLabel->SetText(text);
    }
    if (goodwillGainBannerHolder) {
        Tweens::MoveLocalX(goodwillGainBannerHolder, 496.5f, 0.5f).SetEase(Ease::OutQuart).SetOwner(owner);
        if (goodwillGainBannerFade) {
            FadeTween::To(goodwillGainBannerFade, 1, 0.5f).SetEase(Ease::OutQuart).SetOwner(owner);
            // Fading in ends at 0.5 s and fading out runs from 1.0 to 1.3 s, so the text is fully
            // visible for half a second. The delayed call below relies on that same 1.3 s.
            FadeTween::To(goodwillGainBannerFade, 0, 0.3f).SetDelay(1.0f).SetOwner(owner);
        }
    }
    Tweens::DelayedCall(
        1.3f,
        [this, owner] {
            if (fadeBG) {
                fadeBG->GetSceneObject().SetActive(true);
                // The tween runs on a 0 to 255 scale and is divided down for the colour: it starts
                // at 150 / 255, about 0.59, and ends at 0.
                Tweens::Value(150.0f, 0.0f, 0.2f, [this](float value) {
                    fadeBG->SetColor({1, 1, 1, std::ceil(value) / 255.0f});
                }).SetOwner(owner);
            }
            // Kept as a named callback because it is used twice: at the end of the number's
            // flight, or straight away when there is no flight.
            auto arrive = [this, owner] {
                if (gainNumberEffectObject)
                    gainNumberEffectObject->GetSceneObject().SetActive(false);
                // pointsSeason already includes the gain, so the start is worked back from it: a
                // season total of 120 with a gain of 20 counts from 100 to 120.
                const int fromSeason = pointsSeason - worldtourPointDifference;
                Tweens::Value(static_cast<float>(fromSeason), static_cast<float>(pointsSeason), 0.3f,
                              [this](float value) { SetSeasonLabel(static_cast<int>(std::floor(value))); })
                    .SetOwner(owner);
                // The total counts from what was shown at the last visit up to the new total plus
                // the bonus, for example from 300 to 340 + 10 = 350.
                const int target = pointsTotal + tourBonusPoints;
                Tweens::Value(static_cast<float>(intWorldTourPointsAtLastVisit), static_cast<float>(target),
                              0.3f,
                              [this](float value) { SetPointsLabel(static_cast<int>(std::floor(value))); })
                    .SetOwner(owner)
                    .OnComplete([this, owner] {
                        Show(goodwillHolder, false);
                        // Cleared once it has been counted, so a later run doesn't add the same
                        // bonus again.
                        tourBonusPoints = 0;
                        intWorldTourPointsAtLastVisit = pointsTotal;
                        // A reward that can still be claimed holds the journey back; the travel
                        // screen follows only when the tour is complete and nothing is waiting.
                        if (tourIsComplete && !UserCanClaimReward)
                            Tweens::DelayedCall(
                                0.5f, [this] { SetupTravelScreen(); }, owner);
                    });
            };
            // The flight needs the number, its start and its destination. Without any one of them
            // the counting still runs, and with it the step to the travel screen.
            if (!gainNumberEffectObject || !goodwillGainTextNumberLabel || !labelSeasonPoints) {
                arrive();
                return;
            }
            auto* number = &gainNumberEffectObject->GetSceneObject();
            number->SetActive(true);
            // Position and scale are set afresh, because a finished flight leaves the number at
            // the season label and at 0.4 of its size.
            number->GetTransform().SetPosition(goodwillGainTextNumberLabel->GetTransform().Position());
            number->GetTransform().SetLocalScale({1, 1, 1});
            gainNumberEffectObject->SetText(" +" + std::to_string(worldtourPointDifference));
            Tweens::Scale(number, 0.4f, 0.2f).SetDelay(0.2f).SetOwner(owner);
            // The move lasts 0.5 s while the shrinking ends at 0.4 s, so the move finishes last
            // and is the one that triggers the arrival.
            Tweens::Move(number, labelSeasonPoints->GetSceneObject().GetTransform().Position(), 0.5f)
                .SetEase(Ease::OutCubic)
                .SetOwner(owner)
                .OnComplete(arrive);
        },
        owner);
}

// Clears the normal tour view, prepares the travel view and then has the server end the tour. The
// region and the travel time are not known yet; they come with the reply in OnEndTour.
void WorldTourNew_Slide::SetupTravelScreen() {
    travelShown = true;
    ShowLoadingOverlay();
    Show(objectIntroLayout, false);
    if (navigationCanvas)
        navigationCanvas->GetSceneObject().SetActive(false);
    Show(buttonExpandRewards, false);
    Show(pointScore, false);
    Show(objTicketButtonHolder, false);
    EnableCountry(false);
    Show(objectRank, false);
    Show(clubHolderCanvas, false);
    if (objectCountry)
        objectCountry->GetTransform().SetLocalPosition({165.3f, 94.6f, 0});
    if (labelTravelling)
        labelTravelling->SetText(LocalizeHelper::Get("Tournaments/Travelling"));
    if (labelNextDestination)
        labelNextDestination->SetText(LocalizeHelper::Get("Tournaments/worldtour_nextdestination") + ":");
    if (campaignCanvasGroup)
        campaignCanvasGroup->SetAlpha(0);
    Show(objectTravelHolder, true);
    Show(objectAeroplane, true);
    if (buttonArrivedAtDestination) {
        buttonArrivedAtDestination->GetSceneObject().SetActive(true);
        buttonArrivedAtDestination->Setup(LocalizeHelper::Get("Misc/Start"), [this] { StartNextTour(); });
        if (auto* button = buttonArrivedAtDestination->PlacedPrefab()) {
            if (button->buttonLabel)
                button->buttonLabel->SetFontSizeMax(99);
            button->UpdateButtonColor(MainButtonColorPreset::ORANGE_IMPORTANT);
        }
        // The button is active but scaled to nothing, so it can't be seen until the countdown's
        // end callback grows it to full size.
        buttonArrivedAtDestination->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    }
    EndTour();
}

void WorldTourNew_Slide::EndTour() {
    APICallManager::Instance()
        .AfterLostReply({WeakThis<WorldTourNew_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{}, END_CALL,
              APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                              [this](const Json& reply) { OnEndTour(reply); }),
              nullptr);
    // The overlay goes as soon as the request is on its way.
    HideLoadingOverlay();
}

// Sorts the reply into three cases. A normal one supplies the next region and the time to it;
// "tour_already_ended" falls back on the tour data loaded with the page; any other error leaves
// for the next tour's page without a countdown.
void WorldTourNew_Slide::OnEndTour(const Json& reply) {
    std::int64_t seconds = 0;
    const Json* data = JsonRead::Present(reply, "data");
    const Json* error = JsonRead::Present(reply, "error");
    // Any level may be missing or have another shape, and tour is then null. The countdown gets 0
    // seconds, which shows the arrival at once.
    const Json* loaded = JsonRead::Present(pageData, "data");
    const Json* tour = loaded && loaded->is_object() ? JsonRead::Present(*loaded, "tour") : nullptr;
    const Json* source = nullptr;
    const char* regionKey = "next_region";
    const char* secondsKey = "next_region_in";
    if (error && JsonRead::TextOf(*error) == "tour_already_ended") {
        source = tour;
        // The loaded tour names its waiting time differently from the reply, while the region key
        // is the same in both.
        secondsKey = "start_in";
    } else if (error) {
        OpenNextTour();
        return;
    } else {
        source = data;
    }
    if (source && source->is_object()) {
        try {
            std::string region;
            if (JsonRead::Field(*source, regionKey, region))
                stringRegion = region;
            JsonRead::Field(*source, secondsKey, seconds);
        } catch (const std::exception&) {
            seconds = 0;
        }
    }
    EnableCountry(true);
    SetupCountDownTravel(seconds);
}

void WorldTourNew_Slide::SetupCountDownTravel(std::int64_t countdownTime) {
    if (!countdownTravelTime)
        return;
    countdownTravelTime->LeadingZeros = true;
    countdownTravelTime->hideOnZero = false;
    // The end only shows the arrival: a journey already over shows it at once.
    countdownTravelTime->shortestRun = 0;
    // Without clearing, a second setup would stack another handler and run the arrival twice.
    countdownTravelTime->OnCountdownEnd.Clear();
    countdownTravelTime->OnCountdownEnd.Add(
        platform::OwnedCallback<float>(WeakThis<WorldTourNew_Slide>(), [this](float) {
            ShowLabel(labelNextDestination, false);
            EnableCountry(false);
            if (labelTravelling) {
                labelTravelling->GetSceneObject().GetTransform().SetLocalPosition({0, 35, 0});
                labelTravelling->SetText(LocalizeHelper::Get("Tournaments/Arrived"));
                if (auto* rect = labelTravelling->GetSceneObject().GetComponent<platform::RectTransform>())
                    rect->SetSizeDelta({680, 90});
            }
            if (buttonArrivedAtDestination) {
                if (auto* button = buttonArrivedAtDestination->PlacedPrefab(); button && button->buttonLabel)
                    button->buttonLabel->SetFontSizeMax(99);
                auto* object = &buttonArrivedAtDestination->GetSceneObject();
                object->GetTransform().SetLocalScale({0, 0, 0});
                Tweens::Scale(object, 1.0f, 0.3f)
                    .SetEase(Ease::InOutExpo)
                    .SetOwner(WeakThis<WorldTourNew_Slide>());
            }
        }));
    // Started last, because a countdown of 0 can end at once and needs its handler in place. The
    // token is replaced by an opening colour tag, so the time that follows the text is drawn in
    // orange.
    countdownTravelTime->ResetSeconds(static_cast<float>(countdownTime))
        .SetPreText(Extensions::ReplaceAll(LocalizeHelper::Get("Tournaments/worldtour_text4"), "[countdown]",
                                           "<color=orange>"))
        .SetPostText("")
        .Play();
}

// The points are handed to the shared data before the page changes, so the next page finds the
// current total there.
void WorldTourNew_Slide::StartNextTour() {
    DataManager::Instance().SetWorldTourPoints(pointsTotal);
    OpenNextTour();
}

} // namespace Quorvela
