#pragma once
#include "tests/match/MatchTestSupport.h"

#include "core/APICallManager.h"
#include "core/Config.h"
#include "match/page/MatchRedirectPage.h"
#include "match/page/Match_Page.h"
#include "match/page/Match_Slide.h"
#include "model/User.h"
#include "presentation/clips/ClipTemplates.h"
#include "presentation/clips/ClipViewer.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "tests/ui/modals/OverlayScene.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"
#include "platform/net/FakeHttpClient.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quorvela::match_page_test {

using platform::FakeHttpClient;
using platform::Json;
using RunType = MatchControllerData::MatchRunningType;

// The client's layers with the match page and the redirect page, the own club 5001 and a game server
// behind a fake HTTP client; feed sockets are fakes.
class MatchPageScene : public testing_overlays::OverlayScene {
protected:
    void SetUp() override {
        // Templates of an earlier test in this program go first; they stay while the scene is torn
        // down, as in a real run, where leaving screens still reach the shared managers.
        platform::Resources::ClearTemplates();
        OverlayScene::SetUp();
        ConfigOverrides overrides;
        overrides.api = "https://game.test";
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
        http->Route(platform::HttpMethod::Get, "/generate_204", FakeHttpClient::Reply::With(204));
        Answer("public/log-error", Json{{"data", {{"success", true}}}, {"error", nullptr}});
        VornicConnection::LiveMatchConnection::InstallSocketFactory([this] {
            sockets.push_back(std::make_shared<platform::FakeWebSocket>());
            return sockets.back();
        });
        WidgetTemplates::RegisterAll();
        BadgeTemplates::RegisterAll();
        MatchEffectsPresenter::RegisterTemplate();
        Match_Page::RegisterTemplate();
        MatchRedirectPage::RegisterTemplate();
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::MATCHES_NEXTMATCH_MATCH_CENTER, Match_Page::LOAD_PATH, 0, false});
        config.pages.push_back({PageState::MATCHES_REDIRECT, MatchRedirectPage::LOAD_PATH, 0, false});
        pages->SetPageConfig(config);
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
        DataManager::Instance().SetLanguage("en-GB");
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto user = std::make_shared<User>();
        user->id = 100001;
        DataManager::Instance().SetUser(user);
    }
    void TearDown() override {
        platform::HttpClient::Install(nullptr);
        OverlayScene::TearDown();
    }

    void Answer(const std::string& endpoint, const Json& reply) {
        http->Route(platform::HttpMethod::Post, "/api/v1/" + endpoint,
                    FakeHttpClient::Reply::With(200, reply.dump()));
    }
    std::vector<FakeHttpClient::Recorded> Calls(const std::string& endpoint) const {
        return http->RequestsTo("/api/v1/" + endpoint);
    }
    static std::string Field(const FakeHttpClient::Recorded& call, const std::string& name) {
        return FakeHttpClient::Field(call.request, name).value_or("<none>");
    }

    // The sample world's answers for the live match that has not started (as the local server gives).
    static Json NotStartedReply(bool liveClips = true) {
        Json match = match_test::MatchObject();
        Json data = {{"match_type", "l"},
                     {"settings", {{"live_clips_on", liveClips}}},
                     {"play_now", true},
                     {"play_in", 0},
                     {"home_team", match["clubs"]["home"]},
                     {"away_team", match["clubs"]["away"]}};
        return Json{{"data", data}, {"error", nullptr}};
    }
    static Json StartedReply(bool liveClips = true) {
        Json match = match_test::MatchObject();
        match["report"] = Json::object();
        match["settings"]["live_clips_on"] = liveClips;
        return Json{{"data", {{"match", match}, {"is_live", true}, {"can_skip", false}}}, {"error", nullptr}};
    }
    // A running live match as "match/get-match" gives it.
    static Json RunningReply(Json report) {
        Json match = match_test::MatchObject();
        match["report"] = std::move(report);
        match["settings"]["live_clips_on"] = false;
        return Json{{"data", {{"match_type", "l"}, {"match", match}, {"is_live", true}, {"can_skip", false}}},
                    {"error", nullptr}};
    }

    void Open(PageState state, std::int64_t matchId, bool tutorial = false) {
        auto options = PageOptions::GetInstance(Match_Page::OPTS_MATCH_ID_LONG, matchId);
        if (tutorial)
            options->Add(Match_Page::OPTS_MATCH_IS_TUT, 1);
        pages->ShowPage(state, options);
    }
    Match_Page* Page() const {
        for (auto& child : pageHolder->Children())
            if (!child->DestroyPending())
                if (auto* page = child->GetComponent<Match_Page>())
                    return page;
        return nullptr;
    }
    MatchController* Controller() const {
        auto* page = Page();
        return page ? page->Controller() : nullptr;
    }
    // Lets replies arrive and frames run.
    void Run(double seconds) { world.Advance(seconds); }

    // Registers stand-in clip templates, so the clip viewer prepares these clips.
    // The built-in clips stand for the clips a test names; any other name has no template.
    static void ProvideClips(std::initializer_list<const char*> names) {
        const auto& built = ClipTemplates::Ids();
        for (const char* name : names)
            EXPECT_NE(std::find(built.begin(), built.end(), name), built.end()) << name;
        ClipTemplates::Register();
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::vector<std::shared_ptr<platform::FakeWebSocket>> sockets;
};

} // namespace Quorvela::match_page_test
