#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"
#include "platform/engine/Weak.h"
#include "platform/net/HttpClient.h"

namespace Quorvela {

class LeagueFixtureScrollerController;
class PageOptions;

// The fixtures slide of the league page: the league group's season from "tournament/get-league-fixtures",
// loaded the first time the slide is shown.
class LeagueFixtures_Slide : public Slide {
public:
    static constexpr char GET_LEAGUE_FIXTURES_CALL[] = "tournament/get-league-fixtures";

    LeagueFixtureScrollerController* leagueFixtureScrollerController = nullptr;
    bool onShowAlreadyRun = false;

    std::string GetSlideName() override;
    void OnShow() override;
    void LoadData();
    void OnDataSuccess(const platform::Json& reply);

    static platform::HttpFields RequestForm(const PageOptions& options);
    // The form this slide's page sends; the league's RequestForm.
    virtual platform::HttpFields Form(const PageOptions& options) { return RequestForm(options); }
    // A reply the list is built from: no "error", a "data" with members and no "season_update" key.
    static bool Fills(const platform::Json& reply);
};

} // namespace Quorvela
