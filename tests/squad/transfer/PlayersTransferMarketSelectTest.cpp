/*
 * Opens the page that picks a player from the pitch, taps slots on it and checks which player goes
 * back to the market page. The fixture sets up the fake server's replies, the widget templates and
 * two page entries before a test shows the page. After each page change a test advances the world,
 * and only then looks at the slide or the options. The player travels both ways in the page
 * options under "searched_player", and "new_player_passed" marks the way back.
 */
#include "tests/support/TestPaths.h"
#include "tests/ui/modals/OverlayScene.h"

#include "squad/transfer/PlayersTransferMarket_Page.h"
#include "squad/transfer/PlayersTransferMarket_Select.h"
#include "squad/transfer/PlayersTransferMarket_Slide.h"

#include "core/APICallManager.h"
#include "model/MatchPlayer.h"
#include "session/DataManager.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/cards/CardTemplates.h"
#include "ui/cards/PlayerCard2D_Poolable.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/JsonParse.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/ui/Button.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quorvela::testing_overlays {
namespace {

using platform::FakeHttpClient;
using platform::Json;

// Both endpoints are answered by the fake server; the tactics reply is the one that fills the
// pitch.
constexpr char kSelectTactics[] = "/api/v1/tactics/get-tactics";
constexpr char kSelectEngage[] = "/api/v1/delta-dna/request-engagement";

// The sample world's squad, starters and bench with their positions.
Json SampleSquad() {
    // The players are wrapped again in the data/error envelope of a server reply. The tests tap
    // 910002 and 910005, so sample.json has to keep those ids in occupied slots.
    std::ifstream in(std::filesystem::path(testing_support::DevServerWorldDir()) / "squads" / "sample.json");
    std::stringstream text;
    text << in.rdbuf();
    return {{"data", {{"players", platform::ParseJson(text.str(), false)["players"]}}}, {"error", nullptr}};
}

class PlayersTransferMarketSelectTest : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        UseFakeGameServer(http);
        http->Route(platform::HttpMethod::Post, kSelectEngage,
                    FakeHttpClient::Reply::With(200, R"({"data":{}})"));
        http->Route(platform::HttpMethod::Post, kSelectTactics,
                    FakeHttpClient::Reply::With(200, SampleSquad().dump()));
        WidgetTemplates::RegisterAll();
        CardTemplates::RegisterAll();
        PlayersTransferMarket_Page::RegisterTemplate();
        RegisterPageTemplate("MarketStandIn", PageState::PLAYERS_TRANSFER_MARKET);
        // The configuration is copied here, so the two entries below count only once SetPageConfig
        // hands it back. Confirm leads to the market's state, which is why that state needs an
        // entry too.
        auto config = pages->PageConfig();
        config.pages.push_back(
            {PageState::PLAYERS_TRANSFER_MARKET_SELECT, PlayersTransferMarket_Select::LOAD_PATH, 0, true});
        config.pages.push_back({PageState::PLAYERS_TRANSFER_MARKET, "MarketStandIn", 0, true});
        pages->SetPageConfig(config);
        DataManager::Instance().ApiToken = "d0d0c1ab-0000-4000-8000-00000000abcd";
    }

    // A null player is allowed and stands for a market without a reference. The result can be null
    // when no such slide is shown, so callers assert it first.
    PlayersTransferMarket_Select_Slide* Open(std::shared_ptr<Player> searched) {
        pages->ShowPage(PageState::PLAYERS_TRANSFER_MARKET_SELECT,
                        PageOptions::GetInstance("searched_player", std::move(searched)), false);
        world.Advance(2);
        return ShownSlide<PlayersTransferMarket_Select_Slide>();
    }
    // A failed ASSERT ends only this helper, not the test that called it, and it needs a void
    // return type.
    static void Tap(PlayersTransferMarket_Select_Slide* slide, std::int64_t id) {
        auto* slot = slide->tacticsField->FindSlotOf(id);
        ASSERT_NE(slot, nullptr) << id;
        auto* button = slot->GetSceneObject().GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
    }

    // The test keeps its own share of the client, so it can change replies and count requests
    // after the scene has taken it.
    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
};

TEST_F(PlayersTransferMarketSelectTest, TheLastTappedPlayerGoesBackToTheMarket) {
    auto reference =
        Player::PlayerFromToken(platform::Json{{"id", 42}, {"names", {{"full_name", "Reference"}}}});
    auto* slide = Open(reference);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(http->RequestsTo(kSelectTactics).size(), 1u);
    ASSERT_NE(slide->card->PlacedPrefab(), nullptr);
    EXPECT_EQ(slide->card->PlacedPrefab()->PlayerID(), 42) << "the market's reference until a tap";
    // Only occupied slots stay on the pitch.
    for (auto* box : slide->tacticsField->fieldPositions)
        if (box->GetSceneObject().ActiveInHierarchy()) {
            EXPECT_NE(box->Player(), nullptr);
        }

    // Two taps without a confirm between them: the second replaces the first, both in
    // playerToCompare and on the card.
    Tap(slide, 910002);
    Tap(slide, 910005);
    EXPECT_EQ(slide->playerToCompare->id, 910005);
    EXPECT_EQ(slide->card->PlacedPrefab()->PlayerID(), 910005);
    slide->Confirm();
    world.Advance(1);
    // Read after the page change, so these are the options the market page receives.
    const auto options = pages->GetPageOptions();
    EXPECT_EQ(pages->CurrentPageInfo().PageState, PageState::PLAYERS_TRANSFER_MARKET);
    EXPECT_EQ(options->GetString("new_player_passed"), "true");
    auto passed = options->GetObject<std::shared_ptr<Player>>("searched_player");
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(passed->id, 910005);
}

TEST_F(PlayersTransferMarketSelectTest, AFailedLoadLeavesThePitchEmptyAndConfirmingPassesNoPlayer) {
    // This replaces the reply from SetUp. The status stays 200, so the failure shows only in the
    // error field and the null data.
    http->Route(platform::HttpMethod::Post, kSelectTactics,
                FakeHttpClient::Reply::With(200, R"({"data":null,"error":"no_club"})"));
    auto* slide = Open(nullptr);
    ASSERT_NE(slide, nullptr);
    EXPECT_TRUE(slide->tacticsField->fieldPositions.empty() ||
                slide->tacticsField->FindSlotOf(910002) == nullptr);
    slide->Confirm();
    world.Advance(1);
    const auto options = pages->GetPageOptions();
    // The flag is set even without a player, so a reader of these options has to expect a null
    // "searched_player" beside it.
    EXPECT_EQ(options->GetString("new_player_passed"), "true");
    EXPECT_EQ(options->GetObject<std::shared_ptr<Player>>("searched_player"), nullptr);
}

} // namespace
} // namespace Quorvela::testing_overlays
