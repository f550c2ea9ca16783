#include "club/training/TrainingReportScrollerController.h"
#include "club/training/TrainingReport_Slide.h"

#include "core/Config.h"
#include "core/PlayerPrefsHelper.h"
#include "session/DataManager.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TestPaths.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/cards/CardTemplates.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Quorvela {
namespace {

using platform::FakeHttpClient;
using platform::Json;

// The gain's green, as the report draws the total and each row's AI gain.
const platform::Color kGain{0.45f, 0.95f, 0.45f, 1};

class TrainingReportDrawingTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        pages->pageHolder = &holder->GetSceneObject();
        WidgetTemplates::RegisterAll();
        BadgeTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        TrainingReport_Page::RegisterTemplate();
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::TRAINING_REPORT, TrainingReport_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        ConfigOverrides overrides;
        overrides.api = "https://game.test";
        overrides.debug = false;
        Config::LoadSettings(overrides);
        platform::HttpClient::Install(http);
        http->Route(platform::HttpMethod::Get, "/generate_204", FakeHttpClient::Reply::With(204));
        std::ifstream file(std::string(testing_support::FixturesDir()) + "/training_report.json");
        std::stringstream reply;
        reply << file.rdbuf();
        http->Route(platform::HttpMethod::Post, "/api/v1/training/get-training-report",
                    FakeHttpClient::Reply::With(200, reply.str()));
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT);
    }
    void TearDown() override {
        Config::LoadSettings();
        WidgetFixture::TearDown();
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(TrainingReportDrawingTest, TheReportDrawsItsTotalItsRowsAndTheCountdownOffscreen) {
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    // Coming from the routing page: the countdown in the page data, no animation.
    auto options = PageOptions::GetInstance();
    options->SetData(Json{{"data", {{"can_train", false}, {"seconds", 3725}}}, {"error", nullptr}});
    pages->ShowPage(PageState::TRAINING_REPORT, options, false);
    world.Advance(1.5);
    auto* slide = canvas->GetComponentInChildren<TrainingReport_Slide>();
    ASSERT_NE(slide, nullptr);
    ASSERT_EQ(slide->trainingReportScrollerController->listOfCellData.size(), 4u);
    EXPECT_EQ(slide->totalTeamImprovementLabel->GetText(), "+8.7 AI");
    auto file = world.DataFolder() / "training_report.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_TRAINING_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    using testing_support::BoxHas;
    // The total panel (y 1570 to 1790 from the bottom) shows the total gain in green.
    EXPECT_TRUE(BoxHas(*shot, 300, 1620, 780, 1690, kGain, 6));
    // The list's first row (the largest gain, at the list's top, y 1110 to 1180) shows its gain in green;
    // the countdown's band below the panel has none, but the countdown in the light caption colour.
    EXPECT_TRUE(BoxHas(*shot, 440, 1120, 640, 1165, kGain, 6));
    EXPECT_FALSE(BoxHas(*shot, 0, 1440, 1080, 1560, kGain, 6));
    EXPECT_TRUE(BoxHas(*shot, 380, 1460, 700, 1500, {0.92f, 0.94f, 0.98f, 1}, 6));
    EXPECT_EQ(slide->timeLeftText->GetText(), "1:02:03");
}

} // namespace
} // namespace Quorvela
