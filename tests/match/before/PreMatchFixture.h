#pragma once
#include "core/PlayerPrefsHelper.h"
#include "match/before/MatchField.h"
#include "match/before/PreMatch_Page.h"
#include "match/before/PreMatch_Slide.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "platform/net/FakeHttpClient.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Quorvela::prematch_test {

using platform::FakeHttpClient;
using platform::HttpMethod;
using platform::Json;

// The pre-match page on the client's layers, the game server faked, the match page and redirect page
// as plain test pages, and the sample world's pre-match reply of 700007 at hand (the own club 5001 at
// home against 5002).
class PreMatchScene : public testing_overlays::OverlayScene {
protected:
    static constexpr char kGetMatch[] = "/api/v1/match/get-match";
    static constexpr char kPrepped[] = "/api/v1/match/set-match-prepped";
    static constexpr std::int64_t kMatch = 700007;

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        PreMatch_Page::RegisterTemplate();
        ServePage(PageState::MATCHES_NEXTMATCH_PREMATCH, PreMatch_Page::LOAD_PATH, true);
        testing_overlays::RegisterPageTemplate("MatchTestPage", PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
        ServePage(PageState::MATCHES_NEXTMATCH_MATCH_CENTER, "MatchTestPage", false);
        testing_overlays::RegisterPageTemplate("RedirectTestPage", PageState::MATCHES_REDIRECT);
        ServePage(PageState::MATCHES_REDIRECT, "RedirectTestPage", false);
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        DataManager::Instance().SetClub(club);
        DataManager::Instance().ApiToken = "prematch-test-token";
        // The first-visit swipe hand has no effect template in this build.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_PREMATCH_FIRST_VISIT);
        http->Route(HttpMethod::Post, kPrepped, Ok(R"({"data":{"success":true},"error":null})"));
        std::ifstream file(std::string(testing_support::DevServerWorldDir()) +
                           "/replies/match/get-match/prematch.json");
        std::stringstream text;
        text << file.rdbuf();
        sample = Json::parse(text.str());
    }

    static FakeHttpClient::Reply Ok(const std::string& body) {
        return FakeHttpClient::Reply::With(200, body);
    }

    // Opens the page with the reply attached, as the redirect page does, or without it.
    PreMatch_Slide* Open(const Json* attached, double seconds = 1.5) {
        auto options = PageOptions::GetInstance("matchId", kMatch);
        if (attached)
            options->SetData(*attached);
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_PREMATCH, options, false);
        world.Advance(seconds);
        return ShownSlide<PreMatch_Slide>();
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    Json sample;
};

} // namespace Quorvela::prematch_test
