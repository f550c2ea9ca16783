/*
 * Loads the cup of the own club and decides between a panel, a message and a bracket split over
 * two views. OnShow wires the swipes between the views, sets the headers and posts the call;
 * OnDataSuccess goes through the special states in order of priority and reaches the bracket only
 * when none applies. It then stores the reply, chooses the view and column of the club's last
 * round and calls ToggleKnockoutView, which fades the views and fills the new one from the stored
 * reply. The loading overlay stays up from OnShow until one of these paths ends.
 */
#include "competitions/knockout/Cup_Schedule_Slide.h"

#include "competitions/knockout/CupScheduleScrollerController.h"
#include "competitions/knockout/KnockOutScroller.h"
#include "core/APICallManager.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Json;

// Columns run from left to right towards the final, and the row count halves with each step inside
// a view. The keys of the reply count down to the final instead: the first view's header "1"
// belongs to key "9", and key "5" opens the second view. Both tables are static, so the returned
// reference stays valid.
const std::vector<Cup_Schedule_Slide::Round>& Cup_Schedule_Slide::RoundsOfView(int view) {
    static const std::vector<Round> first = {{"1", "9", 16}, {"2", "8", 8}, {"3", "7", 4}, {"4", "6", 2}};
    static const std::vector<Round> second = {
        {"1/16", "5", 16}, {"1/8", "4", 8}, {"1/4", "3", 4}, {"1/2", "2", 2}, {"final", "1", 1}};
    return view == 1 ? first : second;
}

std::string Cup_Schedule_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Cup");
}

void Cup_Schedule_Slide::OnShow() {
    // Set before the call is posted, so the swipes are ready when the bracket appears. Going right
    // enters the second view at its first column; going back enters the first view at index 3, its
    // last of four, so the player continues next to where the swipe began. During a season update
    // both swipes do nothing.
    knockoutView1->ScrollBeyondRightSide = [this] {
        if (suPendingBool)
            return;
        ShowLoadingOverlay();
        knockoutView2->currentRoundClub = 0;
        ToggleKnockoutView(knockoutView2, true);
    };
    knockoutView2->ScrollBeyondLeftSide = [this] {
        if (suPendingBool)
            return;
        ShowLoadingOverlay();
        knockoutView1->currentRoundClub = 3;
        ToggleKnockoutView(knockoutView1, true);
    };
    ShowLoadingOverlay();
    SetRoundHeaders();
    LoadData();
}

void Cup_Schedule_Slide::SetRoundHeaders() {
    const std::vector<platform::Text*>* labels[2] = {&headersView1, &headersView2};
    for (int view = 1; view <= 2; ++view) {
        const auto& rounds = RoundsOfView(view);
        // The shorter of the two lists sets the limit, so a layout with fewer labels than rounds
        // is filled as far as it goes.
        for (std::size_t i = 0; i < rounds.size() && i < labels[view - 1]->size(); ++i)
            (*labels[view - 1])[i]->SetText(LocalizeHelper::SetCupRoundHeader(rounds[i].header));
    }
}

void Cup_Schedule_Slide::LoadData() {
    APICallManager::Instance().Post(GET_CUP_CALL,
                                    {Self(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void Cup_Schedule_Slide::SetUpBackButton() {
    // The page manager is looked up when the button is pressed, and the press does nothing if
    // there is none. Only the states without a bracket that offer a way back call this.
    backButton->Setup(LocalizeHelper::Get("Misc/Buttons/Back"), [] {
        if (auto* pages = PageManager::Instance())
            pages->HistoryGoBack();
    });
    backButton->GetSceneObject().SetActive(true);
}

void Cup_Schedule_Slide::ShowError(const std::string& term) {
    errorLabel->GetSceneObject().SetActive(true);
    errorLabel->SetText(LocalizeHelper::Get(term));
}

void Cup_Schedule_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!data || !data->is_object()) {
        frameHolder->SetActive(true);
        ShowError("Game/Error/NoDataAvailable");
        HideLoadingOverlay();
        return;
    }
    // Any text other than the two named ones counts as entered. If the field is missing, the
    // status keeps its earlier value, which is NOT_ENTERED on a first load and leads to the league
    // panel below.
    if (const Json* status = JsonRead::Present(*data, "league_status")) {
        const std::string text = JsonRead::TextOf(*status);
        currentLeagueStatus = text == "not_entered" ? LeagueStatus::NOT_ENTERED
                              : text == "pending"   ? LeagueStatus::PENDING
                                                    : LeagueStatus::ENTERED;
    }
    // Tested before the league status, so a running season update wins even for a club outside a
    // league. The flag set here also blocks the swipes wired in OnShow.
    if (const Json* update = JsonRead::Present(*data, "season_update"); update && JsonRead::Flag(*update)) {
        HideLoadingOverlay();
        frameHolder->SetActive(false);
        suPendingObj->SetActive(true);
        suPendingBool = true;
        SetUpBackButton();
        return;
    }
    if (currentLeagueStatus != LeagueStatus::ENTERED) {
        frameHolder->SetActive(false);
        nullLeagueHolder->SetActive(true);
        labelNullLeague->SetText(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext3"));
        HideLoadingOverlay();
        return;
    }
    frameHolder->SetActive(true);
    const Json* status = JsonRead::Present(*data, "status");
    const std::string text = status ? JsonRead::TextOf(*status) : std::string();
    if (text == "not_qualified" || text == "not_drawn") {
        frameHolder->SetActive(false);
        ShowError(text == "not_qualified" ? "Matches/NextMatch/CupWillStart_NextSeason"
                                          : "Matches/NextMatch/WaitingForDraw");
        if (text == "not_qualified")
            errorLabel->SetFontSizeMax(60);
        SetUpBackButton();
        HideLoadingOverlay();
        return;
    }
    int round = 0;
    // The round is read only for one of the two phases. A missing, out-of-range or unreadable
    // round ends in the same error as an unknown status, so the column sums below never run on an
    // unset value.
    bool known = text == "phase_1" || text == "phase_2";
    try {
        known = known && FieldInRange(JsonRead::View(*data), "club_last_round", round, 0, kMostCount);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("cup: ") + failure.what());
        known = false;
    }
    if (!known) {
        // No status, an unknown one, or a phase without the club's round: nothing to show a bracket at.
        ShowError("Game/Error/NoDataAvailable");
        HideLoadingOverlay();
        return;
    }
    // Kept as a copy because FillView reads it later, after the fade, and again each time the
    // player swipes to the other view.
    knockoutData = reply;
    errorLabel->GetSceneObject().SetActive(false);
    const int first = knockoutView1->ColumnCount(), second = knockoutView2->ColumnCount();
    // Keys 9 to 6 belong to the first view and 5 to 1 to the second. With four and five columns,
    // round 7 gives 4 + 5 - 7 = 2, the third column of the first view, whose key is "7"; round 3
    // gives 5 - 3 = 2, the quarter-finals in the second.
    if (round >= 6) {
        knockoutView1->currentRoundClub = first + second - round;
        ToggleKnockoutView(knockoutView1, false);
    } else {
        knockoutView2->currentRoundClub = second - round;
        ToggleKnockoutView(knockoutView2, false);
    }
}

void Cup_Schedule_Slide::FillView(KnockOutScroller* view) {
    const bool first = view == knockoutView1;
    const auto& rounds = RoundsOfView(first ? 1 : 2);
    const auto& controllers = first ? scrollerControllersView1 : scrollerControllersView2;
    const Json* data = JsonRead::Present(knockoutData, "data");
    const Json* fixtures = data ? JsonRead::Present(*data, "fixtures") : nullptr;
    // Without fixtures each column is still filled from an empty object, which gives it the right
    // number of placeholder rows instead of none.
    const Json none = Json::object();
    for (std::size_t i = 0; i < rounds.size() && i < controllers.size(); ++i)
        controllers[i]->FillData(fixtures ? *fixtures : none, rounds[i].key, rounds[i].rows);
}

void Cup_Schedule_Slide::ToggleKnockoutView(KnockOutScroller* currentKnockoutView, bool animate) {
    const bool first = currentKnockoutView == knockoutView1;
    KnockOutScroller* other = first ? knockoutView2 : knockoutView1;
    platform::FadeGroup* otherGroup = first ? canvasGroupView2 : canvasGroupView1;
    platform::FadeGroup* ownGroup = first ? canvasGroupView1 : canvasGroupView2;
    // Everything else waits for the old view to fade out, so the two are not seen changing places.
    // The callers have set currentRoundClub by then. The new view is activated, scrolled to the
    // top, set up and filled, and only its own fade-in takes the overlay away, since an earlier
    // switch may have left its group at 0.
    FadeTween::To(otherGroup, 0, FADE_TIME)
        .SetOwner(Self())
        .OnComplete([this, currentKnockoutView, other, ownGroup, first, animate] {
            other->GetSceneObject().SetActive(false);
            auto& object = currentKnockoutView->GetSceneObject();
            object.SetActive(true);
            currentKnockoutView->SetNormalizedVerticalPosition(1);
            if (animate) {
                // The view enters from the side it lies on: the first starts one cell width to the
                // left, the second one to the right, and both glide to x 0. The first display
                // after loading skips this.
                const float width = currentKnockoutView->matchCellSize.x;
                auto position = object.GetTransform().LocalPosition();
                object.GetTransform().SetLocalPosition({first ? -width : width, position.y, position.z});
                platform::Tweens::MoveLocalX(&object, 0, currentKnockoutView->dragAnimationTime)
                    .SetEase(platform::Ease::OutQuad)
                    .SetOwner(Self());
            }
            currentKnockoutView->SetupScroller();
            FillView(currentKnockoutView);
            FadeTween::To(ownGroup, 1, FADE_TIME).SetOwner(Self()).OnComplete([] { HideLoadingOverlay(); });
        });
}

} // namespace Quorvela
