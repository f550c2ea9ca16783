#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/net/HttpClient.h"

#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class MagicScroll;
class PageOptions;
class TopPlayersScrollerController;

// The only slide of the top-player page: the full ranking of one league's players by goals, assists or
// average rating from "tournament/get-league-stats", ten at a time. The page options name the kind and,
// for the super league, the league group.
class TopPlayers_Slide : public Slide {
public:
    static constexpr char GET_LEAGUE_STATS_CALL[] = "tournament/get-league-stats";
    static constexpr int ENTRIES_TO_LOAD = 10;
    static int EntriesToLoad() { return ENTRIES_TO_LOAD; }

    Quorvela::TopPlayersScrollerController* TopPlayersScrollerController = nullptr;
    platform::Text* pageHeaderLabel = nullptr;
    platform::Text* pageAmountLabel = nullptr;
    MagicScroll* magicScroller = nullptr;

    std::string dataTypeToLoad;
    bool leagueTypeSL = false;
    int loadOffset = 0;

    // The title is the top bar's; the slide's own stays empty.
    std::string GetSlideName() override { return ""; }
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);
    void LoadNextPage();

    // The form of the next page for these options.
    platform::HttpFields RequestForm(const PageOptions& options) const;

private:
    bool loaded_ = false;
};

} // namespace Quorvela
