#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/net/HttpClient.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;
class PPPlayerCard2D;

// The statistics slide of the league page: the own league's top scorer, top assist maker and best-rated
// player from "tournament/get-league-stats", each with its 2D card and a button to the full ranking;
// loaded the first time the slide is shown.
class LeagueStats_Slide : public Slide {
public:
    static constexpr char GET_LEAGUE_STATS_CALL[] = "tournament/get-league-stats";
    // The page option of the top-player page that names the ranking kind.
    static constexpr char OPTS_STAT_ID[] = "PageType";
    static constexpr char OPTS_TOP_LEAGUE_TYPE[] = "top_league_type";

    PPMainButton* buttonShowMoreTopScorer = nullptr;
    PPMainButton* buttonShowMoreTopAssister = nullptr;
    PPMainButton* buttonShowMoreTopPerformer = nullptr;
    PPPlayerCard2D* topScorer2DCard = nullptr;
    PPPlayerCard2D* topAssist2DCard = nullptr;
    PPPlayerCard2D* topPerformer2DCard = nullptr;
    platform::Text* goalsLabel = nullptr;
    platform::Text* assistsLabel = nullptr;
    platform::Text* ratingLabel = nullptr;
    platform::SceneObject* noGoalsLabel = nullptr;
    platform::SceneObject* noAssistsLabel = nullptr;
    platform::SceneObject* noRatingLabel = nullptr;

    bool onShowAlreadyRun = false;
    // The super league sets up and shows a show-more button only for two or more players; the league
    // shows it for one too (without an action).
    bool showMoreNeedsTwo = false;
    float topPlayerValueToShow = 0;
    std::string stringDataTypeToLoad;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void ShowMoreTopScorer();
    void ShowMoreTopAssister();
    void ShowMoreTopPerformer();
    virtual void LoadTopPlayersPage();

protected:
    // The form of "tournament/get-league-stats".
    virtual platform::HttpFields Form() { return {{"limit", "2"}}; }
};

} // namespace Quorvela
