/*
 * Draws the collection archive off screen and looks for expected colours at the places of its
 * marks and claim buttons. The fixture prepares canned server replies and templates, then a test
 * opens the page, clicks into the first collection, lets the scene run and takes a picture.
 * Assertions on the picture cover what a check of object state would miss, such as a mark that is
 * active but not visible.
 */
#include "tests/research/ResearchDrawing.h"
#include "tests/research/ResearchTestSupport.h"

#include "research/archive/PlayersDiscoveries_Page.h"
#include "research/archive/PlayersDiscoveries_Slide.h"

#include "core/PlayerPrefsHelper.h"
#include "shop/rewards/CanisterTemplate.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

namespace Quorvela::testing_research {
namespace {

using platform::Json;

const platform::Color kCheck{0.3f, 0.85f, 0.4f, 1};

// Collection 1 with six of nine owned and its prize at 6 open; every definition current in the cache.
Json Archive() {
    static const Json all = Json::parse(ServerReply("public/get-dna-data/all.json"));
    Json franchises = Json::array();
    // The outer loop runs over the ids, so the list follows this order and not that of the server
    // data. The first six, 501 to 506, are owned and available; 507 to 509 are neither.
    for (int id : {501, 502, 503, 504, 505, 506, 507, 508, 509})
        for (const auto& entry : all["data"]["dna"])
            if (entry["id"] == id)
                franchises.push_back({{"id", id},
                                      {"checksum", entry["checksum"]},
                                      {"available", id < 507 ? 1 : 0},
                                      {"total", 1},
                                      {"owned", id < 507}});
    Json collection = {{"id", 1},
                       {"rarity", 2},
                       {"owned_count", 6},
                       {"prizes", {{"3", 500}, {"6", 1500}, {"9", 5000}}},
                       {"franchises", franchises}};
    // The rewards are keyed by the collection's place in the list, counted from 1, and the value
    // is the threshold whose prize can be claimed now.
    return {
        {"data",
         {{"collections", Json::array({collection})}, {"rewards", {{"1", 6}}}, {"restart_enabled", false}}},
        {"error", nullptr}};
}

class PlayersDiscoveriesDrawingTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        PlayersDiscoveries_Page::RegisterTemplate();
        CanisterTemplate::Register();
        ServePage(PageState::PLAYERS_DISCOVERIES, PlayersDiscoveries_Page::LOAD_PATH, true);
        Answer("/api/v1/player/get-dna-collections", Archive());
        DrawPages(pages);
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_DISCOVERY_FIRST_VISIT);
    }
    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(PlayersDiscoveriesDrawingTest, TheDetailViewShowsSixMarksAndAClaimButtonForTheOpenPrizeOnly) {
    // A null renderer stops the test here, before it is dereferenced for the picture.
    ASSERT_TRUE(renderer);
    pages->ShowPage(PageState::PLAYERS_DISCOVERIES, false);
    world.Advance(1);
    auto* slide = ShownSlide<PlayersDiscoveries_Slide>();
    ASSERT_NE(slide, nullptr);
    Click(slide->collectionButtons[0].customButton);
    // Gives the detail view time to replace the overview before the picture is taken.
    world.Advance(1.5);
    auto shot = Shoot(*renderer, world, modals, "dna_archive_detail");
    ASSERT_TRUE(shot);
    // Indexes count from 0, so 5 is the sixth place, the last one covered by an owned count of 6.
    EXPECT_TRUE(Has(*shot, slide->checkMarks[5], kCheck));
    EXPECT_FALSE(Has(*shot, slide->checkMarks[6], kCheck)) << "the seventh place has no mark";
    const auto button = MainButtonDefinitions::GetColorPreset(MainButtonColorPreset::WHITE_STANDARD);
    // Button 1 belongs to the prize at 6 and button 2 to the one at 9.
    EXPECT_TRUE(Has(*shot, &slide->claimButtons[1]->GetSceneObject(), button));
    EXPECT_FALSE(Has(*shot, &slide->claimButtons[2]->GetSceneObject(), button)) << "prize 9 is not open";
}

} // namespace
} // namespace Quorvela::testing_research
