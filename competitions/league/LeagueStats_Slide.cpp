/*
 * Shows the leading player of three statistics, each in its own block. The first OnShow posts the
 * request, and OnDataSuccess runs one loop over a table of the three kinds, filling a block or
 * switching it to its no-data panel. A show-more button stores its kind in stringDataTypeToLoad
 * and opens the full ranking through LoadTopPlayersPage, which subclasses can replace.
 */
#include "competitions/league/LeagueStats_Slide.h"

#include "competitions/league/TopPlayersData.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

#include <exception>
#include <functional>

namespace Quorvela {

using platform::Json;

std::string LeagueStats_Slide::GetSlideName() {
    return LocalizeHelper::Get("Tournaments/TourneyNames/League") + " - " +
           LocalizeHelper::Get("Tournaments/Stats");
}

void LeagueStats_Slide::OnShow() {
    if (onShowAlreadyRun)
        return;
    onShowAlreadyRun = true;
    // The overlay stays up until OnDataSuccess, which hides it on each of its paths.
    ShowLoadingOverlay();
    LoadData();
}

void LeagueStats_Slide::LoadData() {
    // The league's are always the own league's statistics, whichever table the page shows.
    APICallManager::Instance().Post(
        Form(), GET_LEAGUE_STATS_CALL,
        {WeakThis<LeagueStats_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void LeagueStats_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (JsonRead::Present(reply, "error") || !data) {
        HideLoadingOverlay();
        return;
    }
    // May be null; each kind then counts as having no players and shows its no-data panel.
    const Json* stats = JsonRead::Present(*data, "stats");
    struct Kind {
        const char* array;
        const char* term;
        // The counted figure; the average rating (one decimal) when null.
        int Player::Stats::*count;
        PPMainButton* button;
        void (LeagueStats_Slide::*showMore)();
        platform::Text* label;
        PPPlayerCard2D* card;
        platform::SceneObject* noData;
    };
    // Built on each reply, because it copies the slide's widget pointers, which the layout sets
    // after construction.
    const Kind kinds[] = {
        {"goals", "Players/Stats/Goals(scored by player)", &Player::Stats::goals, buttonShowMoreTopScorer,
         &LeagueStats_Slide::ShowMoreTopScorer, goalsLabel, topScorer2DCard, noGoalsLabel},
        {"assists", "Players/Stats/Assists", &Player::Stats::assists, buttonShowMoreTopAssister,
         &LeagueStats_Slide::ShowMoreTopAssister, assistsLabel, topAssist2DCard, noAssistsLabel},
        {"rating", "Players/Stats/AvrRating", nullptr, buttonShowMoreTopPerformer,
         &LeagueStats_Slide::ShowMoreTopPerformer, ratingLabel, topPerformer2DCard, noRatingLabel},
    };
    for (const Kind& kind : kinds) {
        const Json* players = stats ? JsonRead::Present(*stats, kind.array) : nullptr;
        std::shared_ptr<Player> leader;
        std::size_t count = 0;
        if (players && players->is_array()) {
            // Each kind is parsed on its own, so a list that fails to read leaves only its block
            // without data and the other kinds still appear.
            try {
                const auto list = Player::PlayersFromToken(*players);
                count = list.size();
                // The first entry is taken as the leader; nothing is sorted here, so the order of
                // the reply decides.
                leader = count ? list.front() : nullptr;
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("league stats: ") + kind.array + ": " + failure.what());
            }
        }
        if (!leader) {
            kind.button->GetSceneObject().SetActive(false);
            kind.noData->SetActive(true);
            continue;
        }
        // The form asks for two players, just enough to tell whether there is more to show than
        // the leader.
        if (count >= 2)
            // This slide owns its buttons, which own the callbacks.
            kind.button->Setup(LocalizeHelper::Get("Misc/Buttons/Show More"),
                               [this, showMore = kind.showMore] { (this->*showMore)(); });
        // With showMoreNeedsTwo set and a single player, the button keeps the state it had, which
        // is hidden after the layout is built.
        if (count >= 2 || !showMoreNeedsTwo)
            kind.button->GetSceneObject().SetActive(true);
        kind.noData->SetActive(false);
        // A leader without stats is shown with default figures instead of being dropped.
        const Player::Stats playerStats = leader->stats ? *leader->stats : Player::Stats{};
        // A null count selects the average rating, and the same test tells AmountText which format
        // to use: 12 goals pass as 12.0 with false, a rating of 7.25 with true. The field is
        // overwritten for each kind, so it ends up with the last one shown.
        topPlayerValueToShow =
            kind.count ? static_cast<float>(playerStats.*kind.count) : playerStats.avg_rating;
        kind.label->SetText(LocalizeHelper::Get(kind.term) + ": " +
                            TopPlayersData::AmountText(topPlayerValueToShow, !kind.count));
        kind.card->Setup(leader);
    }
    HideLoadingOverlay();
}

void LeagueStats_Slide::ShowMoreTopScorer() {
    // Must be set before the page is opened, since LoadTopPlayersPage reads the kind from this
    // field. The word matches the array name used in the reply.
    stringDataTypeToLoad = "goals";
    LoadTopPlayersPage();
}

void LeagueStats_Slide::ShowMoreTopAssister() {
    stringDataTypeToLoad = "assists";
    LoadTopPlayersPage();
}

void LeagueStats_Slide::ShowMoreTopPerformer() {
    stringDataTypeToLoad = "rating";
    LoadTopPlayersPage();
}

void LeagueStats_Slide::LoadTopPlayersPage() {
    // New options are made for each press, so a kind chosen earlier does not carry over.
    auto options = PageOptions::GetInstance(OPTS_TOP_LEAGUE_TYPE, false);
    options->Add(OPTS_STAT_ID, stringDataTypeToLoad);
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::TOURNAMENTS_TOP_PLAYERS, options);
}

} // namespace Quorvela
