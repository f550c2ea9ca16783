#pragma once
#include "ui/navigation/PageOptions.h"
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/net/HttpClient.h"

#include <string>

namespace platform {
class FadeGroup;
class RecyclingListView;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class LeagueTableScrollerController;
class MagicScroll;
class PPLeagueLevelBadge;

// The table slide of the league page: the standings of one league group from "tournament/get-league"
// (the own club's league unless the page options name another), with promotion and relegation zones,
// scrolled to the own club. While the club has not entered a league, waits to enter one, or a new season
// is being prepared, it shows a panel instead and blocks swiping to the other slides. It also runs the
// league's first-visit welcome and the super-league reminder's clock.
class LeagueTable_Slide : public Slide {
public:
    static constexpr char GET_LEAGUE_CALL[] = "tournament/get-league";
    // When the reminder's clock ("LEAGUE_VISITED") starts again.
    static constexpr char LEAGUE_VISITED_KEY[] = "LEAGUE_VISITED";
    static constexpr std::int64_t LEAGUE_VISITED_RESTART_SECONDS = 14400;

    enum class LeagueStatus : int { ENTERED = 0, NOT_ENTERED = 1, PENDING = 2 };
    // "not_entered", "pending"; any other text is ENTERED.
    static LeagueStatus LeagueStatusFrom(const std::string& text);

    LeagueTableScrollerController* leagueTableScrollerController = nullptr;
    platform::RecyclingListView* scroller = nullptr;
    platform::FadeGroup* scrollerCanvasGroup = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    platform::Text* labelHeader = nullptr;
    platform::Text* teammanagerLabel = nullptr;
    MagicScroll* magicScroll = nullptr;
    platform::SceneObject* scrollMagicContent = nullptr;
    platform::SceneObject* suPendingObj = nullptr;
    platform::SceneObject* objNoLeague = nullptr;
    platform::Text* labelNoLeague = nullptr;

    int seasonDay = 0;
    PageOptionsPtr opts;
    bool showFirstTimeModal = false;
    bool onShowAlreadyRun = false;
    LeagueStatus currentLeagueStatus = LeagueStatus::ENTERED;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void FirstTimeModal();
    void Hidden();

    // The form of "tournament/get-league" for these options.
    static platform::HttpFields RequestForm(const PageOptions& options);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first-visit flag, or the super-league reminder's clock and the engagement question.
    void CheckVisit();
    void ShowNoLeague(const std::string& text);
    platform::Weak<LeagueTable_Slide> Self() { return WeakThis<LeagueTable_Slide>(); }
};

} // namespace Quorvela
