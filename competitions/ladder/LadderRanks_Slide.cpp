/*
 * Runs the ranks slide: it requests a page of ranks, keeps the own club's ranks and rows from the
 * reply and passes them with the page to the list's controller. Awake picks ladder or world tour
 * and sends the first request. Scope buttons and season tabs go through Restart, while "Show More"
 * moves on through the pages; both end in Load. offset, isFirstLoad and showMorePresses tell the
 * controller how to merge the page that arrives, and pageIsLoading holds back scope changes and
 * further pages until the request has been answered or has failed.
 */
#include "competitions/ladder/LadderRanks_Slide.h"

#include "competitions/ladder/LadderMatch_Slide.h"
#include "competitions/ladder/LadderRanksScrollerController.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/labels/Countdown.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <chrono>

namespace Quorvela {
namespace {

using platform::Json;

std::string Tr(const std::string& term) {
    return LocalizeHelper::Get(term);
}

// Only the first occurrence goes; a text without the part comes back unchanged, so a translation
// that lacks the placeholder still works.
std::string Without(std::string text, std::string_view part) {
    if (const auto at = text.find(part); at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Colour(platform::Text* label, ColorPresets preset) {
    if (label)
        label->SetColor(UIColorPresets::GetColorF(preset));
}

// The result refers either into data or to the static empty array, so it must not be kept longer
// than data. The reply handlers assign it to members for that reason.
const Json& RowsOrEmpty(const Json& data, const char* key) {
    static const Json empty = Json::array();
    const Json* rows = JsonRead::Present(data, key);
    return rows && rows->is_array() && !rows->empty() ? *rows : empty;
}

} // namespace

const std::array<LadderRanks_Slide::Scope, LadderRanks_Slide::SCOPES>& LadderRanks_Slide::Scopes() {
    // The index is shared with scopeButtons, scopeValues and OwnRankOf, so the order must match
    // there. key is sent as a request field, ownRankKey names the rank in the reply; they differ
    // for the club scope, "franchise_id" against "franchise". StoreOwnRanks spells the reply names
    // out itself, so a renamed one has to change there as well.
    static const std::array<Scope, SCOPES> scopes{{
        {.label = "Clubs/World Rank", .key = "global", .ownRankKey = "global"},
        {.label = "Clubs/Region", .key = "region", .ownRankKey = "region"},
        {.label = "Clubs/Club", .key = "franchise_id", .ownRankKey = "franchise"},
        {.label = "Misc/Stats/League Level", .key = "division", .ownRankKey = "division"},
    }};
    return scopes;
}

std::string LadderRanks_Slide::GetSlideName() {
    return isWorldTour ? Tr("Tournaments/TourneyNames/World Tour") + " - " + Tr("Tournaments/Season Score")
                       : Tr("Tournaments/TourneyNames/Ladder Match") + " - " + Tr("Tournaments/Table");
}

void LadderRanks_Slide::Awake() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    // This comes first because the labels below, the call that Load posts and the handler for its
    // reply all depend on it. Without page options the slide shows the ladder.
    isWorldTour = options && options->GetBool(OPTS_SHOW_WORLD_TOUR);
    // The buttons are in this slide's subtree, which owns their callbacks.
    for (int i = 0; i < SCOPES; ++i) {
        if (!scopeButtons[i])
            continue;
        scopeButtons[i]->Setup(Tr(Scopes()[i].label),
                               i == 0 ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                      : MainButtonColorPreset::WHITE_STANDARD,
                               [this, i] { ChangeScope(i); });
        if (auto* button = scopeButtons[i]->PlacedPrefab(); button && i == 0)
            button->UpdateLabelColor(ColorPresets::WHITE);
    }
    Colour(scopeValues[0], ColorPresets::WHITE);
    SetText(labelPosition, Tr("Players/Headers/Position"));
    SetText(labelPoints, Tr("Tournaments/points.abbr_pts"));
    SetText(labelManager, Tr("Users/Manager"));
    SetText(labelLeagueLevel, Tr("Misc/Stats/League Level"));
    SetText(labelButtonWorld, Tr("Clubs/World Rank"));
    SetText(labelButtonLeagueLevel, Tr("Misc/Stats/League Level"));
    SetText(labelButtonCountry, Tr("Clubs/Country"));
    SetText(labelButtonClub, Tr(isWorldTour ? "Clubs/FanSection/Fan Section" : "Clubs/Club"));
    SetText(labelReward, Tr(isWorldTour ? "Clubs/FanSection/Reward" : "Clubs/Finances/Prize Money"));
    SetText(labelUpdateMinutes,
            isWorldTour ? Tr("Tournaments/Tournament ends in") + "-" + Tr("Tournaments/rank_updatedelay_txt")
                        : Tr("Tournaments/rank_updatedelay_txt"));
    if (ladderScroller)
        ladderScroller->onShowMore = [this] { ShowMore(); };
    // Load comes last, when the texts are set and the "Show More" step is in place for the rows
    // that the reply brings.
    Load();
}

platform::HttpFields LadderRanks_Slide::RequestFields() const {
    // The scope is chosen by the name of the first field, not by its value: the region list sends
    // "region" with "1".
    platform::HttpFields fields{
        {sortType, "1"}, {"limit", std::to_string(limit)}, {"offset", std::to_string(offset)}};
    if (isWorldTour)
        fields.emplace_back("season", forceLastSeason && currentSeason != 0
                                          ? std::to_string(currentSeason - 1)
                                          : std::string());
    return fields;
}

void LadderRanks_Slide::Load() {
    ShowLoadingOverlay();
    // Set before the request goes out, as each of the three reply handlers clears it again.
    pageIsLoading = true;
    // The callbacks capture a bare this, so the weak owner is handed over with them to tie them to
    // the slide's lifetime.
    const auto owner = WeakThis<LadderRanks_Slide>();
    APICallManager::Instance().Post(
        RequestFields(), isWorldTour ? WORLD_TOUR_CALL : LADDER_CALL,
        APICallManager::SuccessCallback(owner,
                                        [this](const Json& reply) {
                                            if (isWorldTour)
                                                OnDataSuccessWorldTour(reply);
                                            else
                                                OnDataSuccess(reply);
                                        }),
        APICallManager::FailCallback(owner, [this](const std::string& error) { OnDataFail(error); }));
}

void LadderRanks_Slide::Restart() {
    // These three belong together: offset 0 with isFirstLoad makes FillData clear the list, and a
    // press count left above 0 would make the next "Show More" skip the full first page.
    isFirstLoad = true;
    showMorePresses = 0;
    offset = 0;
    Load();
}

void LadderRanks_Slide::ChangeScope(int scope) {
    // Refuses a scope out of range, a tap while a page is in flight, whose reply would land in the
    // wrong list, and a tap on the scope already shown.
    if (scope < 0 || scope >= SCOPES || pageIsLoading || sortType == Scopes()[scope].key)
        return;
    // The rank has to change before the reply is filled in: FillData compares it with the last
    // one, and going from world rank 500 to region rank 40 brings the own rows back.
    ownCurrentRank = OwnRankOf(scope);
    sortType = Scopes()[scope].key;
    Restart();
    ButtonColorHandler(scope);
}

void LadderRanks_Slide::LoadNewData(int scope) {
    Restart();
    ButtonColorHandler(scope);
}

void LadderRanks_Slide::ButtonColorHandler(int pressed) {
    // All buttons go back to white and grey first, so the one pressed before needs no record. A
    // pressed index out of range leaves none highlighted.
    for (int i = 0; i < SCOPES; ++i) {
        if (auto* button = scopeButtons[i] ? scopeButtons[i]->PlacedPrefab() : nullptr) {
            button->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
            button->UpdateLabelColor(ColorPresets::HEADER_GREY);
        }
        Colour(scopeValues[i], ColorPresets::HEADER_GREY);
    }
    if (pressed < 0 || pressed >= SCOPES)
        return;
    DebugLog::Log("type:", Scopes()[pressed].key);
    Colour(scopeValues[pressed], ColorPresets::WHITE);
    if (auto* button = scopeButtons[pressed] ? scopeButtons[pressed]->PlacedPrefab() : nullptr) {
        button->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
        button->UpdateLabelColor(ColorPresets::WHITE);
    }
}

void LadderRanks_Slide::ShowMore() {
    // A page in flight would otherwise be taken for the next one.
    if (pageIsLoading)
        return;
    // The first press asks for offset 0 again, because the first look may have shown only the top
    // three; later presses each add PAGE_STEP. If the first page already held the own club, Fill
    // has counted one press in advance and the very first tap moves on.
    if (showMorePresses > 0)
        offset += PAGE_STEP;
    ++showMorePresses;
    isFirstLoad = false;
    Load();
}

int LadderRanks_Slide::OwnRankOf(int scope) const {
    switch (scope) {
    case 0:
        return ownWorldRank;
    case 1:
        return ownRegionRank;
    case 2:
        return ownClubRank;
    case 3:
        return ownLeagueRank;
    default:
        return 0;
    }
}

void LadderRanks_Slide::StoreOwnRanks(const Json& ownRanks) {
    JsonRead::Field(ownRanks, "global", ownWorldRank);
    JsonRead::Field(ownRanks, "region", ownRegionRank);
    JsonRead::Field(ownRanks, "franchise", ownClubRank);
    JsonRead::Field(ownRanks, "division", ownLeagueRank);
    // -1 stands for no rank taken yet. The world rank fills it because the world scope is the one
    // highlighted at the start; later replies leave the rank that ChangeScope picked.
    if (ownCurrentRank == -1)
        ownCurrentRank = ownWorldRank;
}

void LadderRanks_Slide::Fill(const Json& rows, const Json& ownRows) {
    if (!ladderScroller)
        return;
    // A press count of exactly 1 marks the reply to the first "Show More", which replaces the
    // short first look. The count is compared before the increment below, so a first page with the
    // own club in it is not taken for that reply.
    if (ladderScroller->FillData(rows, ownRows, isFirstLoad, offset, ownLadderCount, showMorePresses == 1,
                                 ownCurrentRank))
        ++showMorePresses;
}

void LadderRanks_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!JsonRead::Present(reply, "error") && data && data->is_object()) {
        // A field that does not read ends up in the catch, so the loading flag and the overlay are
        // still cleared at the end. Otherwise "Show More" and the scope buttons would stay
        // blocked.
        try {
            const Json* own = JsonRead::Present(*data, "own_ranks");
            if (own && JsonRead::HasContent(*own) && own->is_object()) {
                // The ranks are stored before Fill, which passes ownCurrentRank on; on the first
                // reply that would otherwise still be -1.
                StoreOwnRanks(*own);
                for (int i = 0; i < SCOPES; ++i)
                    SetText(scopeValues[i], std::to_string(OwnRankOf(i)));
            } else if (ownLadderCount == 0) {
                for (auto* value : scopeValues)
                    SetText(value, "-");
            }
            // Own rows stay those last received; the ranks are this page's alone, so a page without
            // ranks does not bring the previous page's back.
            const Json& ownRows = RowsOrEmpty(*data, "own_ladder");
            if (!ownRows.empty()) {
                ownLadderData = ownRows;
                ownLadderCount = static_cast<int>(ownRows.size());
            }
            ladderData = RowsOrEmpty(*data, "ladder");
            Fill(ladderData, ownLadderData);
            // The icon's place depends on the width of the label's text, so it is worked out anew
            // after each page.
            PlaceUpdateIcon();
        } catch (const std::exception& failure) {
            platform::Log::Error(std::string("the ladder ranks could not be read: ") + failure.what());
        }
    }
    pageIsLoading = false;
    HideLoadingOverlay();
}

void LadderRanks_Slide::SetOwnRanksData(const Json* ownRanks) {
    if (ownRanks) {
        StoreOwnRanks(*ownRanks);
        SetText(scopeValues[0], std::to_string(ownWorldRank));
        SetText(scopeValues[1], std::to_string(ownRegionRank));
        SetText(scopeValues[3], std::to_string(ownLeagueRank));
        // The club rank has a meaning only for a user with a franchise; without one the value is a
        // dash, whatever the reply holds.
        SetText(scopeValues[2],
                DataManager::Instance().CLUBFRANCHISEID() != 0 ? std::to_string(ownClubRank) : "-");
        return;
    }
    // Without ranks in the reply, only scopes whose stored rank is 0 get a dash; ranks from an
    // earlier reply stay on show.
    for (int i = 0; i < SCOPES; ++i)
        if (OwnRankOf(i) == 0)
            SetText(scopeValues[i], "-");
}

void LadderRanks_Slide::OnDataSuccessWorldTour(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!JsonRead::Present(reply, "error") && data && data->is_object()) {
        try {
            JsonRead::Field(*data, "current_season", currentSeason);
            // The check for an inactive object lets the tabs be set up once only. Each setup
            // shortens the list by 125, so repeating it with every page would shrink the list
            // further and further.
            if (const Json* tabs = JsonRead::Present(*data, "show_season_tabs");
                tabs && JsonRead::Flag(*tabs) && objectWorldTourButtons &&
                !objectWorldTourButtons->ActiveSelf())
                ShowWorldTourSeasonToggles();
            if (JsonRead::Field(*data, "season_end", seasonEndValue)) {
                // season_end is compared with the UTC clock in whole seconds since the epoch: an
                // end one day ahead gives 86400, one already past a negative number.
                const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                                     platform::Clock::Current().UtcNow().time_since_epoch())
                                     .count();
                timerValue = seasonEndValue - now;
                SetTimerSeconds(static_cast<float>(timerValue));
                if (updateIcon) {
                    // The countdown text is wider than the plain one, so the label grows to 600
                    // and the icon goes to a fixed x instead of being placed by PlaceUpdateIcon.
                    auto& transform = updateIcon->GetSceneObject().GetTransform();
                    transform.SetLocalPosition({-190, transform.LocalPosition().y, 0});
                }
                if (auto* rect = updateLabel
                                     ? updateLabel->GetSceneObject().GetComponent<platform::RectTransform>()
                                     : nullptr)
                    rect->SetSizeDelta({600, rect->SizeDelta().y});
            }
            const Json* own = JsonRead::Present(*data, "own_ranks");
            SetOwnRanksData(own && JsonRead::HasContent(*own) && own->is_object() ? own : nullptr);
            const Json& ownRows = RowsOrEmpty(*data, "surrounding_ranks");
            if (!ownRows.empty()) {
                // Surrounding rows are replaced only when new ones arrive, so a later page without
                // them still has the last ones to put at the end of the list.
                wtSurroundingRanksData = ownRows;
                ownLadderCount = static_cast<int>(ownRows.size());
            }
            wtRanksData = RowsOrEmpty(*data, "ranks");
            Fill(wtRanksData, wtSurroundingRanksData);
        } catch (const std::exception& failure) {
            platform::Log::Error(std::string("the world-tour ranks could not be read: ") + failure.what());
        }
    }
    pageIsLoading = false;
    HideLoadingOverlay();
}

void LadderRanks_Slide::OnDataFail(const std::string&) {
    // The rows and the offset stay as they are and the error text is not shown; clearing the flag
    // lets the user tap again.
    pageIsLoading = false;
    HideLoadingOverlay();
}

void LadderRanks_Slide::PlaceUpdateIcon() {
    if (!updateIcon || !updateLabel)
        return;
    auto* labelRect = updateLabel->GetSceneObject().GetComponent<platform::RectTransform>();
    auto* iconRect = updateIcon->GetSceneObject().GetComponent<platform::RectTransform>();
    if (!labelRect || !iconRect)
        return;
    const auto at = updateLabel->GetSceneObject().GetTransform().LocalPosition();
    // The preferred width can exceed the label, so it is capped at the label's own. With the label
    // at x 0, a text 200 wide and an icon of 30, the icon goes to 0 - 100 - 30 = -130; a text of
    // 500 in a label of 400 gives -230.
    const float width = std::min(updateLabel->PreferredWidth(), labelRect->SizeDelta().x);
    updateIcon->GetSceneObject().GetTransform().SetLocalPosition(
        {at.x - width * 0.5f - iconRect->SizeDelta().x, at.y, 0});
}

void LadderRanks_Slide::SetTimerSeconds(float secondsLeft) {
    const std::string delay = Tr("Tournaments/rank_updatedelay_txt");
    // The label gets the remaining time once, as fixed text in place of "[countdown]". The
    // Countdown below runs by itself and puts the time after its lead text, so there the
    // placeholder is cut out.
    SetText(labelUpdateMinutes, Replace(Tr("Tournaments/Tournament ends in") + "-" + delay, "[countdown]",
                                        LadderMatch_Slide::GeneralNumber(secondsLeft)));
    if (!worldTourCountdown)
        return;
    worldTourCountdown->LeadingZeros = false;
    worldTourCountdown->SetSplitterText("d ", ":", ":", "");
    worldTourCountdown->ResetSeconds(secondsLeft)
        .SetPreText(Without(Tr("Tournaments/Tournament ends in"), "[countdown]"))
        .SetPostText(" - " + delay)
        .Play();
}

void LadderRanks_Slide::ShowWorldTourSeasonToggles() {
    if (!objectWorldTourButtons)
        return;
    objectWorldTourButtons->SetActive(true);
    if (buttonWorldTourLastSeason)
        buttonWorldTourLastSeason->Setup(Tr("Clubs/Last season"), MainButtonColorPreset::BLUE_ALTERNATIVE,
                                         [this] { WorldTourSeason("last_season"); });
    if (buttonWorldTourNewSeason)
        buttonWorldTourNewSeason->Setup(Tr("Clubs/New Season"), MainButtonColorPreset::WHITE_STANDARD,
                                        [this] { WorldTourSeason("new_season"); });
    if (listRect) {
        // The tabs take the list's top.
        const auto size = listRect->SizeDelta();
        const auto at = listRect->AnchoredPosition();
        // Taking 125 off the height and moving down by half of it keeps the bottom edge in place
        // when the pivot is centred: 1100 at -110 becomes 975 at -172.5, and both end at -660.
        listRect->SetSizeDelta({size.x, size.y - 125});
        listRect->SetAnchoredPosition({at.x, at.y - 62.5f});
    }
    if (columnHeaders) {
        auto& transform = columnHeaders->GetTransform();
        const auto at = transform.LocalPosition();
        transform.SetLocalPosition({at.x, at.y - 60, at.z});
    }
}

void LadderRanks_Slide::WorldTourSeason(const std::string& selection) {
    // A selection other than the two known names is ignored before anything changes.
    const bool last = selection == "last_season";
    if (!last && selection != "new_season")
        return;
    // RequestFields reads this flag, so it has to be set before Restart sends the request for the
    // first page of the chosen season.
    forceLastSeason = last;
    auto colour = [](PPMainButton* placer, bool chosen) {
        if (auto* button = placer ? placer->PlacedPrefab() : nullptr)
            button->UpdateButtonColor(chosen ? MainButtonColorPreset::BLUE_ALTERNATIVE
                                             : MainButtonColorPreset::WHITE_STANDARD);
    };
    colour(buttonWorldTourLastSeason, last);
    colour(buttonWorldTourNewSeason, !last);
    Restart();
}

} // namespace Quorvela
