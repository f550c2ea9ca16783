/*
 * Loads one league table and chooses between the standings, a no-league panel and a season-update
 * panel. OnEnable runs CheckVisit, which may set showFirstTimeModal; OnShow prepares the header
 * and calls LoadData, whose reply goes to OnDataSuccess. There the league status picks what is
 * shown, and the welcome opens only after that, when the club has entered a league. The page
 * options are kept in opts between request and reply, because the badge is set up from them.
 */
#include "competitions/league/LeagueTable_Slide.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "competitions/league/LeagueOptions.h"
#include "competitions/league/LeagueTableScrollerController.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/displays/FadeTween.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scroll/MagicScroll.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Json;

constexpr float FADE_IN_TIME = 0.2f;

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not replaced again and the loop ends. The placeholder must not be empty, as an empty text is
// found at every position. "[amount]" with "500" turns "Pay [amount]" into "Pay 500".
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// Written as UTC text, which CheckVisit reads back with UtcTimeFromText; the two formats have to
// stay a pair.
void StoreVisitTime() {
    platform::Settings::SetString(LeagueTable_Slide::LEAGUE_VISITED_KEY,
                                  DateAndTimeHelper::UtcTimeToText(platform::Clock::Current().UtcNow()));
}

} // namespace

LeagueTable_Slide::LeagueStatus LeagueTable_Slide::LeagueStatusFrom(const std::string& text) {
    if (text == "not_entered")
        return LeagueStatus::NOT_ENTERED;
    if (text == "pending")
        return LeagueStatus::PENDING;
    return LeagueStatus::ENTERED;
}

std::string LeagueTable_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/League") + " - " +
           LocalizeHelper::Get("Tournaments/Table");
}

// A club id of 0 in the options counts as none, so both a missing id and a 0 ask for the own club.
// The league fields are added after club_id, from the same options.
platform::HttpFields LeagueTable_Slide::RequestForm(const PageOptions& options) {
    const std::int64_t optionClub = options.GetLong(LeagueOptions::CLUB_ID, 0);
    const std::int64_t club = options.Has(LeagueOptions::CLUB_ID) && optionClub != 0
                                  ? optionClub
                                  : DataManager::Instance().CLUBID();
    platform::HttpFields form{{"club_id", std::to_string(club)}};
    LeagueOptions::AddLeagueFields(options, form);
    return form;
}

void LeagueTable_Slide::OnEnable() {
    Slide::OnEnable();
    Alerts::ForcedAlertRemove(Alerts::AlertType::LEAGUE);
    CheckVisit();
}

void LeagueTable_Slide::CheckVisit() {
    using Event = PlayerPrefsEvent;
    // A club that has not entered a league leaves the event incomplete, so its first visit is
    // still to come and this call goes on to the engagement question.
    if (PlayerPrefsHelper::IsNotComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT) &&
        DataManager::Instance().ENTEREDLEAGUE()) {
        // Only divisions 1 and 2 (or lower numbers) get the welcome, but the visit is stored and
        // marked complete for every division. The return keeps the engagement question out of this
        // first visit.
        if (DataManager::Instance().DIVISION() <= 2)
            showFirstTimeModal = true;
        StoreVisitTime();
        PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
        return;
    }
    // Runs on later visits until the super league has been visited. The limit of 14400 seconds is
    // four hours: after three hours the stored time stays, after five it is replaced by the
    // current one.
    if (PlayerPrefsHelper::IsComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT) &&
        PlayerPrefsHelper::IsNotComplete(Event::SUPER_LEAGUE_FIRST_VISIT) &&
        platform::Settings::HasKey(LEAGUE_VISITED_KEY)) {
        // A missing time counts as now; one that does not read starts the clock again, like an old one.
        const auto visited =
            DateAndTimeHelper::UtcTimeFromText(platform::Settings::GetString(LEAGUE_VISITED_KEY));
        // The test for a missing value has to come first, since the second part dereferences
        // visited.
        if (!visited ||
            DateAndTimeHelper::TimeLapsedFromDateTimeInSeconds(*visited) >= LEAGUE_VISITED_RESTART_SECONDS)
            StoreVisitTime();
    }
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::LEAGUE, nullptr);
}

void LeagueTable_Slide::OnDisable() {
    platform::Tweens::CancelAll(&GetSceneObject());
}

// While onShowAlreadyRun is set, showing the slide again neither rebuilds the header nor sends
// another request.
void LeagueTable_Slide::OnShow() {
    if (onShowAlreadyRun)
        return;
    onShowAlreadyRun = true;
    labelHeader->SetText(LocalizeHelper::Get("Misc/Stats/League Level"));
    auto& badge = leagueLevelBadge->GetSceneObject().GetTransform();
    auto position = badge.LocalPosition();
    // Half the text width plus 10 puts the badge just right of a centred header: a width of 200
    // gives x 110. The header text has to be set before, because the width is measured from it; y
    // and z are kept.
    position.x = labelHeader->PreferredWidth() / 2 + 10;
    badge.SetLocalPosition(position);
    teammanagerLabel->SetText(LocalizeHelper::Get("Clubs/Club") + " / " +
                              LocalizeHelper::Get("Users/Manager"));
    // Hidden until OnDataSuccess has filled the rows and fades the list in.
    scrollerCanvasGroup->SetAlpha(0);
    LoadData();
}

void LeagueTable_Slide::LoadData() {
    ShowLoadingOverlay();
    scrollMagicContent->GetTransform().SetLocalPosition({0, 0, 0});
    auto* pages = PageManager::Instance();
    // Held as a member for OnDataSuccess; without a page manager a fresh set of options stands in.
    opts = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    // The lambda captures a bare this, so the weak reference passed with it is what ties the
    // callback to the slide.
    APICallManager::Instance().Post(RequestForm(*opts), GET_LEAGUE_CALL,
                                    {Self(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void LeagueTable_Slide::ShowNoLeague(const std::string& text) {
    objNoLeague->SetActive(true);
    labelNoLeague->SetText(text);
    HideLoadingOverlay();
    // Hiding the overlay unblocks swiping, so the block comes after it.
    PageManager::BlockSliding();
}

void LeagueTable_Slide::OnDataSuccess(const Json& reply) {
    auto& session = DataManager::Instance();
    // The badge is set before the reply is checked, so it shows a level for a failed reply too. A
    // division named in the options wins over the own club's.
    if (opts && opts->Has(LeagueOptions::DIVISION_NUM)) {
        const int division = opts->GetInt(LeagueOptions::DIVISION_NUM);
        leagueLevelBadge->Setup(
            Club::GetLeagueLevelType(opts->GetString(LeagueOptions::DIVISION_TYPE), division), division,
            false);
    } else {
        leagueLevelBadge->Setup(session.LEAGUETYPE(), session.DIVISION(), false);
    }
    const Json* data = JsonRead::Present(reply, "data");
    // A reply with an error, or whose data is no object, changes neither the status nor the
    // panels; the overlay still has to go, or the slide would stay covered.
    if (!data || !data->is_object() || JsonRead::Present(reply, "error")) {
        HideLoadingOverlay();
        magicScroll->Set();
        return;
    }
    // A reply without a status keeps the current one, which starts as ENTERED.
    if (const Json* status = JsonRead::Present(*data, "league_status"))
        currentLeagueStatus = LeagueStatusFrom(JsonRead::TextOf(*status));
    if (const Json* enabled = JsonRead::Present(*data, "sl_enabled"))
        session.SL_ENABLED = JsonRead::Flag(*enabled);
    const Json* seasonUpdate = JsonRead::Present(*data, "season_update");
    switch (currentLeagueStatus) {
    case LeagueStatus::PENDING:
        ShowNoLeague(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"));
        break;
    case LeagueStatus::NOT_ENTERED: {
        const Json* amount = JsonRead::Present(*data, "wt_amount");
        ShowNoLeague(Replaced(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext1"), "[amount]",
                              amount ? JsonRead::TextOf(*amount) : "0"));
        break;
    }
    case LeagueStatus::ENTERED:
        // Tested before the clubs, so during a season update the table stays hidden even when the
        // reply lists clubs. The block on swiping again follows the hiding of the overlay.
        if (seasonUpdate && JsonRead::Flag(*seasonUpdate)) {
            HideLoadingOverlay();
            scroller->GetSceneObject().SetActive(false);
            scrollMagicContent->SetActive(false);
            PageManager::BlockSliding();
            suPendingObj->SetActive(true);
            break;
        }
        // Without clubs nothing is filled and the list stays at the alpha of 0 set in OnShow.
        if (const Json* clubs = JsonRead::Present(*data, "clubs"); clubs && JsonRead::HasContent(*clubs)) {
            // The day is needed only for the welcome text, so a value that cannot be read is
            // logged and the table is still filled.
            try {
                JsonRead::Field(*data, "season_day", seasonDay);
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("league table: ") + failure.what());
            }
            leagueTableScrollerController->FillData(reply);
            FadeTween::To(scrollerCanvasGroup, 1, FADE_IN_TIME);
            if (auto* header = scrollMagicContent->GetComponent<platform::FadeGroup>())
                FadeTween::To(header, 1, FADE_IN_TIME);
        }
        HideLoadingOverlay();
        break;
    }
    // Comes after the switch because the welcome names the season day read there. For the other
    // statuses the flag stays set, and a later reply can still open the welcome.
    if (showFirstTimeModal && currentLeagueStatus == LeagueStatus::ENTERED)
        FirstTimeModal();
    magicScroll->Set();
}

void LeagueTable_Slide::FirstTimeModal() {
    // Cleared before the overlay is looked up, so the welcome is tried once even when there is no
    // overlay.
    showFirstTimeModal = false;
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                        Replaced(LocalizeHelper::Get("Staff/Staff_modals/league_firstvisit2"), "[day]",
                                 std::to_string(seasonDay)),
                        StaffType::ASSISTANT_MANAGER, true);
    // Closing this first message calls Hidden, which shows the second one.
    feedback->OnHide = platform::OwnedCallback<>(Self(), [this] { Hidden(); });
}

void LeagueTable_Slide::Hidden() {
    // The overlay forgets its hide callback when it closes, so the second message stands alone.
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                            LocalizeHelper::Get("Staff/Staff_modals/Finish top 7"),
                            StaffType::ASSISTANT_MANAGER, true);
}

} // namespace Quorvela
