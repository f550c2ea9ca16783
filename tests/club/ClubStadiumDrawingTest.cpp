/*
 * Draws the stadium page into an offscreen image and checks the pixels of the selected row and of
 * its info box. The fixture registers the page, serves one canned get-stadium reply through a fake
 * HTTP client and restores the settings afterwards. The test opens the page, presses the second
 * row, captures a PNG and looks for colours in fixed boxes, so a change of the page's layout also
 * needs new box coordinates here.
 */
#include "club/stadium/ClubStadium_Page.h"
#include "club/stadium/ClubStadium_Slide.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "core/Config.h"
#include "session/DataManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/icons/IconTable.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Quorvela {
namespace {

using platform::FakeHttpClient;
using platform::Json;

class ClubStadiumDrawingTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        pages->pageHolder = &holder->GetSceneObject();
        ClubStadium_Page::RegisterTemplate();
        // The configuration is edited in a local copy, so the added page takes effect through the
        // SetPageConfig call below.
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::CLUB_STADIUM, ClubStadium_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        ConfigOverrides overrides;
        overrides.api = "https://game.test";
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
        http->Route(platform::HttpMethod::Get, "/generate_204", FakeHttpClient::Reply::With(204));
        // Eight facilities share one upgradeable state at level 7; floodlight stands at its
        // maximum and repaircenter is locked by its min_level of 3. Nothing is being built, so the
        // load picks no row by itself and the test has to press one.
        Json facilities = Json::object();
        for (const char* key :
             {"seats", "food", "toilets", "parking", "merchandise", "vipbooth", "pitch", "roof"})
            facilities[key] = {{"level", 7},
                               {"can_upgrade", true},
                               {"min_level", 0},
                               {"next_level", {{"home_advantage", 0.5}}},
                               {"upgrade_cost", 900}};
        facilities["floodlight"] = {{"level", 10}, {"min_level", 0}, {"upgrade_finished", 0}};
        facilities["repaircenter"] = {{"level", 0}, {"min_level", 3}, {"upgrade_finished", 0}};
        const Json reply = {
            {"data",
             {{"stadium", {{"level", 2}, {"boosts", {{"home_advantage", 2}}}, {"facilities", facilities}}}}},
            {"error", nullptr}};
        http->Route(platform::HttpMethod::Post, "/api/v1/club/get-stadium",
                    FakeHttpClient::Reply::With(200, reply.dump()));
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
    }
    void TearDown() override {
        // Loads the settings again without the overrides, so the test's host does not carry over
        // into later tests.
        Config::LoadSettings();
        WidgetFixture::TearDown();
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(ClubStadiumDrawingTest, TheStadiumDrawsItsSelectedFacilityOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    pages->ShowPage(PageState::CLUB_STADIUM);
    // These frames let the reply arrive and the slide build its rows before one of them is
    // pressed.
    world.Advance(1.5);
    auto* slide = canvas->GetComponentInChildren<ClubStadium_Slide>();
    ASSERT_NE(slide, nullptr);
    slide->scroller->PressRow(1);
    world.Advance(0.5);
    auto file = world.DataFolder() / "stadium.png";
    ASSERT_TRUE(renderer->Capture(file));
    // Setting the variable to a path keeps a copy of the picture to look at; when it is unset,
    // getenv returns null and no copy is saved.
    if (const char* keep = std::getenv("QUORVELA_KEEP_STADIUM_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    using testing_support::BoxHas;
    // The selected row (food, the second, y 580 to 620) is blue; the first above it (660 to 710) is not.
    EXPECT_TRUE(BoxHas(*shot, 60, 580, 1020, 620, MainButtonDefinitions::colorBlue, 4));
    EXPECT_FALSE(BoxHas(*shot, 60, 660, 1020, 710, MainButtonDefinitions::colorBlue, 4));
    // The info box shows the facility's picture (food's icon, in its colour) and its first boost slot.
    const auto* food = IconTable::Instance().Find("facility_food");
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(BoxHas(*shot, 60, 1000, 220, 1160, food->colour, 4));
    EXPECT_TRUE(slide->boostObjsLayoutGroup[0]->ActiveSelf());
}

} // namespace
} // namespace Quorvela
