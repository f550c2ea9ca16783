// The fan section and the fan league drawn offscreen: what a person would notice first.
#include "social/fanzone/FanLeague_Slide.h"
#include "social/fanzone/FanSection_Slide.h"

#include "tests/social/fanzone/FanZoneScene.h"
#include "tests/support/ScreenPixels.h"

#include "ui/widgets/MainButtonDefinitions.h"

#include "platform/render/ImageLoader.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Quorvela::testing_overlays {
namespace {

using namespace fanzone_replies;
using testing_support::BoxHas;

class FanZoneScreenshotTest : public FanZoneScene {
protected:
    void SetUp() override {
        FanZoneScene::SetUp();
        renderer = platform::Renderer::Create(platform::RendererKind::Offscreen);
        ASSERT_TRUE(renderer);
        pages->mainCanvas->AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    }
    std::shared_ptr<platform::Texture> Shoot(const std::string& name) {
        const auto path = world.DataFolder() / (name + ".png");
        if (!renderer->Capture(path))
            return nullptr;
        if (const char* keep = std::getenv("QUORVELA_KEEP_FANZONE_SHOTS"))
            platform::SavePng(*platform::LoadTexture(path), std::string(keep) + "/" + name + ".png");
        return platform::LoadTexture(path);
    }

    std::unique_ptr<platform::Renderer> renderer;
};

TEST_F(FanZoneScreenshotTest, TheOwnSectionDrawsItsScarfTheOwnTopManagerAndTheDuelBar) {
    Json best = Managers(2);
    best[0] = Manager(kOwnClub, "Dev Manager", 1);
    Answer("club/get-club-fan-ranks",
           Ok(Section(3, best, Managers(3, 6101), 128, Quest(Json::array({30, 10})))));
    pages->ShowPage(PageState::FANZONE_FANSECTION, false);
    Settle(1);
    ASSERT_NE(ShownSlide<FanSection_Slide>(), nullptr);
    const auto shot = Shoot("fansection");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 1080);
    // The scarf across the top in the kit's first colour.
    EXPECT_TRUE(BoxHas(*shot, 40, 1640, 1040, 1750, {1, 0, 0, 1}));
    // The own club as best manager, in blue, below the rank buttons.
    EXPECT_TRUE(BoxHas(*shot, 100, 1100, 1000, 1180, MainButtonDefinitions::colorBlue));
    // The duel's bar at the foot: the first side's blue and the second's red.
    EXPECT_TRUE(BoxHas(*shot, 60, 80, 1020, 150, {0, 0, 1, 1}));
    EXPECT_TRUE(BoxHas(*shot, 60, 80, 1020, 150, {1, 0, 0, 1}));
}

TEST_F(FanZoneScreenshotTest, TheLeagueDrawsItsTableWithTheOwnRowHighlighted) {
    Answer("tournament/get-fan-league", Ok(League(8)));
    pages->ShowPage(PageState::FANZONE_FAN_LEAGUE, false);
    Settle(1);
    ASSERT_NE(ShownSlide<FanLeague_Slide>(), nullptr);
    const auto shot = Shoot("fanleague");
    ASSERT_TRUE(shot);
    // The own franchise, fourth: its row's left half in the own blue.
    EXPECT_TRUE(BoxHas(*shot, 100, 800, 600, 880, {0, 0.41568628f, 0.8862745f, 1}));
    // The first row's left half in white.
    EXPECT_TRUE(BoxHas(*shot, 100, 1030, 600, 1100, {1, 1, 1, 1}));
    EXPECT_FALSE(BoxHas(*shot, 100, 1030, 600, 1100, {0, 0.41568628f, 0.8862745f, 1}));
}

} // namespace
} // namespace Quorvela::testing_overlays
