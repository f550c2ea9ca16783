/*
 * Sets up what the league tests share: a signed-in club, the page templates and a fake game server
 * whose replies a test chooses by endpoint. A test sets a reply with Answer, opens a page with
 * OpenPage or swipes with GoToSlide, and then reads what was sent through Sent and FormOf. Both
 * ways of moving advance the world's time and poll the client until it is idle, so the slide has
 * dealt with its replies when they return.
 */
#pragma once
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "competitions/league/League_Page.h"
#include "competitions/league/TopPlayers_Page.h"
#include "model/Club.h"
#include "model/User.h"
#include "session/DataManager.h"

#include "platform/engine/Json.h"
#include "platform/net/FakeHttpClient.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Quorvela::testing_overlays {

// The client's layers with the league and top-player pages, the sample club (5001 of user 100001, a
// normal league of division 3, group 2) signed in, and a game server behind a fake HTTP client.
class LeagueScene : public OverlayScene {
protected:
    static constexpr std::int64_t kOwnClub = 5001;
    static constexpr std::int64_t kOwnUser = 100001;

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        // The league page can ask for an engagement as it opens; empty data answers it without
        // adding anything to the screen.
        Answer("delta-dna/request-engagement", Json{{"data", Json::object()}, {"error", nullptr}});
        WidgetTemplates::RegisterAll();
        League_Page::RegisterTemplate();
        ServePage(PageState::TOURNAMENTS_LEAGUE, League_Page::LOAD_PATH, true);
        ServePage(PageState::TOURNAMENTS_TOP_PLAYERS, TopPlayers_Page::LOAD_PATH, true);
        for (auto state : {PageState::MATCHES_REDIRECT}) {
            // A bare page under the redirect state, so that tapping a fixture has somewhere to
            // land.
            RegisterPageTemplate("TestRedirect", state);
            ServePage(state, "TestRedirect", false);
        }
        SignIn(3);
    }

    using Json = platform::Json;

    // Replaces both the club and the user in the shared DataManager. Tests call it again to change
    // the division, and must do so before the page or row that depends on it is filled.
    void SignIn(int division, bool entered = true) {
        auto club = std::make_shared<Club>();
        club->ID = kOwnClub;
        club->UserID = kOwnUser;
        club->league_division = division;
        club->LeagueType = LeaguelLevelType::NORMAL;
        club->HasLeagueType = true;
        club->Group = 2;
        club->EnteredLeague = entered;
        DataManager::Instance().SetClub(club);
        auto user = std::make_shared<User>();
        user->id = kOwnUser;
        DataManager::Instance().SetUser(user);
    }

    static std::string Path(const std::string& endpoint) { return "/api/v1/" + endpoint; }
    // A later answer for the same endpoint takes the place of the earlier one, so tests can
    // override what SetUp gave.
    void Answer(const std::string& endpoint, const Json& reply) {
        http->Route(platform::HttpMethod::Post, Path(endpoint),
                    platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // Holds every request to the endpoint so far, including those of earlier openings, until the
    // client's ClearRequests is called.
    std::vector<platform::FakeHttpClient::Recorded> Sent(const std::string& endpoint) const {
        return http->RequestsTo(Path(endpoint));
    }
    // The request's fields other than the ones every call carries, as "key=value" joined by spaces.
    static std::string FormOf(const platform::FakeHttpClient::Recorded& sent) {
        // Fields keep the order they have in the request, which the expected strings rely on. A
        // request with nothing but the common fields gives an empty string.
        std::string form;
        for (const auto& [key, value] : sent.request.fields)
            if (key != "token" && key != "APP_VERSION" && key != "DEVICE_PLATFORM")
                form += (form.empty() ? "" : " ") + key + "=" + value;
        return form;
    }

    // A reply of the sample world's files.
    static Json WorldReply(const std::string& file) {
        std::ifstream in(std::string(testing_support::DevServerWorldDir()) + "/replies/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return Json::parse(text.str());
    }

    // A table of that many clubs with the own club at ownPlace (none for 0), each with ten games.
    static Json Table(int clubs, int ownPlace, Json extra = Json::object()) {
        Json rows = Json::array();
        for (int place = 1; place <= clubs; ++place) {
            const bool own = place == ownPlace;
            // Table(3, 2) gives clubs 6001, 5001 and 6003, so an id tells the place. Points fall
            // from 39 at place 1, and five won, three lost and two drawn make up the ten games.
            rows.push_back({{"id", own ? kOwnClub : 6000 + place},
                            {"user_id", own ? kOwnUser : 200000 + place},
                            {"franchise_id", place},
                            {"name", "Club " + std::to_string(place)},
                            {"manager_name", "Manager " + std::to_string(place)},
                            {"club_form", {3, 1, 0}},
                            {"league_info",
                             {{"won", 5},
                              {"lost", 3},
                              {"drawn", 2},
                              {"points", 40 - place},
                              {"goals", 12},
                              {"goals_against", 7},
                              {"games_played", 10}}}});
        }
        Json data = {{"league_status", "entered"}, {"season_day", 4}, {"clubs", rows}};
        // Keys in extra overwrite those above, so a test can replace league_status, even with
        // null.
        data.update(extra);
        return {{"data", data}, {"error", nullptr}};
    }

    // The first wait lets the page appear and send its requests, the polling brings in the
    // replies, and the last wait lets the slide show them. Callers check the result for null.
    template <class P> P* OpenPage(PageState state, PageOptionsPtr options = nullptr, double seconds = 1) {
        pages->ShowPage(state, options ? options : PageOptions::GetInstance(), false);
        world.Advance(seconds);
        http->PollUntilIdle();
        world.Advance(0.2);
        return ShownSlide<P>();
    }
    League_Page* LeaguePage() const {
        // Opening a page again can leave the former one among the children until its destruction
        // is carried out, so those are passed over.
        for (auto& child : pageHolder->Children())
            if (!child->DestroyPending())
                if (auto* page = child->GetComponent<League_Page>())
                    return page;
        return nullptr;
    }
    // Swipes to a slide of the league page and lets it load.
    void GoToSlide(League_Page::Slides slide) {
        // Slides counts from 1 and the page manager from 0.
        pages->GoToSlide(static_cast<int>(slide) - 1, false);
        world.Advance(0.5);
        http->PollUntilIdle();
        world.Advance(0.2);
    }

    // Created with the fixture, so it exists by the time SetUp hands it to the game server.
    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
};

} // namespace Quorvela::testing_overlays
