/*
 * Loads one league group and shows it as a table, or shows a notice in its place. OnShow runs once
 * per slide and starts LoadData, which decides the division and group from the page options, the
 * club's own session or a fixed default, and posts the matching RequestForm. OnDataSuccess then
 * walks through its exits in order (error, league status, season update) before it fills the
 * header, badge, note and list. The loading overlay raised in LoadData has to come down on each of
 * those paths. The division list kept from the reply is what OpenGroupPicker later hands to the
 * picker.
 */
#include "competitions/league/SuperLeagueTable_Slide.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "competitions/league/LeagueTableScrollerController.h"
#include "competitions/league/LeagueTable_Slide.h"
#include "competitions/league/SuperLeagueTable_Modal.h"
#include "competitions/league/SuperLeague_Page.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/badges/LeagueLevelBadge_Poolable.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scroll/MagicScroll.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Quorvela {
namespace {

using platform::Json;

constexpr float FADE_IN_TIME = 0.2f;

// The move is relative to the current position, so a second call adds to the first.
void MoveLocalY(platform::SceneObject* object, float by) {
    auto& transform = object->GetTransform();
    auto position = transform.LocalPosition();
    position.y += by;
    transform.SetLocalPosition(position);
}

// A negative amount shrinks the rect. Where the edges end up depends on its pivot, which is why
// ShowInfoNote pairs resizing with a move.
void GrowY(platform::RectTransform* rect, float by) {
    auto size = rect->SizeDelta();
    size.y += by;
    rect->SetSizeDelta(size);
}

} // namespace

std::string SuperLeagueTable_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/Super League");
}

// The division is the type and number joined, so type "pd" with number 1 is sent as "pd1". Options
// win over the club's own league. Without them a super-league club sends no fields, and a club of
// a normal league asks for "pd1", group "1". LoadData makes the same three-way choice for the
// labels, so the two must stay in step.
platform::HttpFields SuperLeagueTable_Slide::RequestForm(const PageOptions& options) {
    if (options.Has(SuperLeague_Page::OPTS_DIVISION_NUM))
        return {{"division", options.GetString(SuperLeague_Page::OPTS_DIVISION_TYPE) +
                                 std::to_string(options.GetInt(SuperLeague_Page::OPTS_DIVISION_NUM))},
                {"group", std::to_string(options.GetInt(SuperLeague_Page::OPTS_GROUP))}};
    if (DataManager::Instance().LEAGUETYPE() != LeaguelLevelType::NORMAL)
        return {};
    return {{"division", "pd1"}, {"group", "1"}};
}

// The type is compared in lower case, so "PD" and "pd" both give the premier division. The forced
// flag overrides the type but not its absence: an entry without "league_type" gives "ERROR" even
// when forced.
std::string SuperLeagueTable_Slide::HeaderText(const Json& firstClub, bool forcedPremierDivision) {
    const Json* type = firstClub.is_object() ? JsonRead::Present(firstClub, "league_type") : nullptr;
    if (!type)
        return "ERROR";
    std::string text = JsonRead::TextOf(*type);
    // The unsigned char parameter matters, because tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return LocalizeHelper::Get(text == "pd" || forcedPremierDivision
                                   ? "Tournaments/TourneyNames/Premier Division"
                                   : "Tournaments/TourneyNames/Super League");
}

void SuperLeagueTable_Slide::OnEnable() {
    Slide::OnEnable();
    Alerts::ForcedAlertRemove(Alerts::AlertType::LEAGUE);
    Alerts::ForcedAlertRemove(Alerts::AlertType::SUPER_LEAGUE);
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::LEAGUE, nullptr);
    CheckVisit();
}

// Runs on each enable, with two stored events deciding the outcome. If the league table was never
// visited, both are marked and nothing is shown. If only the super-league visit is open, the club
// president's message appears and the visit is marked. If both are complete, nothing happens.
void SuperLeagueTable_Slide::CheckVisit() {
    using Event = PlayerPrefsEvent;
    if (PlayerPrefsHelper::IsNotComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT)) {
        // A manager who starts here never sees the league's welcome or this reminder.
        PlayerPrefsHelper::MarkAsComplete(Event::INTRO_FLOW_LEAGUE_TABLE_FIRST_VISIT);
        PlayerPrefsHelper::MarkAsComplete(Event::SUPER_LEAGUE_FIRST_VISIT);
        return;
    }
    if (PlayerPrefsHelper::IsComplete(Event::SUPER_LEAGUE_FIRST_VISIT))
        return;
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                            LocalizeHelper::Get("Staff/Staff_modals/Super League"), StaffType::CLUB_PRESIDENT,
                            true);
    PlayerPrefsHelper::MarkAsComplete(Event::SUPER_LEAGUE_FIRST_VISIT);
}

void SuperLeagueTable_Slide::OnDisable() {
    platform::Tweens::CancelAll(&GetSceneObject());
}

// The flag keeps later shows from loading again. That also protects the layout, since a second
// reply for a club outside the super league would run ShowInfoNote's relative moves once more.
void SuperLeagueTable_Slide::OnShow() {
    if (onShowAlreadyRun)
        return;
    onShowAlreadyRun = true;
    teammanagerLabel->SetText(LocalizeHelper::Get("Clubs/Club") + " / " +
                              LocalizeHelper::Get("Users/Manager"));
    // The list stays invisible until OnDataSuccess fades it in, so the notice paths and an empty
    // club list never reveal it.
    scrollerCanvasGroup->SetAlpha(0);
    // The slide owns its button, which owns the callback.
    changeLeagueBtn->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { OpenGroupPicker(); });
    LoadData();
}

void SuperLeagueTable_Slide::OpenGroupPicker() {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The cast gives null if the manager returns no modal or one of another type, and then nothing
    // opens. The picker gets its divisions and this slide before the modal is shown.
    if (auto* picker =
            dynamic_cast<SuperLeagueTable_Modal*>(modals->SetModal(ModalType::SUPER_LEAGUE_SELECTION))) {
        picker->Show(divisionInfo, this);
        modals->Show();
    }
}

void SuperLeagueTable_Slide::LoadData() {
    ShowLoadingOverlay();
    auto& session = DataManager::Instance();
    // This describes the manager's own club, not the group on display. A club of a normal league
    // therefore gets the information note even when the options name some other group.
    isInSuperLeague = session.LEAGUETYPE() != LeaguelLevelType::NORMAL;
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    // Badge and subheader are later drawn from these fields, not from the reply, so they must name
    // the same group that RequestForm asks for.
    if (options->Has(SuperLeague_Page::OPTS_DIVISION_NUM)) {
        divisionNumber = options->GetInt(SuperLeague_Page::OPTS_DIVISION_NUM);
        leagueType = options->GetString(SuperLeague_Page::OPTS_DIVISION_TYPE);
        groupNumber = options->GetInt(SuperLeague_Page::OPTS_GROUP);
        forcedPremierDivision = options->GetBool(SuperLeague_Page::OPTS_FORCED_PD);
        typeOfLeagueCurrent = Club::GetLeagueLevelType(leagueType, divisionNumber);
    } else if (isInSuperLeague) {
        typeOfLeagueCurrent = session.LEAGUETYPE();
        groupNumber = session.GROUP();
        divisionNumber = session.DIVISION();
        forcedPremierDivision = false;
    } else {
        typeOfLeagueCurrent = LeaguelLevelType::GOLD;
        divisionNumber = 1;
        groupNumber = 1;
    }
    // The active values are set when the request goes out, not when the reply arrives.
    UpdateActiveValues(Club::GetLeagueLevelString(typeOfLeagueCurrent), divisionNumber, groupNumber);
    // The lambda holds a bare this, which does not keep the slide alive, so a weak handle to the
    // slide goes with it.
    APICallManager::Instance().Post(RequestForm(*options), LeagueTable_Slide::GET_LEAGUE_CALL,
                                    {Self(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void SuperLeagueTable_Slide::UpdateActiveValues(const std::string& type, int division, int group) {
    activeValueLeagueType = type;
    activeValueDivision = division;
    activeValueGroup = group;
}

void SuperLeagueTable_Slide::SetLeagueLevelBadge(int division, LeaguelLevelType type) {
    leagueLevelBadge->Setup(type, division, false);
}

void SuperLeagueTable_Slide::ShowNoLeague(const std::string& text) {
    objNoLeague->SetActive(true);
    labelNoLeague->SetText(text);
    HideLoadingOverlay();
    // Hiding the overlay unblocks swiping, so the block comes after it.
    PageManager::BlockSliding();
}

// Lengths inside the table's block are divided by its scale to come out as slide units. At scale
// 0.5 the list shrinks by 130 / 0.5 = 260 local units, which show as 130. The change-league button
// moves 65 down with the block and 130 / (2 * 0.5) = 130 local units by itself, another 65, so 130
// in total.
void SuperLeagueTable_Slide::ShowInfoNote() {
    // The note takes the top of the table's space: the table's block moves down by half of it and the
    // list, its header and the background shrink from the top.
    const float scale = rectHeadForScroller->GetTransform().LocalScale().y;
    MoveLocalY(&rectHeadForScroller->GetSceneObject(), -INFO_NOTE_SPACE / 2);
    GrowY(rectForScroller, -INFO_NOTE_SPACE / scale);
    MoveLocalY(headerObj, -INFO_NOTE_SPACE / (2 * scale));
    MoveLocalY(&changeLeagueBtn->GetSceneObject(), -INFO_NOTE_SPACE / (2 * scale));
    // The background lies outside the scaled block and takes plain slide units. Losing 130 in
    // height while moving down 65 keeps the bottom edge of a centred rect in place and lowers only
    // its top.
    GrowY(bgRct, -INFO_NOTE_SPACE);
    MoveLocalY(&bgRct->GetSceneObject(), -INFO_NOTE_SPACE / 2);
    infoAlertObj->SetActive(true);
    infoAlertText->SetText(LocalizeHelper::Get("Staff/Staff_modals/Super League"));
}

// Takes the whole reply, with the table under "data". A reply with "error", or without an object
// there, only removes the overlay. Without "league_status" the status keeps its earlier value,
// which starts as ENTERED.
void SuperLeagueTable_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data || !data->is_object()) {
        HideLoadingOverlay();
        return;
    }
    if (const Json* status = JsonRead::Present(*data, "league_status"))
        currentLeagueStatus =
            static_cast<LeagueStatus>(LeagueTable_Slide::LeagueStatusFrom(JsonRead::TextOf(*status)));
    // Stored before the status switch, so clubs that are pending or not entered update it too.
    if (const Json* enabled = JsonRead::Present(*data, "sl_enabled"))
        DataManager::Instance().SL_ENABLED = JsonRead::Flag(*enabled);
    switch (currentLeagueStatus) {
    case LeagueStatus::PENDING:
        ShowNoLeague(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext2"));
        return;
    case LeagueStatus::NOT_ENTERED: {
        const Json* amount = JsonRead::Present(*data, "wt_amount");
        ShowNoLeague(Extensions::ReplaceAll(LocalizeHelper::Get("Matches/NextMatch/Nullleaguetext1"),
                                            "[amount]", amount ? JsonRead::TextOf(*amount) : "0"));
        return;
    }
    case LeagueStatus::ENTERED:
        break;
    }
    // Checked before the clubs, so during a season update no table is filled even if the reply
    // carries one. As in ShowNoLeague, sliding is blocked only after the overlay is hidden.
    if (const Json* update = JsonRead::Present(*data, "season_update"); update && JsonRead::Flag(*update)) {
        HideLoadingOverlay();
        PageManager::BlockSliding();
        suPendingObj->SetActive(true);
        return;
    }
    const Json* clubs = JsonRead::Present(*data, "clubs");
    if (clubs && clubs->is_array() && !clubs->empty()) {
        labelHeader->SetText(HeaderText(clubs->front(), forcedPremierDivision));
        SetLeagueLevelBadge(divisionNumber, typeOfLeagueCurrent);
        labelSubHeader->SetText(LocalizeHelper::Get("Tournaments/Group") + " " + std::to_string(groupNumber));
        auto& badge = leagueLevelBadge->GetSceneObject().GetTransform();
        auto position = badge.LocalPosition();
        // Puts the badge 10 units past the right end of the centred name: a name 300 wide gives x
        // = 160. The header text must be set first, because its width is measured here.
        position.x = labelHeader->PreferredWidth() / 2 + 10;
        badge.SetLocalPosition(position);
        if (!isInSuperLeague) {
            ShowInfoNote();
            auto& note = infoAlertObj->GetTransform();
            auto at = note.LocalPosition();
            // Centres the text, which starts 40 to the right of the mark. A text 400 wide puts the
            // mark at -240, so the text runs from -200 to 200. ShowInfoNote has to set the text
            // before it is measured.
            at.x = -(infoAlertText->PreferredWidth() / 2) - 40;
            note.SetLocalPosition(at);
        }
        // The button was built inactive and appears only here, so the picker cannot be opened from
        // it before there are divisions to list.
        if (const Json* divisions = JsonRead::Present(*data, "super_league_divisions")) {
            divisionInfo = *divisions;
            changeLeagueBtn->GetSceneObject().SetActive(true);
        }
        superLeagueTableScrollerController->FillData(reply, forcedPremierDivision);
        FadeTween::To(scrollerCanvasGroup, 1, FADE_IN_TIME);
        magicScroll->Set();
        magicScrollButton->Set();
    }
    HideLoadingOverlay();
}

} // namespace Quorvela
