// The next-match hub's row of tab buttons, the tab actions and the world-tour tab.
#include "match/before/NextMatch_Slide.h"

#include "match/before/NextMatchJson.h"
#include "match/before/Next_Match_EntryAnimation.h"

#include "core/PlayerPrefsEvent.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/labels/Countdown.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Text.h"

#include <charconv>

namespace Quorvela {

using platform::Json;
using namespace next_match_json;
using State = NextMatch_Slide::PossibleMatchStates;
using Tab = NextMatch_Slide::MatchTypes;

namespace {

// Takes a localisation term, not display text, and wraps the looked-up string in the small size
// tag. TabRowLine appends it after the tab name's line break, so it forms the second line of a tab
// button.
std::string Line(const std::string& term) {
    return "<size=20>" + LocalizeHelper::Get(term) + "</size>";
}

// Yields localisation terms that the caller still has to look up. The league is the default
// branch, so a value outside the listed tabs is labelled as the league.
const char* TabName(Tab tab) {
    switch (tab) {
    case Tab::CUP:
        return "Tournaments/TourneyNames/Cup";
    case Tab::CL:
        return "Tournaments/TourneyNames/Champions League";
    case Tab::WORLDTOUR:
        return "Tournaments/TourneyNames/World Tour";
    default:
        return "Tournaments/TourneyNames/League";
    }
}

// The cup or champions-league stage line of a numeric status; empty when there is none.
std::string RoundLine(const std::string& status, bool cup) {
    // The text counts only if the whole of it is a number from 1 to 10: from_chars must succeed
    // and stop exactly at the end. So "3" gives the quarter-final line, while "3a", "0", "11" and
    // the empty string give no line, and the caller appends nothing.
    int r = 0;
    const auto* end = status.data() + status.size();
    const auto parsed = std::from_chars(status.data(), end, r);
    if (parsed.ec != std::errc() || parsed.ptr != end || r < 1 || r > 10)
        return "";
    // Stages count down towards the final, which is 1. Stage 5 is the round of 32 in the cup but
    // already the group stage in the champions league.
    switch (r) {
    case 1:
        return Line("Tournaments/RoundNames/Final");
    case 2:
        return Line("Tournaments/RoundNames/SemiFinal");
    case 3:
        return Line("Tournaments/RoundNames/QuarterFinal");
    case 4:
        return Line("Tournaments/RoundNames/Roundof16");
    case 5:
        return Line(cup ? "Tournaments/RoundNames/Roundof32" : "Tournaments/RoundNames/Group Stage");
    default:
        // Early cup rounds turn the countdown into a rising round number: status 9 reads as round
        // 1 and status 6 as round 4. In the champions league everything from 6 to 10 is still the
        // group stage.
        return cup ? "<size=20>" + LocalizeHelper::Get("Tournaments/RoundNames/Round") + " " +
                         std::to_string(10 - r) + "</size>"
                   : Line("Tournaments/RoundNames/Group Stage");
    }
}

// Null options are allowed and replaced by a fresh PageOptions instance. Without a PageManager the
// call does nothing.
void OpenWorldTour(PageOptionsPtr options, bool history) {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR,
                        options ? std::move(options) : PageOptions::GetInstance(), history);
}

} // namespace

// Works out a tab's text, state and colour from its arguments alone and touches no widget or
// field, so SetButtomRow decides what is stored and shown. A status that matches no case keeps the
// state passed in as stored, with the white base colour.
NextMatch_Slide::TabLine NextMatch_Slide::TabRowLine(MatchTypes tab, PossibleMatchStates stored,
                                                     const Json* status, MatchTypes shownTab,
                                                     LeagueStatus leagueStatus) {
    TabLine line{"<uppercase>" + LocalizeHelper::Get(TabName(tab)) + "</uppercase>\n", stored,
                 MainButtonColorPreset::WHITE_STANDARD};
    // The world tour has no status word in the row; SetButtomRow adds its second line and picks
    // its colour.
    if (tab == Tab::WORLDTOUR)
        return line;
    // A missing or null status reads as pending. SEASON_UPDATE here also signals SetButtomRow not
    // to overwrite the stored state.
    if (!status || status->is_null()) {
        line.label += Line("Matches/Pending");
        line.state = State::SEASON_UPDATE;
        line.colour = MainButtonColorPreset::GREY_DISABLED;
        return line;
    }
    const std::string word = JsonRead::TextOf(*status);
    struct Word {
        const char* status;
        const char* term;
        State state;
    };
    // These words mean the same on all three competition tabs and leave the colour white, so the
    // button does not look disabled.
    static const Word words[] = {
        {"knocked_out", "Matches/NextMatch/KnockedOut", State::KNOCKED_OUT},
        {"dnq", "Matches/NextMatch/NotQualified_CL", State::NOT_QUALIFIED},
        {"to_be_drawn", "Matches/NextMatch/WaitingForDraw", State::WAITING_FOR_DRAW},
        {"winner", "Matches/NextMatch/Winner", State::WINNER},
        {"runner_up", "Matches/NextMatch/RunnerUp", State::RUNNER_UP},
    };
    // Only status words are compared; a number is a matchday or a stage.
    const bool isWord = status->is_string();
    for (const Word& w : words)
        if (isWord && word == w.status) {
            line.label += Line(w.term);
            line.state = w.state;
            return line;
        }
    if (isWord && word == "waiting") {
        line.label += Line("Matches/NextMatch/WaitingForDraw");
        line.state = shownTab == Tab::CL ? State::WAITING_CL : State::WAITING_CUP;
        line.colour = MainButtonColorPreset::GREY_DISABLED;
        return line;
    }
    // The word counts only while the league is available. Otherwise it falls through: the league
    // tab shows pending, and on the other two RoundLine finds no number in "season_done" and adds
    // nothing.
    if (isWord && word == "season_done" && leagueStatus == LeagueStatus::AVAILABLE) {
        line.label += Line("Matches/NextMatch/Season Done");
        line.state = State::NO_MORE_MATCHES;
        return line;
    }
    if (tab == Tab::LEAGUE) {
        // Whatever text got this far is put in as the matchday, against a fixed total of 13: a
        // status of 5 fills the term with 5 and 13. Without an available league the number is
        // ignored and the tab reads pending.
        if (leagueStatus == LeagueStatus::AVAILABLE)
            line.label += "<size=20>" +
                          Extensions::ReplaceAll(
                              Extensions::ReplaceAll(LocalizeHelper::Get("Matches/NextMatch/MatchdayXofY"),
                                                     "[match_number]", word),
                              "[total_rounds]", "13") +
                          "</size>";
        else
            line.label += Line("Matches/Pending");
        return line;
    }
    // The stored state is kept here, since a stage number says how far the competition is but not
    // whether a match is ready or live.
    line.label += RoundLine(word, tab == Tab::CUP);
    return line;
}

// The world tour is not in the list, so a live world-tour match never blocks another tab. Asked
// about the world tour itself, it checks all three competitions.
bool NextMatch_Slide::OtherTabLive(MatchTypes tab) const {
    const std::pair<MatchTypes, State> states[] = {
        {Tab::LEAGUE, leagueMatchState}, {Tab::CUP, cupMatchState}, {Tab::CL, clMatchState}};
    for (const auto& [other, state] : states)
        if (other != tab && state == State::LIVE)
            return true;
    return false;
}

// Returns a reference so that SetButtomRow can write through it. Its cases must stay in step with
// TabData, because SelectTab pairs the state from one with the data from the other.
NextMatch_Slide::PossibleMatchStates& NextMatch_Slide::StoredState(MatchTypes tab) {
    switch (tab) {
    case Tab::CUP:
        return cupMatchState;
    case Tab::CL:
        return clMatchState;
    case Tab::WORLDTOUR:
        return wtMatchState;
    default:
        return leagueMatchState;
    }
}

const Json& NextMatch_Slide::TabData(MatchTypes tab) const {
    switch (tab) {
    case Tab::CUP:
        return cupMatchData;
    case Tab::CL:
        return championsLeagueMatchData;
    case Tab::WORLDTOUR:
        return worldTourMatchData;
    default:
        return leagueMatchData;
    }
}

// Anything but an object is treated as an empty one, so all three competition tabs fall back to
// pending. Each call may store a new state, so the live check of a later tab already sees the
// results of the earlier ones.
void NextMatch_Slide::SetButtomRowStates(const Json& statusForStatesData) {
    static const Json none = Json::object();
    const Json& status = statusForStatesData.is_object() ? statusForStatesData : none;
    SetButtomRow(leagueMatchState, buttonSelectionLeague, Tab::LEAGUE, false, JsonRead::Present(status, "l"));
    SetButtomRow(cupMatchState, buttonSelectionCup, Tab::CUP, false, JsonRead::Present(status, "c"));
    SetButtomRow(clMatchState, buttonSelectionCL, Tab::CL, false, JsonRead::Present(status, "cl"));
    SetButtomRow(wtMatchState, buttonSelectionChallenges, Tab::WORLDTOUR, false, nullptr);
}

// The order of steps sets the priority of colours: the status gives the base, a live match
// elsewhere greys it, and being the shown tab overrides both with blue.
void NextMatch_Slide::SetButtomRow(PossibleMatchStates s, PPMainButton* button, MatchTypes t, bool,
                                   const Json* status) {
    TabLine line = TabRowLine(t, s, status, currentMatchType, currentLeagueStatus);
    if (t != Tab::WORLDTOUR && OtherTabLive(t))
        line.colour = MainButtonColorPreset::GREY_DISABLED;
    // A tab without a status keeps its earlier state. If "c" is absent, the cup button reads
    // pending but cupMatchState stays as it was.
    if (t != Tab::WORLDTOUR && line.state != State::SEASON_UPDATE)
        StoredState(t) = line.state;
    MainButtonColorPreset colour = line.colour;
    if (t == Tab::WORLDTOUR) {
        MainButtonColorPreset c = MainButtonColorPreset::WHITE_STANDARD;
        // The arrow is raised once the first visit to the hub is complete and until the world tour
        // has been visited. The check for an existing arrow prevents a second one when the row is
        // refreshed.
        if (PlayerPrefsHelper::IsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_NEXT_MATCH_FIRST_VISIT) &&
            PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::WORLD_TOUR_HAS_BEEN_VISITED) &&
            !arrowWorldTour.Get()) {
            ShowWorldTourArrow();
            c = MainButtonColorPreset::ORANGE_IMPORTANT;
        } else if (wtCampaignTimerHasbeenSet || arrowWorldTour.Get()) {
            c = MainButtonColorPreset::ORANGE_IMPORTANT;
        }
        // The season day is left out during a season update, leaving only the tab name. This reads
        // currentWorldTourStatus, so ReadWorldTourBlock has to run before the row is drawn for the
        // line to match the same reply.
        if (currentWorldTourStatus != WorldTourStatus::SEASON_UPDATE)
            line.label += "<size=20>" +
                          Extensions::ReplaceAll(LocalizeHelper::Get("Misc/Season day X of 14"), "[day]",
                                                 std::to_string(intSeasonDay)) +
                          "</size>";
        // On the world-tour tab itself the arrow has nothing left to point out, so it is put away,
        // even if it was raised a few lines above, and blue replaces orange.
        if (currentMatchType == Tab::WORLDTOUR) {
            HideWTArrow();
            colour = MainButtonColorPreset::BLUE_ALTERNATIVE;
        } else {
            colour = c;
        }
    } else if (currentMatchType == t) {
        colour = MainButtonColorPreset::BLUE_ALTERNATIVE;
    }
    // Only the drawing depends on the button being placed. The state was stored above, so a layout
    // without this button still keeps correct tab states.
    if (auto* placed = button ? button->PlacedPrefab() : nullptr) {
        placed->UpdateButtonColor(colour);
        placed->UpdateLabel(line.label);
    }
}

// The tab that is itself live stays selectable. With the cup live, selecting the cup goes through,
// while the league, the champions league and the world tour return early with nothing changed.
void NextMatch_Slide::SelectTab(MatchTypes tab) {
    // While one competition is live the others stay shut, the world tour as well.
    if (OtherTabLive(tab))
        return;
    if (tab == Tab::WORLDTOUR)
        currentMatchType = Tab::WORLDTOUR;
    SetState(tab, StoredState(tab), TabData(tab));
}

// --- The world tour ---

void NextMatch_Slide::ResetWorldTour() {
    // Clears the live match and season flags only; currentWorldTourStatus, the campaign values and
    // the time to the next match keep their values.
    hasLiveWorldTourMatch = false;
    worldTourSeasonUpdate = false;
    liveWorldTourMatchId = 0;
}

// Takes the "wt2" block of a reply into the fields that SetButtomRow and WorldTourSteps read
// later. A missing or malformed block clears the live and season flags and leaves the rest alone.
void NextMatch_Slide::ReadWorldTourBlock(const Json& match) {
    const Json* wt = JsonRead::Present(match, "wt2");
    if (!wt || !wt->is_object()) {
        ResetWorldTour();
        return;
    }
    const Json& campaign = ObjectOf(*wt, "campaign");
    if (JsonRead::HasContent(campaign)) {
        campaignWTTimer = Read<std::int64_t>(campaign, "expires_in", 0);
        campaignWTMultiplier = Read(campaign, "multiplier", 0);
        // The [countdown] marker is emptied because the same text also serves as the countdown's
        // pre-text, where the running time is shown by the countdown itself.
        const std::string label = Extensions::ReplaceAll(
            Extensions::ReplaceAll(LocalizeHelper::Get("Tournaments/worldtour_pointscampaigntxt"), "[amount]",
                                   std::to_string(campaignWTMultiplier)),
            "[countdown]", "");
        if (campaignWTLabel)
            campaignWTLabel->SetText(label);
        if (countdownWTCampaign) {
            countdownWTCampaign->ResetSeconds(static_cast<float>(campaignWTTimer));
            countdownWTCampaign->LeadingZeros = true;
            countdownWTCampaign->SetPreText(label);
            // The old handlers are dropped first. The page loads each time it is enabled, so
            // without this every load would add another handler to the same countdown.
            countdownWTCampaign->OnCountdownEnd = {};
            countdownWTCampaign->OnCountdownEnd.Add([this](float) {
                if (campaignWTObject)
                    campaignWTObject->SetActive(false);
            });
            countdownWTCampaign->Play();
        }
        wtCampaignTimerHasbeenSet = true;
    }
    // A flag key counts only if it is present and its value reads as true; a key carrying false is
    // the same as no key.
    auto flag = [&](const char* key) {
        const Json* value = JsonRead::Present(*wt, key);
        return value && JsonRead::Flag(*value);
    };
    auto picture = [this](bool shown) {
        if (worldTourPicture)
            worldTourPicture->SetActive(shown);
    };
    // The first match wins, so the order is a priority: a block with both "season_update" and
    // "match_id" is a season update, not a live match. With none of the keys the tour is ready.
    if (flag("not_started")) {
        currentWorldTourStatus = WorldTourStatus::NOT_STARTED;
        picture(true);
    } else if (flag("season_update")) {
        currentWorldTourStatus = WorldTourStatus::SEASON_UPDATE;
        worldTourSeasonUpdate = true;
    } else if (JsonRead::Member(*wt, "no_opponent")) {
        currentWorldTourStatus = WorldTourStatus::NO_OPPONENT;
        picture(true);
    } else if (JsonRead::Present(*wt, "match_id")) {
        currentWorldTourStatus = WorldTourStatus::LIVE;
        liveWorldTourMatchId = Read<std::int64_t>(*wt, "match_id", 0);
    } else {
        currentWorldTourStatus = WorldTourStatus::READY;
        picture(false);
    }
}

void NextMatch_Slide::WorldTourSteps(const Json& data) {
    // The step is marked complete before the message is attempted, so it is tried once only, even
    // when there is no overlay to show it.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::AFTER_TUTORIAL_WORLD_TOUR_TAB_FIRST_VISIT);
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/firstworldtourtabvisit"),
                                StaffType::ASSISTANT_MANAGER, true);
        else
            platform::Log::Warning("next match: the world-tour message is not shown: no staff overlay");
    }
    // The presence of "best_players" decides whether there is a line-up to present. Without it the
    // player models are hidden, so those of an earlier match do not linger.
    if (data.is_object() && JsonRead::Present(data, "best_players")) {
        SetTeamInfo(data);
        if (modelIntroScript)
            modelIntroScript->StartModelInto();
        if (stateObjMatch)
            stateObjMatch->SetActive(true);
        if (wtCampaignTimerHasbeenSet && countdownWTCanvasGroup)
            platform::Tweens::To([fade = countdownWTCanvasGroup] { return fade->Alpha(); },
                                 [fade = countdownWTCanvasGroup](float a) { fade->SetAlpha(a); }, 1, 0.3f)
                .SetTarget(&GetSceneObject());
    } else if (modelIntroScript) {
        modelIntroScript->HidePlayers();
    }
    // An empty action only makes the button visible and leaves the action it already has in place.
    auto button = [this](std::function<void()> action) {
        if (!worldTourButton)
            return;
        worldTourButton->GetSceneObject().SetActive(true);
        if (action)
            worldTourButton->Setup("", std::move(action));
    };
    // Picks where the button leads. The first two cases open the world tour with an option telling
    // that page why, and without history. A season update falls to the default, so the button is
    // not activated here.
    switch (currentWorldTourStatus) {
    case WorldTourStatus::NOT_STARTED:
        button([] { OpenWorldTour(PageOptions::GetInstance("first_world_tour", true), false); });
        break;
    case WorldTourStatus::NO_OPPONENT:
        button([] { OpenWorldTour(PageOptions::GetInstance("world_tour_is_started", true), false); });
        break;
    case WorldTourStatus::READY:
        button([] { OpenWorldTour(nullptr, true); });
        break;
    case WorldTourStatus::LIVE:
        if (worldTourButtonLive)
            worldTourButtonLive->SetActive(true);
        button(nullptr);
        break;
    default:
        break;
    }
    if (challengeObj)
        challengeObj->SetActive(true);
    if (data.is_object() && JsonRead::Present(data, "next_match_in"))
        timeUntilNextWorldTourMatch = Read<std::int64_t>(data, "next_match_in", timeUntilNextWorldTourMatch);

    // Rebuilt on each run: it is set again only if this data carries a true "season_update".
    // WorldTourAction relies on it to ignore presses.
    worldTourSeasonUpdate = false;
    auto* placed = worldTourButton ? worldTourButton->PlacedPrefab() : nullptr;
    // Runs after the switch and so has the last word on the live marker, whatever the LIVE case
    // set. The marker changes even when the button has no placed prefab.
    auto look = [&](bool live, MainButtonColorPreset colour, const char* label) {
        if (worldTourButtonLive)
            worldTourButtonLive->SetActive(live);
        if (placed) {
            placed->UpdateButtonColor(colour);
            placed->UpdateLabel(LocalizeHelper::Get(label));
        }
    };
    const Json* seasonUpdate = data.is_object() ? JsonRead::Present(data, "season_update") : nullptr;
    if (seasonUpdate && JsonRead::Flag(*seasonUpdate)) {
        // A season update drops any live match. The reset also clears the season flag, so the flag
        // must be set after it, and the early return keeps a "match_id" in the same data from
        // marking a match live again.
        ResetWorldTour();
        worldTourSeasonUpdate = true;
        look(false, MainButtonColorPreset::GREY_DISABLED, "Misc/Season update");
        return;
    }
    // Once set, the live flag stays until ResetWorldTour clears it; data without a "match_id" does
    // not end a live match.
    if (data.is_object() && JsonRead::Present(data, "match_id")) {
        hasLiveWorldTourMatch = true;
        liveWorldTourMatchId = Read<std::int64_t>(data, "match_id", liveWorldTourMatchId);
    }
    // A live match takes priority over the timer. Otherwise a wait below 1 makes the button
    // orange, so 0 is orange and 60 is white.
    if (hasLiveWorldTourMatch)
        look(true, MainButtonColorPreset::ORANGE_IMPORTANT, "Matches/NextMatch/Watch");
    else
        look(false,
             timeUntilNextWorldTourMatch < 1 ? MainButtonColorPreset::ORANGE_IMPORTANT
                                             : MainButtonColorPreset::WHITE_STANDARD,
             "Matches/NextMatch/GoToTournament");
}

// Depends on the flags left by WorldTourSteps. The arrow goes away on any press, even during a
// season update, when nothing else happens.
void NextMatch_Slide::WorldTourAction() {
    HideWTArrow();
    if (worldTourSeasonUpdate)
        return;
    if (!hasLiveWorldTourMatch) {
        OpenWorldTour(nullptr, true);
        return;
    }
    // The live id becomes the slide's current match before the redirect, and the redirect page
    // receives that same id as its option.
    matchID = liveWorldTourMatchId;
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchID));
}

} // namespace Quorvela
