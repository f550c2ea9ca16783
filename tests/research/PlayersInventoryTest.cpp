/*
 * Opens the inventory page on canned replies and checks when it goes back to the server and what
 * its list shows. SetUp registers the page, its templates and the filter modal and queues the
 * inventory reply. Open then shows the page, lets a second of world time pass and hands back the
 * slide. Tests act through the slide or the current modal and compare Calls before and after,
 * because the fake client's request log keeps growing.
 */
#include "tests/research/ResearchTestSupport.h"

#include "research/archive/PlayersInventory_Page.h"
#include "research/archive/PlayersInventory_Slide.h"

#include "session/DataManager.h"
#include "shop/rewards/CanisterTemplate.h"
#include "squad/PlayersDNAInventoryFilter_Modal.h"
#include "ui/buttons/MainButtonDivided_Poolable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"

#include "platform/audio/VideoPlayer.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/RawImage.h"

namespace Quorvela::testing_research {
namespace {

using platform::Json;

constexpr char kInventory[] = "/api/v1/player/get-dna-inventory";

// Owned entries of the world's definitions: 501 and 508 common, 205 and 506 uncommon.
Json Inventory() {
    // The order of these ids matters: the filter test expects 205 before 506, the order in which
    // they stand here.
    Json list = Json::array();
    for (int id : {501, 508, 205, 506})
        list.push_back({{"id", id}, {"checksum", ""}, {"available", 1}, {"total", 1}, {"owned", true}});
    return {{"data", {{"dna", list}}}, {"error", nullptr}};
}

class PlayersInventoryTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        PlayersInventory_Page::RegisterTemplate();
        CanisterTemplate::Register();
        PlayersDNAInventoryFilter_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::PLAYERS_DNA_INVENTORY_FILTER, "PlayersDnaInventoryFilter_Modal"});
        ServePage(PageState::PLAYERS_INVENTORY, PlayersInventory_Page::LOAD_PATH, true);
        Answer(kInventory, Inventory());
    }
    PlayersInventory_Slide* Open() {
        pages->ShowPage(PageState::PLAYERS_INVENTORY, false);
        world.Advance(1);
        return ShownSlide<PlayersInventory_Slide>();
    }
    // A running total since SetUp, so a test takes its own baseline after Open and looks at the
    // difference.
    std::size_t Calls() const { return http->RequestsTo(kInventory).size(); }
};

TEST_F(PlayersInventoryTest, TheChosenFilterHoldsAcrossVisitsWithoutACall) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->dnaScroller->dnaToShow.size(), 4u) << "the default filter shows every available strand";
    EXPECT_FALSE(DataManager::Instance().PageDNAInventoryFilterOptions.has_value())
        << "the default is not stored";
    EXPECT_EQ(slide->mainCanvasGroup->Alpha(), 1.0f);

    Click(slide->buttonFilter);
    world.Advance(1);
    auto* filter = dynamic_cast<PlayersDNAInventoryFilter_Modal*>(modals->CurrentModal());
    ASSERT_NE(filter, nullptr);
    // Setting minimum and maximum to the same rarity leaves the uncommon strands alone: of 501,
    // 508, 205 and 506, the last two remain.
    auto uncommon = std::make_shared<DNAFilter::FilterOptions>();
    uncommon->rarityMin = uncommon->rarityMax = 2;
    const auto calls = Calls();
    filter->OnReturn(uncommon);
    EXPECT_EQ(Calls(), calls) << "a filter re-filters the loaded list";
    EXPECT_EQ(IdsOf(slide->dnaScroller->dnaToShow), (std::vector<std::int64_t>{205, 506}));

    // Going to another page and back shows that the choice outlives the visit. The slide is looked
    // up again instead of reusing the pointer from the first visit.
    pages->ShowPage(PageState::CLUB, false);
    world.Advance(1);
    slide = Open();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(IdsOf(slide->dnaScroller->dnaToShow), (std::vector<std::int64_t>{205, 506}));
}

TEST_F(PlayersInventoryTest, OnlyASaleInTheCardModalReloads) {
    // The pass without a sale runs first. The baseline is read after Open, so a load caused by
    // opening the page does not count towards either pass.
    for (bool sold : {false, true}) {
        auto* slide = Open();
        ASSERT_NE(slide, nullptr);
        const auto calls = Calls();
        slide->dnaScroller->OnDNACardClick(slide->dnaScroller->dnaToShow[0]);
        world.Advance(1);
        auto* card = dynamic_cast<DNACardInfo_Modal*>(modals->CurrentModal());
        ASSERT_NE(card, nullptr);
        if (sold)
            card->OnSell();
        // The count is checked after the modal has closed and two seconds have passed, which
        // leaves a reload time to go out.
        modals->Hide();
        world.Advance(2);
        EXPECT_EQ(Calls(), calls + (sold ? 1 : 0)) << "sold " << sold;
    }
}

// The sale's reload of the inventory must not take the build chamber's strand away.
TEST_F(PlayersInventoryTest, ABuildStartedFromACardAfterASaleKeepsItsStrand) {
    // The changed reply must be in place before Open, because opening the page is what fetches the
    // list.
    Json owned = Inventory();
    for (auto& entry : owned["data"]["dna"])
        entry["available"] = entry["total"] = 2;
    Answer(kInventory, owned);
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    // Holding the shared pointer allows the last check to compare identity: the page options must
    // carry this very object, not an equal strand read from the reloaded list.
    const auto strand = slide->dnaScroller->dnaToShow[0];
    slide->dnaScroller->OnDNACardClick(strand);
    world.Advance(1);
    auto* card = dynamic_cast<DNACardInfo_Modal*>(modals->CurrentModal());
    ASSERT_NE(card, nullptr);
    Answer("/api/v1/player/sell-dna", {{"data", {{"value", 100}}}, {"error", nullptr}});
    Click(card->buttonSell->PlacedPrefab()->clickBehaviour);
    world.Advance(1);
    ASSERT_EQ(http->RequestsTo("/api/v1/player/sell-dna").size(), 1u);
    Click(card->buttonBuildChamber->PlacedPrefab()->clickBehaviour);
    world.Advance(2);
    EXPECT_EQ(ShownPage(), PageState::RESEARCH_BUILD_CHAMBER);
    EXPECT_EQ(pages->GetPageOptions()->GetObject<std::shared_ptr<DNAInfo>>("dna_start_id"), strand);
}

TEST_F(PlayersInventoryTest, AGroupMovePlaysTheMachineOncePrepared) {
    auto* slide = Open();
    ASSERT_NE(slide, nullptr);
    auto& video = *slide->machineVideoPlayer;
    // Stopped first, so that playback seen at the end can come only from the group scroll and not
    // from the page's opening.
    video.Stop();
    ASSERT_TRUE(video.IsPrepared());
    EXPECT_EQ(slide->machineRawImage->GetTexture(), slide->machineRenderTexture);
    slide->dnaScroller->OnGroupScroll();
    world.Advance(0.1);
    EXPECT_TRUE(video.IsPlaying());
}

} // namespace
} // namespace Quorvela::testing_research
