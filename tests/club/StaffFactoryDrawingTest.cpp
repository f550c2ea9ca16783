/*
 * Checks what really gets drawn: the upgrade modal and the staff slide are rendered offscreen,
 * saved as a picture, loaded again and searched for colours in fixed boxes. One fixture installs
 * an OpenGL backend and builds on the overlay scene, the other wires the page manager to a widget
 * canvas itself. In both, server replies and session data must be in place before the page is
 * shown, and the clock must advance before the capture. The boxes are in pixels of a picture 1080
 * wide, so that width is checked before they are used.
 */
#include "tests/support/ScreenPixels.h"
#include "tests/ui/modals/OverlayScene.h"
#include "tests/ui/widgets/WidgetFixture.h"

#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"
#include "club/page/ClubStaff_Slide.h"
#include "club/page/Club_Page.h"

#include "core/Config.h"
#include "core/PlayerPrefsHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/cards/CardTemplates.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/net/FakeHttpClient.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>
#include <string>

namespace Quorvela::testing_overlays {
namespace staff_factory_drawing {

using platform::FakeHttpClient;
using platform::Json;
using testing_support::At;
using testing_support::BoxHas;
using testing_support::Near;

class StaffFactoryDrawingTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        std::string reason;
        auto backend = platform::GlRenderBackend::Create(&reason);
        // A fatal failure in SetUp keeps the test body from running, so a machine without OpenGL
        // reports the reason here. TearDown still runs, and resetting the empty renderer does no
        // harm.
        ASSERT_TRUE(backend) << "no OpenGL context: " << reason;
        // The backend goes in before the renderer is created, and TearDown takes them away in the
        // reverse order.
        platform::RenderSystem::Install(std::move(backend));
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        UseFakeGameServer(http);
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        RegisterTutorialArrowTemplate();
        Club_Page::RegisterTemplate();
        Factory_Page::RegisterTemplate();
        FactoryUpgrade_Modal::RegisterTemplate();
        ServePage(PageState::CLUB, Club_Page::LOAD_PATH, true);
        ServePage(PageState::RESEARCH_FACTORY, Factory_Page::LOAD_PATH, true);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto own = std::make_shared<Club>();
        own->ID = 5001;
        session.SetClub(own);
        session.AvailableStaff = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    }
    void TearDown() override {
        renderer.reset();
        platform::RenderSystem::Install(nullptr);
        OverlayScene::TearDown();
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }
    // The picture goes through a file in the test's data folder, so the checks see what was
    // written to disk. Returns null when the capture fails, which the caller has to check.
    std::shared_ptr<platform::Texture> Shoot(const char* name, const char* keepVariable) {
        auto file = world.DataFolder() / name;
        if (!renderer->Capture(file))
            return nullptr;
        // The variable holds the path for an extra copy to look at by eye; when it is unset, no
        // copy is made.
        if (const char* keep = std::getenv(keepVariable))
            platform::SavePng(*platform::LoadTexture(file), keep);
        return platform::LoadTexture(file);
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(StaffFactoryDrawingTest, TheUpgradeModalDrawsThreeSectionsAndItsButton) {
    // Without the first-production flags the slide would show a message instead of the modal, and
    // there would be nothing to capture.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_APPLIED);
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_FACTORY_FIRST_FACTORY_UPGRADE);
    // Both entries are present in each yield, so each section has two pictures to draw. At level 5
    // of 50 the levels 6 and 7 exist as well, which gives three sections.
    auto yield = [](int items, int cards) {
        return Json{
            {"items", {{{"type", "item"}, {"amount", items}}, {{"type", "matchcard"}, {"amount", cards}}}},
            {"double_chance", 2}};
    };
    Answer("/api/v1/club/get-item-factory", {{"data",
                                              {{"level", 5},
                                               {"max_level", 50},
                                               {"upgrade_cost", 1750},
                                               {"output",
                                                {{"current_level", yield(1, 1)},
                                                 {"current_plus1", yield(2, 1)},
                                                 {"current_plus2", yield(2, 2)}}}}},
                                             {"error", nullptr}});
    pages->ShowPage(PageState::RESEARCH_FACTORY, false);
    world.Advance(1);
    auto* slide = ShownSlide<Factory_Slide>();
    ASSERT_NE(slide, nullptr);
    slide->OpenFactoryUpgradeModal();
    // Longer than the wait in the tests that only read widgets, to let the modal come to rest
    // before it is captured.
    world.Advance(1.5);
    auto shot = Shoot("upgrade.png", "QUORVELA_KEEP_FACTORY_UPGRADE_SHOT");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // Three sections, each with its item (blue) and match-card (orange) picture, and the white button.
    for (int y : {1350, 1040, 730}) {
        // The section centres are 310 pixels apart, and each box reaches 30 up and down: for 1350
        // it spans 1320 to 1380.
        EXPECT_TRUE(BoxHas(*shot, 370, y - 30, 450, y + 30, {0.3f, 0.7f, 1, 1}, 4)) << y;
        EXPECT_TRUE(BoxHas(*shot, 540, y - 30, 620, y + 30, {1, 0.6f, 0.2f, 1}, 4)) << y;
    }
    EXPECT_TRUE(BoxHas(*shot, 300, 440, 640, 520, {1, 1, 1, 1}, 4));
}

// The staff slide on the client's full-screen canvas.
class StaffDrawingTest : public WidgetFixture {
protected:
    // This fixture does not derive from OverlayScene, so it sets the canvas and page holder itself
    // and calls that class's static helper by its full name.
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* holder = platform::RectTransform::Create("PageHolder", canvas);
        holder->Stretch();
        pages->mainCanvas = canvas;
        pages->pageHolder = &holder->GetSceneObject();
        CardTemplates::RegisterAll();
        Club_Page::RegisterTemplate();
        // This is a copy, so the added page takes effect only when the configuration is set again
        // below.
        auto config = pages->PageConfig();
        config.pages.push_back({PageState::CLUB, Club_Page::LOAD_PATH, 0, true});
        pages->SetPageConfig(config);
        OverlayScene::UseFakeGameServer(http);
        auto& session = DataManager::Instance();
        session.ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
        auto own = std::make_shared<Club>();
        own->ID = 5001;
        session.SetClub(own);
        // The ids match the eight personnel types in the staff reply of the test below.
        session.AvailableStaff = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
    }
    void TearDown() override {
        // Loads the settings anew before the base class cleans up, so changes made to them during
        // the test do not stay.
        Config::LoadSettings();
        WidgetFixture::TearDown();
    }
    void Answer(const char* path, const Json& reply) {
        http->Route(platform::HttpMethod::Post, path, FakeHttpClient::Reply::With(200, reply.dump()));
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(StaffDrawingTest, TheStaffSlideDrawsItsListAndTheSelectedMembersPerks) {
    Json staff = Json::array();
    // The boost runs from 1 to 7: types 1 to 8 get 2, 3, 4, 5, 6, 7, 1 and 2. The third member
    // thus has boost 4, which is why the picture must show four unlocked perks.
    for (int type = 1; type <= 8; ++type)
        staff.push_back(
            {{"personnel_type", type}, {"boost", type % 7 + 1}, {"levels_diff", {0, 1, 2, 3, 4, 5, 6, 7}}});
    Answer("/api/v1/club/get-staff", {{"data",
                                       {{"staff", staff},
                                        {"manager_level",
                                         {{"xp", 1500},
                                          {"percent", 50},
                                          {"available_boosters", 2},
                                          {"current", {{"level", 10}, {"xp", 1200}}},
                                          {"next", {{"xp", 1800}}}}}}},
                                      {"error", nullptr}});
    // The option makes the page open on its staff slide, so the slide can be looked up in the
    // canvas right afterwards.
    pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")));
    world.Advance(1);
    auto* slide = canvas->GetComponentInChildren<ClubStaff_Slide>();
    ASSERT_NE(slide, nullptr);
    // Slots count from 0, so this picks the third member, type 3.
    slide->SelectSlot(2);
    world.Advance(1);
    // A local renderer, released at the end of the test body and so before TearDown runs.
    auto renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
    ASSERT_TRUE(renderer);
    auto file = world.DataFolder() / "staff.png";
    ASSERT_TRUE(renderer->Capture(file));
    if (const char* keep = std::getenv("QUORVELA_KEEP_STAFF_SHOT"))
        platform::SavePng(*platform::LoadTexture(file), keep);
    auto shot = platform::LoadTexture(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // (Heights count from the bottom of the picture.) The selected (third) member's button is blue, the first
    // one's is not.
    EXPECT_TRUE(BoxHas(*shot, 170, 1100, 490, 1140, MainButtonDefinitions::colorBlue, 4));
    // The first member's box lies 270 pixels higher, at 1370 against 1100. Finding no blue there
    // shows that the colour follows the selection and is not shared by all the buttons.
    EXPECT_FALSE(BoxHas(*shot, 170, 1370, 490, 1410, MainButtonDefinitions::colorBlue, 4));
    // Perks 1 to 4 are unlocked (green), perk 5 waits for a booster (orange), perks 6 and 7 are locked.
    EXPECT_TRUE(BoxHas(*shot, 560, 1010, 600, 1050, {0.3f, 0.85f, 0.4f, 1}, 4));
    // Perk 5 comes right after boost 4, and the reply offers 2 available boosters, so it is shown
    // as open to unlock.
    EXPECT_TRUE(BoxHas(*shot, 560, 670, 600, 710, {1, 0.7f, 0.1f, 1}, 4));
    // This box is 130 pixels high where the two above are 40, so one check covers both locked
    // perks.
    EXPECT_FALSE(BoxHas(*shot, 560, 500, 600, 630, {0.3f, 0.85f, 0.4f, 1}, 4));
}

} // namespace staff_factory_drawing
} // namespace Quorvela::testing_overlays
