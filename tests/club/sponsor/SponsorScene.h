/*
 * Sets up both sponsor pages with replies from a fake server, so that tests can open them, answer
 * their requests and look at what was sent. Static builders make the reply bodies, Answer ties a
 * body to a path, and OpenSponsor shows the page and returns its slide. SetUp already answers the
 * offer and signing requests, and a test can set up other replies before it opens the page.
 */
#pragma once
#include "tests/ui/modals/OverlayScene.h"

#include "club/sponsor/MinigameSponsor_Page.h"
#include "club/sponsor/Sponsor_Page.h"
#include "club/sponsor/Sponsor_Slide.h"

#include "client/services/Vornic_PushNotifications.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/Settings.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/services/LocalNotificationScheduler.h"

#include <string>

namespace Quorvela::testing_overlays {

// Both sponsor pages on the overlay scene, a fake game server and a recording notification scheduler.
class SponsorScene : public OverlayScene {
protected:
    static constexpr char kGet[] = "/api/v1/club/get-sponsors";
    static constexpr char kSign[] = "/api/v1/club/sign-sponsor";
    static constexpr char kTutorialSign[] = "/api/v1/tutorial/sign-sponsor";

    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        OverlayEffectTemplates::Register();
        CreditEffectTemplates::Register();
        RegisterTutorialArrowTemplate();
        Sponsor_Page::RegisterTemplate();
        MinigameSponsor_Page::RegisterTemplate();
        ServePage(PageState::CLUB_SPONSOR, Sponsor_Page::LOAD_PATH, true);
        ServePage(PageState::MINIGAME_SPONSOR, MinigameSponsor_Page::LOAD_PATH, true);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        // The recording scheduler has to be in place before the notifications are initialised on
        // the next line, so that they start out on the fake one.
        platform::LocalNotificationScheduler::Install(scheduler);
        Vornic_PushNotifications::Instance().InitLocalNotifications();
        Answer(kGet, Offer());
        Answer(kSign, Signed());
    }
    void TearDown() override {
        // These flags are static and outlive the scene. Left at true, they would carry over into
        // the next test.
        TopBar::BlockMainMenuOpen = false;
        TopBar::CreditsUpdatingHalted = false;
        OverlayScene::TearDown();
    }

    // The total is passed in and not worked out from the days, so a test can use figures that do
    // not multiply out: 3 * 33333 is 99999, not 100000.
    static platform::Json Deal(int days, std::int64_t total, std::int64_t daily, int bonus) {
        return {
            {"days", days}, {"total_credits", total}, {"credits_per_day", daily}, {"bonus_percent", bonus}};
    }
    static platform::Json Offer(platform::Json deals = {Deal(3, 100000, 33333, 50),
                                                        Deal(7, 123456789, 200000, 20),
                                                        Deal(14, 1400000, 100000, 0)},
                                int sponsor = 1) {
        return {
            {"data",
             {{"sponsors", {{"sponsor_id", sponsor}, {"sponsor_expiry", nullptr}, {"deal_info", deals}}}}},
            {"error", nullptr}};
    }
    // A contract in progress: the expiry holds seconds instead of null, and the income of the
    // signed deal takes the place of the list of deals.
    static platform::Json Running(std::int64_t seconds) {
        return {{"data",
                 {{"sponsors",
                   {{"sponsor_id", 2},
                    {"sponsor_expiry", seconds},
                    {"sponsor_income", {{"total_credits", 45000}, {"credits_per_day", 15000}}}}}}},
                {"error", nullptr}};
    }
    static platform::Json Signed() {
        return {{"data", {{"success", true}}}, {"error", nullptr}, {"user", {{"credits", 20000}}}};
    }
    // A refusal still carries the user's credits, and Answer sends it with status 200, so the page
    // can tell it from a success only by the body.
    static platform::Json Refused(const char* error) {
        return {{"data", nullptr}, {"error", error}, {"user", {{"credits", 20000}}}};
    }
    void Answer(const char* path, const platform::Json& reply) {
        http->Route(platform::HttpMethod::Post, path,
                    platform::FakeHttpClient::Reply::With(200, reply.dump()));
    }
    Sponsor_Slide* OpenSponsor(PageOptionsPtr options = nullptr) {
        pages->ShowPage(PageState::CLUB_SPONSOR, options ? options : PageOptions::GetInstance(), false);
        world.Advance(1.2);
        return ShownSlide<Sponsor_Slide>();
    }
    // Stores a result as if the game had been played, so the sponsor page can be tested without a
    // round. The score is the full percentage, such as 110, not the 10 points above 100.
    static void Negotiated(int score, int skipped = 0) {
        platform::Settings::SetInt(Sponsor_Slide::KEY_SCORE, score);
        platform::Settings::SetInt(Sponsor_Slide::KEY_PLAYED, 1);
        platform::Settings::SetInt(Sponsor_Slide::KEY_ANIMATED, 1);
        platform::Settings::SetInt(Sponsor_Slide::KEY_SKIPPED, skipped);
    }
    static std::string Field(const platform::FakeHttpClient::Recorded& recorded, const char* name) {
        return platform::FakeHttpClient::Field(recorded.request, name).value_or("");
    }

    std::shared_ptr<platform::FakeHttpClient> http = std::make_shared<platform::FakeHttpClient>();
    std::shared_ptr<platform::FakeLocalNotificationScheduler> scheduler =
        std::make_shared<platform::FakeLocalNotificationScheduler>();
};

} // namespace Quorvela::testing_overlays
