/*
 * Drives the world tour from server replies, choosing between a start button, the current region,
 * a travel countdown and the grand prize. OnShow calls Load, OnDataSuccess copies the reply into
 * savedData, and CollectRegions derives currentTier, currentClub and pointsGained. ReadRewardTiers
 * then has to run before ExpandRegion, because the points counter reads its chest thresholds. A
 * match id kept in Settings tells, on coming back, which match the page was left for, and so which
 * opening to play. Claim leads through OnClaimReply and the reward modal to Continue, which picks
 * the next view.
 */
#include "competitions/worldtour/WorldTour_Slide.h"

#include "competitions/worldtour/ClubBehavior.h"
#include "competitions/worldtour/FlagReward_script.h"
#include "competitions/worldtour/PointBehavior.h"
#include "competitions/worldtour/TierBehavior.h"
#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/SafeArithmetic.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/FadeTween.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;

// A null object is skipped, so callers can pass layout parts without checking them first.
void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void ShowButton(PPMainButton* button, bool on) {
    if (button)
        button->GetSceneObject().SetActive(on);
}

// Cuts the first occurrence and leaves the text as it is when there is none. "Begins in
// [countdown]" becomes "Begins in ", and the space left at the end separates the prefix from the
// time.
std::string Without(std::string text, std::string_view part) {
    if (const auto at = text.find(part); at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

// The position is set as a whole, so x and z are read back; slide-ins can then choose a start
// height without moving sideways.
void SetLocalY(platform::SceneObject* object, float y) {
    if (!object)
        return;
    auto& transform = object->GetTransform();
    const auto at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, y, at.z});
}

// Missing and unreadable times both give nullopt, while zero stays a real value. OnDataSuccess
// depends on the difference: without a running tour, zero offers the start button and nullopt
// shows nothing.
std::optional<std::int64_t> Seconds(const Json& data, const char* key) {
    std::int64_t value = 0;
    try {
        if (JsonRead::Field(data, key, value))
            return value;
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("a world-tour time could not be read: ") + failure.what());
    }
    return std::nullopt;
}

// Turns a glow for ever, there and back.
void Spin(platform::SceneObject* glow, float seconds, platform::Weak<void> owner) {
    if (!glow)
        return;
    // UpdatePointsCounter comes here again whenever the points are refreshed at a chest level;
    // without the cancel, the turns would pile up on one glow.
    Tweens::CancelAll(glow);
    Tweens::RotateZ(glow, 1000, seconds)
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetTarget(glow)
        .SetOwner(owner);
}

// Unlike Show with false, this stops the tweens first, because a turn started by Spin has no end
// and would go on running on a hidden glow.
void Hide(platform::SceneObject* object) {
    if (!object)
        return;
    Tweens::CancelAll(object);
    object->SetActive(false);
}

} // namespace

std::string WorldTour_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/World Tour");
}

void WorldTour_Slide::OnEnable() {
    Slide::OnEnable();
    // The tour's widgets reach past the page's edges.
    if (auto* pages = PageManager::Instance(); pages && pages->pageHolder)
        if (auto* mask = pages->pageHolder->GetComponent<platform::Mask>())
            mask->SetEnabled(false);
    // The buttons are in this slide's subtree, which owns their callbacks.
    if (startTourButton)
        startTourButton->Setup(LocalizeHelper::Get("Tournaments/Start tour"), [this] { StartTour(); });
    if (claimPrizeButton)
        claimPrizeButton->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), [this] { ClaimReward(); });
    if (grandPrizeHolderButton)
        grandPrizeHolderButton->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"),
                                      [this] { ClaimGrandPrize(); });
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT)) {
        // Marked before the modal is asked for, so the visit counts even when there is no
        // FeedbackModal instance.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT);
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/firstworldtourtabvisit"),
                                StaffType::ASSISTANT_MANAGER, true);
    }
}

// The mask belongs to the shared page holder and not to this slide, so what OnEnable switched off
// has to be switched on again here for the pages that follow.
void WorldTour_Slide::OnDisable() {
    if (auto* pages = PageManager::Instance(); pages && pages->pageHolder)
        if (auto* mask = pages->pageHolder->GetComponent<platform::Mask>())
            mask->SetEnabled(true);
}

void WorldTour_Slide::OnShow() {
    Load();
}

// Besides OnShow, PlayMatch and Claim name this as their handler for a lost reply: the server may
// have acted already, so its state is read again instead of being assumed.
void WorldTour_Slide::Load() {
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_CALL,
        APICallManager::SuccessCallback(WeakThis<WorldTour_Slide>(),
                                        [this](const Json& r) { OnDataSuccess(r); }),
        nullptr);
}

// Gives null outside the list, which happens when currentTier has passed the last region. The
// pointer is borrowed from dataForTheTour, which CollectRegions clears, so it must not be kept
// across a reload.
WorldTourData* WorldTour_Slide::Region(int index) const {
    return index >= 0 && index < static_cast<int>(dataForTheTour.size()) ? dataForTheTour[index].get()
                                                                         : nullptr;
}

// The whole text has to be a number: an empty text, "12x" or a value too large for 64 bits gives
// 0. Zero stands for no match, and the branches that compare with it also require a nonzero
// match_id.
std::int64_t WorldTour_Slide::StoredMatch() {
    const std::string text = platform::Settings::GetString(SHOW_POINTS_ON_RETURN, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void WorldTour_Slide::CollectRegions(const Json& tour) {
    dataForTheTour.clear();
    if (tour.is_array())
        for (const auto& element : tour)
            if (JsonRead::HasContent(element))
                dataForTheTour.push_back(WorldTourData::WorldTourDataFromToken(element));
    // The tour cannot show more regions than its row has widgets.
    if (dataForTheTour.size() > tierArray.size()) {
        platform::Log::Warning("the world tour has " + std::to_string(dataForTheTour.size()) +
                               " regions; the row shows " + std::to_string(tierArray.size()));
        dataForTheTour.resize(tierArray.size());
    }
    // This is a count used as an index, so it relies on finished regions coming first in the list.
    // With two finished and a third still active it is 2, the index of the third.
    currentTier = 0;
    for (const auto& region : dataForTheTour)
        if (region->done && region->claimed && !region->active)
            ++currentTier;
    // Once the count covers the whole list there is no region to read, and currentClub and
    // pointsGained keep their values.
    if (auto* region = Region(currentTier)) {
        currentClub = region->currentClub;
        pointsGained = region->points;
    }
}

// Numbers follow the position in the row, so a null widget leaves a gap instead of shifting the
// ones after it.
void WorldTour_Slide::NumberRegions() {
    for (std::size_t i = 0; i < tierArray.size(); ++i) {
        if (!tierArray[i])
            continue;
        tierArray[i]->tier = static_cast<int>(i) + 1;
        if (tierArray[i]->tierNumber)
            tierArray[i]->tierNumber->SetText(std::to_string(i + 1));
    }
}

// The order of the checks decides the view: no tour, tour finished, region not reached yet, then
// the four openings of the current region, noted in openRegionCase as 'a' to 'd'.
void WorldTour_Slide::OnDataSuccess(const Json& reply) {
    HideLoadingOverlay();
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data || !data->is_object())
        return;
    // Cleared first because the steps below may leave them untouched: ReadRewardTiers sets the
    // rarity when a tier is reached, and CollectRegions sets the club when a region is left.
    currentTier = 0;
    currentGiftRarityInt = 0;
    currentClub = 0;
    openRegionCase = 0;
    // The copy outlives the reply. The tour pointer below points into it, and ReadRewardTiers
    // looks up the rewards in it later.
    savedData = *data;
    const Json* tour = JsonRead::Present(savedData, "world_tour");
    const auto nextTour = Seconds(savedData, "next_world_tour");
    // Without a tour, the reply must still carry a next start time and rewards. A time above zero
    // shows the wait; otherwise the start button appears.
    if (!tour) {
        if (!nextTour || !JsonRead::Present(savedData, "rewards"))
            return;
        Show(tierArrayHolder, true);
        NumberRegions();
        if (*nextTour > 0) {
            ShowTravelView(false, *nextTour, false);
        } else {
            Show(startTourHolder, true);
            shownView = View::START;
        }
        return;
    }
    if (nextTour && *nextTour > 0)
        ShowNextTourCountdown(*nextTour);
    CollectRegions(*tour);
    NumberRegions();
    const int regions = static_cast<int>(dataForTheTour.size());
    // Reached when the finished regions fill the list, and also for an empty list, where 0 >= 0
    // holds.
    if (currentTier >= regions) {
        for (int i = 0; i < regions && i < static_cast<int>(tierArray.size()); ++i)
            if (tierArray[i])
                tierArray[i]->ShowCompletedTier(dataForTheTour[i]->points);
        ShowGrandPrizeView();
        ReadRewardTiers(pointsGained);
        Show(grandPrizeGiftHolder, true);
        return;
    }
    WorldTourData& region = *dataForTheTour[currentTier];
    // The region is still being travelled to, so its row opens with the countdown and no marker is
    // opened. The stored match id is dropped, as no match of this region can have been left for.
    if (region.available_in >= 1) {
        Show(tierArrayHolder, true);
        ReadRewardTiers(0);
        ShowTravelView(true, region.available_in, false);
        platform::Settings::SetString(SHOW_POINTS_ON_RETURN, "0");
        ExpandRegion(false);
        return;
    }
    for (int i = 0; i < currentTier && i < static_cast<int>(tierArray.size()); ++i)
        if (tierArray[i])
            tierArray[i]->ShowCompletedTier(dataForTheTour[i]->points);
    ShowCurrentTourView();
    // Read before the branches, since some of them reset the setting.
    const std::int64_t left = StoredMatch();
    const auto& f = region.tourFranchises;
    const int n = static_cast<int>(f.size());
    int c = currentClub;
    auto at = [&f](int i) -> const WorldTourData::WorldTourFranchise* {
        return i >= 0 && i < static_cast<int>(f.size()) ? &f[static_cast<std::size_t>(i)] : nullptr;
    };
    // currentClub counts the matches behind the player, so c - 1 is the latest one and c the one
    // to come. The lookup gives null at both ends: no last when c is 0, no next when c equals n.
    const auto* last = at(c - 1);
    const auto* next = at(c);
    if (region.active && !region.claimed && c >= n && last && last->Played() && last->match_id != 0 &&
        left != last->match_id) {
        // Every match is played and the page was not left for the last one.
        openRegionCase = 'a';
        ReadRewardTiers(pointsGained);
        ExpandRegion(false);
        // The same spacing and margin that ReturnAnimation ends with, so the claim button stands
        // in the same layout with or without the animation.
        SetRowSpacing(100, 20);
        ClaimButtonComesIn(true);
    } else if (c < n && next && next->match_id != 0 && next->match_id == left && !next->Played()) {
        // The match left for is not finished yet.
        openRegionCase = 'b';
        // The stored id is left in place here; the load after the match is finished needs it to
        // reach case 'c'.
        ReadRewardTiers(pointsGained);
        ExpandRegion(false);
        OpenMarker(c, false, true);
    } else if (last && last->match_id != 0 && last->match_id == left && last->Played()) {
        // Back from the match just finished: it is counted in by the return animation.
        openRegionCase = 'c';
        // Cleared at once so that a later load does not play the same return again.
        platform::Settings::SetString(SHOW_POINTS_ON_RETURN, "0");
        // Steps back to the state before the match, so that the change can be shown. With 9
        // points, 3 of them from this match, and currentClub 2, the page first shows 6 points and
        // marker 1.
        c = std::max(0, c - 1);
        currentClub = c;
        pointsGained -= f[static_cast<std::size_t>(c)].points;
        ReadRewardTiers(pointsGained);
        ExpandRegion(false);
        OpenMarker(c, false, false);
        Tweens::DelayedCall(
            0.25f, [this] { ReturnAnimation(); }, WeakThis<WorldTour_Slide>());
    } else if (c < n) {
        openRegionCase = 'd';
        // Arrival plays when the region's first match is unplayed and the region last recorded in
        // WORLD_TOUR_COUNTRY is a different one.
        const bool arriving = c == 0 && next && !next->Played() &&
                              platform::Settings::GetString(WORLD_TOUR_COUNTRY, "0") != region.regionCode;
        ReadRewardTiers(pointsGained);
        if (arriving) {
            ExpandRegion(true);
        } else {
            ExpandRegion(false);
            OpenMarker(c, false, true);
        }
        platform::Settings::SetString(SHOW_POINTS_ON_RETURN, "0");
    }
    // Recorded after the comparison above; written earlier, it would equal the region's code and
    // the arrival would not play.
    platform::Settings::SetString(WORLD_TOUR_COUNTRY, region.regionCode);
    // The next match has no id yet, so a stored id cannot refer to it.
    if (c < n && next && next->match_id == 0)
        platform::Settings::SetString(SHOW_POINTS_ON_RETURN, "0");
}

void WorldTour_Slide::StartTour() {
    ShowLoadingOverlay();
    APICallManager::Instance().Post(
        platform::HttpFields{{"start", "1"}}, GET_CALL,
        APICallManager::SuccessCallback(WeakThis<WorldTour_Slide>(),
                                        [this](const Json& r) { OnStartSuccess(r); }),
        nullptr);
}

// Follows the order of a normal load: regions, view, reward tiers, then the animated opening. On
// an error the start view stays as it was, and the overlay goes away either way.
void WorldTour_Slide::OnStartSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!JsonRead::Present(reply, "error") && data && data->is_object()) {
        savedData = *data;
        if (const Json* tour = JsonRead::Present(savedData, "world_tour"))
            CollectRegions(*tour);
        ShowCurrentTourView();
        ReadRewardTiers(0);
        ExpandRegion(true);
    }
    HideLoadingOverlay();
}

// A nonzero id opens that match directly. With 0 the server is first asked to create one, and the
// id from its reply is opened in the same way.
void WorldTour_Slide::PlayMatch(std::int64_t matchId) {
    ShowLoadingOverlay();
    auto open = [](std::int64_t id) {
        // Back on this page, the return counts that match in.
        platform::Settings::SetString(SHOW_POINTS_ON_RETURN, std::to_string(id));
        if (auto* pages = PageManager::Instance())
            pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", id), true);
    };
    if (matchId != 0) {
        open(matchId);
        return;
    }
    APICallManager::Instance()
        .AfterLostReply({WeakThis<WorldTour_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{}, CREATE_CALL,
              APICallManager::SuccessCallback(
                  WeakThis<WorldTour_Slide>(),
                  [open](const Json& reply) {
                      const Json* data = JsonRead::Present(reply, "data");
                      // Stays 0 on an error reply or an unreadable id, and is then the sign that
                      // there is no match to open.
                      std::int64_t id = 0;
                      try {
                          if (!JsonRead::Present(reply, "error") && data && data->is_object())
                              JsonRead::Field(*data, "match_id", id);
                      } catch (const std::exception& failure) {
                          platform::Log::Error(std::string("the tour match has no readable id: ") +
                                               failure.what());
                      }
                      if (id == 0) {
                          // No page change follows here, so the overlay has to be taken down for
                          // the tour to be usable again.
                          HideLoadingOverlay();
                          return;
                      }
                      open(id);
                  }),
              nullptr);
}

void WorldTour_Slide::ShowCurrentTourView() {
    shownView = View::CURRENT_TOUR;
    // Continue fades these two groups to 0, so their alpha must be restored before the holders are
    // shown again.
    if (clubHolderFade)
        clubHolderFade->SetAlpha(1);
    if (pointHolderFade)
        pointHolderFade->SetAlpha(1);
    Show(tierArrayHolder, true);
    Show(pointHolder, true);
    Show(clubHolder, true);
    Show(startTourHolder, false);
    // Raised here and lowered by ReadRewardTiers for chests that need no pop, so this view has to
    // be set up before the tiers are read.
    firstTimeCommon = firstTimeUnCommon = firstTimeRare = true;
}

void WorldTour_Slide::ShowGrandPrizeView() {
    shownView = View::GRAND_PRIZE;
    Show(tierArrayHolder, true);
    Show(pointHolder, false);
    Show(clubHolder, false);
    Show(grandPrizeGiftHolder, true);
}

// An index outside the row or a null marker is ignored, so callers may pass currentClub even when
// it is past the last match.
void WorldTour_Slide::OpenMarker(int index, bool animated, bool withPoints) {
    if (index < 0 || index >= static_cast<int>(tiersClubs.size()) || !tiersClubs[index])
        return;
    if (animated)
        tiersClubs[index]->ActivateTheChosenClub();
    else
        tiersClubs[index]->ActivateTheChosenClubInstantly(withPoints);
}

// Refreshes the points, the region's row and its match markers from the current fields. With
// animated set, the pips light up one after another and the current marker opens with the warp
// effect; otherwise the caller opens a marker itself if it wants one.
void WorldTour_Slide::ExpandRegion(bool animated) {
    UpdatePointsCounter(!animated);
    if (currentTier < static_cast<int>(tierArray.size()) && tierArray[currentTier])
        tierArray[currentTier]->ExpandTier(pointsGained);
    if (auto region =
            currentTier < static_cast<int>(dataForTheTour.size()) ? dataForTheTour[currentTier] : nullptr) {
        // Bounded by the markers in the layout as well as by the region. The loop also relies on
        // tourFranchises holding at least clubsCount entries.
        const int markers = std::min(static_cast<int>(tiersClubs.size()), region->clubsCount);
        for (int i = 0; i < markers; ++i)
            if (tiersClubs[i])
                tiersClubs[i]->SetData(region, i, currentClub, region->tourFranchises[i].franchiseId);
    }
    // The marker is opened last, after SetData has given it its region and club.
    if (animated) {
        Show(warpObj, true);
        OpenMarker(currentClub, true, false);
    }
}

void WorldTour_Slide::SetRowSpacing(float spacing, float margin) {
    if (!clubsLayout)
        return;
    clubsLayout->SetSpacing(spacing);
    clubsLayout->SetPadding({margin, margin, 0, 0});
}

// Starts from the index of the match just finished, since OnDataSuccess stepped currentClub back.
// With four markers, index 1 closes and 2 opens; index 3 closes, the row spreads out and the claim
// button comes in.
void WorldTour_Slide::ReturnAnimation() {
    const auto* region = Region(currentTier);
    const int markers = region ? std::min(static_cast<int>(tiersClubs.size()), region->clubsCount) : 0;
    const int c = currentClub;
    auto close = [this](int i) {
        if (i >= 0 && i < static_cast<int>(tiersClubs.size()) && tiersClubs[i])
            tiersClubs[i]->CloseClub();
    };
    if (c < markers - 1) {
        close(c);
        currentClub = c + 1;
        Show(warpObj, true);
        OpenMarker(currentClub, true, false);
    } else if (c == markers - 1) {
        close(c);
        // Puts the row at the tween's starting value of 20, so the spread to 100 begins without a
        // jump.
        SetRowSpacing(20, 20);
        Tweens::Value(20.0f, 100.0f, 0.2f,
                      [this](float spacing) {
                          // Checked on each step, because the layout may be null while the tween
                          // still runs to its end and brings in the claim button.
                          if (clubsLayout)
                              clubsLayout->SetSpacing(spacing);
                      })
            .SetEase(Ease::InOutCirc)
            .SetOwner(WeakThis<WorldTour_Slide>())
            .OnComplete([this] { ClaimButtonComesIn(false); });
    } else if (c == markers) {
        ClaimButtonComesIn(false);
    }
}

void WorldTour_Slide::ClaimButtonComesIn(bool instantly) {
    // Worked out when the button appears and not when the slide begins, so it uses the points of
    // that moment: 4 gives "Continue", 5 gives "Claim" with an exclamation mark.
    auto label = [this] {
        return pointsGained > 4 ? LocalizeHelper::Get("Misc/Buttons/Claim") + "!"
                                : LocalizeHelper::Get("Misc/Buttons/Continue");
    };
    auto showButton = [this, label] {
        Show(claimPrizeText, true);
        ShowButton(claimPrizeButton, true);
        if (auto* button = claimPrizeButton ? claimPrizeButton->PlacedPrefab() : nullptr)
            button->UpdateLabel(label());
    };
    // Sets the end state of the animated path directly: the holder at height 90 and the button at
    // full scale.
    if (instantly) {
        SetLocalY(pointHolder, 90);
        showButton();
        if (claimPrizeButton)
            claimPrizeButton->GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    // With no holder there is no movement to wait for, so the button is shown directly.
    if (!pointHolder) {
        showButton();
        return;
    }
    const auto owner = WeakThis<WorldTour_Slide>();
    Tweens::MoveLocalY(pointHolder, 90, 0.5f)
        .SetEase(Ease::InOutCirc)
        .SetOwner(owner)
        .OnComplete([this, showButton, owner] {
            showButton();
            if (!claimPrizeButton)
                return;
            auto* button = &claimPrizeButton->GetSceneObject();
            // Shrunk to nothing after being shown, so that it grows in from zero.
            button->GetTransform().SetLocalScale({0, 0, 0});
            Tweens::Scale(button, 1.0f, 0.25f).SetEase(Ease::InOutCirc).SetOwner(owner);
        });
}

void WorldTour_Slide::ClaimReward() {
    Claim(false);
}

void WorldTour_Slide::ClaimGrandPrize() {
    // Kept in a field as well as passed along, because Continue checks both before it decides to
    // bring in the grand prize.
    grandPrizeClaim = true;
    Claim(true);
}

// The button is hidden before the request goes out, so a second press cannot send another claim;
// OnClaimReply brings it back if the server answers with an error.
void WorldTour_Slide::Claim(bool grandPrize) {
    if (grandPrize) {
        ShowButton(grandPrizeHolderButton, false);
    } else {
        ShowButton(claimPrizeButton, false);
        Show(claimPrizeText, false);
    }
    APICallManager::Instance()
        .AfterLostReply({WeakThis<WorldTour_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{}, CLAIM_CALL,
              APICallManager::SuccessCallback(
                  WeakThis<WorldTour_Slide>(),
                  [this, grandPrize](const Json& r) { OnClaimReply(grandPrize, r); }),
              nullptr);
}

void WorldTour_Slide::OnClaimReply(bool grandPrize, const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data || !data->is_object()) {
        if (grandPrize) {
            ShowButton(grandPrizeHolderButton, true);
        } else {
            ShowButton(claimPrizeButton, true);
            Show(claimPrizeText, true);
        }
        return;
    }
    // A copy, because the tour continues from this data when the modal closes, long after the
    // reply's callback has returned. The rewards pointer below points into it.
    const Json kept = *data;
    const Json* rewards = JsonRead::Present(kept, "rewards");
    if (!rewards) {
        Continue(grandPrize, kept);
        return;
    }
    // The rarity is 0 when no tier was reached, and the clamp turns that into 1, keeping the cast
    // to the enum within 1 to 7.
    const int rarity = grandPrize ? grandPrizeRarity : currentGiftRarityInt;
    ModalHelper::PopRewardsModal(*rewards, CHEST_AMOUNT,
                                 static_cast<RarityConfig::Rarity>(std::clamp(rarity, 1, 7)));
    auto* modals = ModalManager::Instance();
    if (!modals || !modals->CurrentModal()) {
        // Without the reward modal the tour goes on at once.
        Continue(grandPrize, kept);
        return;
    }
    // The next view waits until the reward modal is closed; the lambda holds its own copy of the
    // data for that time.
    modals->OnHide = platform::OwnedCallback<>(WeakThis<WorldTour_Slide>(), [this, grandPrize, kept] {
        if (grandPrize)
            if (auto* sound = SoundManager::Instance())
                sound->soundConfig.generalWoosh.Play();
        Continue(grandPrize, kept);
    });
}

// Fades out the region's points and markers, then goes one of three ways: travel to the next
// region, wait for the next tour, or bring in the grand prize after the last region.
void WorldTour_Slide::Continue(bool grandPrize, const Json& data) {
    const auto owner = WeakThis<WorldTour_Slide>();
    for (auto [group, object] :
         {std::pair{pointHolderFade, pointHolder}, std::pair{clubHolderFade, clubHolder}}) {
        // Without a fade group there is nothing to animate, so the holder is hidden at once;
        // otherwise it stays active until the fade is over.
        if (!group) {
            Show(object, false);
            continue;
        }
        FadeTween::To(group, 0, 0.3f).SetOwner(owner).OnComplete([object] { Show(object, false); });
    }
    // Measured against the widgets in the row and not the regions in the reply: with three
    // widgets, index 2 is the last.
    const bool lastRegion = static_cast<int>(tierArray.size()) == currentTier + 1;
    if (grandPrize || grandPrizeClaim || !lastRegion) {
        // A reply without a time for the next region leads to the end-of-tour wait, with
        // DEFAULT_NEXT_TOUR_SECONDS standing in if the next tour's time is missing too.
        if (const auto next = Seconds(data, "next_region_available_in"); next && !grandPrize) {
            ShowTravelView(true, *next, true);
        } else {
            ShowTravelView(false, Seconds(data, "next_world_tour").value_or(DEFAULT_NEXT_TOUR_SECONDS), true);
            Show(grandPrizeGiftHolder, false);
        }
        return;
    }
    // The last region's chest: the grand prize comes in.
    if (grandPrizeHolderButton)
        grandPrizeHolderButton->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    if (grandPrizeSetup)
        Show(grandPrizeSetup->chestGlow, true);
    if (currentTier < static_cast<int>(tierArray.size()) && tierArray[currentTier])
        tierArray[currentTier]->CompleteTier(currentPoints);
    ShowGrandPrizeView();
    if (grandPrizeGiftHolder) {
        // Placed low first so that it rises into view; the button, scaled to zero above, grows
        // once the gift has arrived.
        SetLocalY(grandPrizeGiftHolder, -500);
        Tweens::MoveLocalY(grandPrizeGiftHolder, -123, 0.5f)
            .SetEase(Ease::InOutCirc)
            .SetOwner(owner)
            .OnComplete([this, owner] {
                if (grandPrizeHolderButton)
                    Tweens::Scale(&grandPrizeHolderButton->GetSceneObject(), 1.0f, 0.25f)
                        .SetEase(Ease::InOutCirc)
                        .SetOwner(owner);
            });
    }
}

// Serves both waits: nextRegion picks the texts and the row's state. OnDataSuccess calls it
// without animation to restore a wait, Continue with animation right after a claim.
void WorldTour_Slide::ShowTravelView(bool nextRegion, std::int64_t seconds, bool animated) {
    shownView = nextRegion ? View::TRAVEL_NEXT_REGION : View::TRAVEL_END_OF_TOUR;
    if (animated) {
        float target = 0;
        if (!nextRegion) {
            for (int i = 0; i < currentTier && i < static_cast<int>(tierArray.size()); ++i)
                if (tierArray[i])
                    tierArray[i]->HidePointsAndStamp();
        } else {
            // currentTier itself is not moved: the claimed region is stamped and the following one
            // opens with 0 points. The count goes up when the regions are collected again.
            if (currentTier < static_cast<int>(tierArray.size()) && tierArray[currentTier])
                tierArray[currentTier]->CompleteTier(currentPoints);
            if (currentTier + 1 < static_cast<int>(tierArray.size()) && tierArray[currentTier + 1])
                tierArray[currentTier + 1]->ExpandTier(0);
            target = -20;
        }
        if (travelCountDownHolder) {
            SetLocalY(travelCountDownHolder, -500);
            Tweens::MoveLocalY(travelCountDownHolder, target, 1.5f)
                .SetEase(Ease::InOutCirc)
                .SetOwner(WeakThis<WorldTour_Slide>());
        }
    }
    Show(claimPrizeText, false);
    ShowButton(claimPrizeButton, false);
    Show(travelCountDownHolder, true);
    std::string prefix;
    if (!nextRegion) {
        SetLocalY(travelCountDownHolder, 0);
        if (travelText)
            travelText->SetText(LocalizeHelper::Get("Tournaments/Airplane refueling"));
        prefix = Without(LocalizeHelper::Get("Tournaments/Next world tour begins in"), "[countdown]");
    } else {
        if (travelText)
            travelText->SetText(LocalizeHelper::Get("Tournaments/Travelling"));
        // The placeholder is cut out because the countdown writes the time itself, after this
        // prefix.
        prefix = Without(LocalizeHelper::Get("Tournaments/arrival_quor_countdown"), "[countdown]");
        for (int i = 0; i < currentTier && i < static_cast<int>(tierArray.size()); ++i)
            if (tierArray[i])
                tierArray[i]->ShowCompletedTier(
                    dataForTheTour.size() > static_cast<std::size_t>(i) ? dataForTheTour[i]->points : 0);
    }
    if (!travelCountdown)
        return;
    travelCountdown->LeadingZeros = true;
    // Cleared before adding, so repeated calls do not leave several handlers that would each
    // reload the page.
    travelCountdown->OnCountdownEnd.Clear();
    // At zero the server has the next state: the page is built again.
    travelCountdown->OnCountdownEnd.Add(
        platform::OwnedCallback<float>(WeakThis<WorldTour_Slide>(), [](float) {
            if (auto* pages = PageManager::Instance())
                pages->ReloadPage();
        }));
    // The colour tag is left open so that it covers the digits after the prefix. A float holds
    // whole seconds exactly up to 16,777,216, about 194 days.
    travelCountdown->ResetSeconds(static_cast<float>(seconds)).SetPreText(prefix + "<color=orange>").Play();
}

void WorldTour_Slide::ShowNextTourCountdown(std::int64_t seconds) {
    Show(timeToNextWorldTourObj, true);
    if (!worldTourCountDown)
        return;
    // 86400 seconds are one day, so the zeros are used when less than a day is left.
    worldTourCountDown->LeadingZeros = seconds < 86400;
    worldTourCountDown->OnCountdownEnd.Clear();
    worldTourCountDown->OnCountdownEnd.Add(platform::OwnedCallback<float>(
        WeakThis<WorldTour_Slide>(), [this](float) { Show(timeToNextWorldTourObj, false); }));
    worldTourCountDown->ResetSeconds(static_cast<float>(seconds))
        .SetPreText(Without(LocalizeHelper::Get("Tournaments/Next world tour begins in"), "[countdown]"))
        .Play();
}

// Fills countryGiftTiers from savedData, sets the chest sprites and derives the rarity reached
// with the given points. Without rewards it returns early and the earlier tiers stay.
void WorldTour_Slide::ReadRewardTiers(int points) {
    const Json* rewards = JsonRead::Present(savedData, "rewards");
    if (!rewards || !rewards->is_object())
        return;
    countryGiftTiers.clear();
    try {
        if (const Json* tiers = JsonRead::Present(*rewards, "tier"); tiers && tiers->is_array()) {
            for (const auto& tier : *tiers) {
                if (!tier.is_object())
                    continue;
                int minimum = 0;
                int rarity = 0;
                JsonRead::Field(tier, "min_points", minimum);
                JsonRead::Field(tier, "gift_rarity", rarity);
                // Taken before the entry is added, so tier and chest sprite share an index;
                // elements that are not objects are skipped and use up no slot.
                const std::size_t index = countryGiftTiers.size();
                countryGiftTiers.emplace_back(minimum, rarity);
                if (index < shownChestTiers.size() && shownChestTiers[index])
                    shownChestTiers[index]->SetSprite(RarityConfig::Instance().GetChest(rarity, false));
                // The last match wins, so the tiers must come in ascending order. With minimums 5,
                // 13 and 18, 14 points end on the second tier's rarity.
                if (minimum <= points)
                    currentGiftRarityInt = rarity;
            }
        }
        // A lowered flag makes UpdatePointsCounter show that chest without the pop. With three
        // tiers, rarity 2 lowers all three flags, rarity 1 the first two and rarity 0 just the
        // first. SaturatedAdd keeps a huge rarity from overflowing.
        const int n = static_cast<int>(countryGiftTiers.size());
        const int r = currentGiftRarityInt;
        if (n == SaturatedAdd(r, 1))
            firstTimeCommon = firstTimeUnCommon = firstTimeRare = false;
        else if (n == SaturatedAdd(r, 2))
            firstTimeCommon = firstTimeUnCommon = false;
        else if (n == SaturatedAdd(r, 3))
            firstTimeCommon = false;
        if (const Json* grand = JsonRead::Present(*rewards, "grand_prize"); grand && grand->is_object())
            JsonRead::Field(*grand, "gift_rarity", grandPrizeRarity);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("the world-tour rewards could not be read: ") + failure.what());
    }
    // Outside the try block, so the grand-prize images are set even when the tiers could not be
    // read.
    const auto chest = RarityConfig::Instance().GetChest(grandPrizeRarity, false);
    if (grandPrizeSetup && grandPrizeSetup->chestSprite)
        grandPrizeSetup->chestSprite->SetSprite(chest);
    if (grandPrizeHolderImage)
        grandPrizeHolderImage->SetSprite(chest);
}

// Lights the pips between currentPoints and pointsGained, then picks the reward chest for the new
// total. currentPoints is what the row already shows, so repeated calls light just the difference.
void WorldTour_Slide::UpdatePointsCounter(bool instantly) {
    if (pointsLabel)
        pointsLabel->SetText(std::to_string(pointsGained) + " " +
                             LocalizeHelper::Get("Tournaments/points.abbr_pts"));
    if (pointsGained < 1)
        return;
    // Points beyond the row still count for the label and the chest but have no pip: 23 points on
    // 20 pips light up to index 19.
    const int last = std::min(pointsGained, static_cast<int>(pointImagesHolder.size()));
    const auto owner = WeakThis<WorldTour_Slide>();
    for (int i = std::max(0, currentPoints); i < last; ++i) {
        PointBehavior* pip = pointImagesHolder[i];
        if (!pip)
            continue;
        if (instantly) {
            pip->GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
            pip->UpdateColorCallback(PointBehavior::LIT);
            continue;
        }
        // The last two pips come later than the rest. Going from 5 to 9 points, pips 5 and 6 light
        // after 0.1 s, 7 after 0.2 s and 8 after 0.3 s.
        const float delay = i == last - 1 ? 0.3f : i == last - 2 ? 0.2f : 0.1f;
        // The pip is held weakly because it may be gone by the time the delay ends.
        const auto handle = pip->WeakThis<PointBehavior>();
        Tweens::DelayedCall(
            delay,
            [handle] {
                if (auto* shown = handle.Get())
                    shown->ActivateColorChange();
            },
            owner);
    }
    if (countryGiftTiers.size() >= 3) {
        int level = -1;
        // Runs through all three without stopping, so the highest threshold reached decides the
        // level; -1 means none, and the chest is left alone.
        for (int k = 0; k < 3; ++k)
            if (pointsGained >= countryGiftTiers[k].first)
                level = k;
        if (level >= 0) {
            platform::SceneObject* glows[] = {commonChestEffect, unCommonChestEffect, rareChestEffect};
            bool* firstTime[] = {&firstTimeCommon, &firstTimeUnCommon, &firstTimeRare};
            currentGiftRarityInt = countryGiftTiers[level].second;
            Show(noRewardChest, false);
            if (rewardChestImg) {
                rewardChestImg->GetSceneObject().SetActive(true);
                rewardChestImg->SetSprite(RarityConfig::Instance().GetChest(currentGiftRarityInt, false));
            }
            for (int k = 0; k < level; ++k)
                Hide(glows[k]);
            // Each level pops once; later calls at the same level just keep its glow turning.
            if (*firstTime[level]) {
                *firstTime[level] = false;
                ChestPop();
            }
            Show(glows[level], true);
            Spin(glows[level], 60, owner);
        }
    } else if (!countryGiftTiers.empty()) {
        platform::Log::Warning("the world tour's rewards have fewer than three tiers; the chest stays");
    }
    currentPoints = pointsGained;
}

// The effect follows fixed cuts, separate from the thresholds in countryGiftTiers: 18 points or
// more give the rare one, 13 to 17 the uncommon one, and fewer the common one, which does not
// turn.
void WorldTour_Slide::ChestPop() {
    const auto owner = WeakThis<WorldTour_Slide>();
    if (pointsGained > 17) {
        Show(rcRareEffect, true);
        Spin(rcRareEffect, 120, owner);
    } else if (pointsGained > 12) {
        Show(rcUnCommonEffect, true);
        Spin(rcUnCommonEffect, 120, owner);
    } else {
        Show(rcCommonEffect, true);
    }
    if (!rewardChestImg)
        return;
    auto* chest = &rewardChestImg->GetSceneObject();
    Tweens::Scale(chest, 1.3f, 0.2f).SetEase(Ease::OutExpo).SetOwner(owner);
    // Starts 0.01 s before the growth to 1.3 ends, so the chest swells and settles in one
    // movement.
    Tweens::Scale(chest, 1.0f, 0.1f).SetDelay(0.19f).SetEase(Ease::OutExpo).SetOwner(owner);
}

// Closes the current region and opens the next on the same widgets. The row is completed first,
// while currentPoints still holds the region's total.
void WorldTour_Slide::ActivateNextCountry() {
    if (currentTier < static_cast<int>(tierArray.size()) && tierArray[currentTier])
        tierArray[currentTier]->CompleteTier(currentPoints);
    currentGiftRarityInt = 0;
    currentClub = 0;
    SetRowSpacing(20, 0);
    ShowButton(claimPrizeButton, false);
    Show(claimPrizeText, false);
    for (auto* marker : tiersClubs)
        if (marker)
            marker->ResetClub();
    const auto owner = WeakThis<WorldTour_Slide>();
    for (std::size_t i = 0; i < pointImagesHolder.size(); ++i) {
        if (!pointImagesHolder[i])
            continue;
        auto* pip = &pointImagesHolder[i]->GetSceneObject();
        const auto scale = pip->GetTransform().LocalScale();
        // Flattens the pips from the last to the first: index 0 waits 1 s, index 10 0.5 s and
        // index 19 0.05 s. From index 20 on the delay stays at 0.
        Tweens::Scale(pip, platform::Vec3{scale.x, 0, scale.z}, 0.1f)
            .SetDelay(std::max(0.0f, 1 - 0.05f * static_cast<float>(i)))
            .SetEase(Ease::InOutQuad)
            .SetOwner(owner);
    }
    // Both have to be zero before ExpandRegion, or the next region would open with the old total
    // or skip its first pips.
    pointsGained = 0;
    currentPoints = 0;
    Show(noRewardChest, true);
    if (rewardChestImg) {
        rewardChestImg->SetSprite(RarityConfig::Instance().GetChest(1, true));
        rewardChestImg->GetSceneObject().SetActive(false);
    }
    for (auto* effect : {commonChestEffect, unCommonChestEffect, rareChestEffect, rcCommonEffect,
                         rcUnCommonEffect, rcRareEffect})
        Hide(effect);
    firstTimeCommon = firstTimeUnCommon = firstTimeRare = true;
    // May step one past the last widget; ExpandRegion checks the index before it uses the row or
    // the region list.
    if (currentTier < static_cast<int>(tierArray.size())) {
        ++currentTier;
        ExpandRegion(true);
    }
}

} // namespace Quorvela
